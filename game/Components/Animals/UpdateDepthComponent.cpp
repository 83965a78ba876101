/*
 * Derives a sorting order from the object's y and gives it to the main sprite, with the further
 * sprites one step above. Start applies it once; Update repeats it only when the update flag is
 * set.
 */
#include "game/Components/Animals/UpdateDepthComponent.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace Orvelle::Components::Animals
{

UpdateDepthComponent::UpdateDepthComponent(Engine::SpriteRenderer* mainSprite,
                                           std::vector<Engine::SpriteRenderer*> sprites, bool update)
    : _mainSprite(mainSprite), _update(update)
{
    for (auto* sprite : sprites)
        _sprites.emplace_back(sprite);
}

int UpdateDepthComponent::OrderOf(float y)
{
    // y = 1.5 gives -150 and y = -1.5 gives 150, so the lower one draws on top.
    return static_cast<int>(std::trunc(y * -100.0f));
}

void UpdateDepthComponent::UpdateDepth()
{
    const int order = OrderOf(GetTransform().Position().y);
    if (auto* main = _mainSprite.Get())
        main->SetSortingOrder(order);
    // Inactive sprites keep their old order until a later pass finds them enabled.
    for (const auto& sprite : _sprites)
        if (auto* s = sprite.Get(); s && s->IsActiveAndEnabled())
            s->SetSortingOrder(order + 1);
}

void UpdateDepthComponent::Start()
{
    UpdateDepth();
}

void UpdateDepthComponent::Update()
{
    if (_update)
        UpdateDepth();
}

} // namespace Orvelle::Components::Animals
