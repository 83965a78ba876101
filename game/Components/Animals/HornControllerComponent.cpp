/*
 * Picks a cow's horn picture from its produce volume and shows only the renderer for the side it
 * faces. SetStage gives both renderers the same sprite, while Update switches which of the two is
 * enabled, so a turn needs no sprite change.
 */
#include "game/Components/Animals/HornControllerComponent.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Components/Animals/BrainComponent.h"
#include "game/Components/Animals/WoolComponent.h"

namespace Orvelle::Components::Animals
{

void HornControllerComponent::Start()
{
    _brainComponent = GetGameObject()->GetComponent<BrainComponent>();
}

void HornControllerComponent::SetStage(int volume)
{
    // Horns grow on the same steps as wool.
    const int stage = WoolComponent::StageOf(volume);
    if (stage == _stage)
        return;
    _stage = stage;
    // The stage is stored even when it has no sprite: with three sprites, stage 3 leaves the old
    // picture in place.
    if (static_cast<size_t>(stage) >= _settings.hornSprites.size())
        return;
    for (auto* renderer : {_settings.left.Get(), _settings.right.Get()})
        if (renderer)
            renderer->SetSprite(_settings.hornSprites[static_cast<size_t>(stage)]);
}

void HornControllerComponent::Update()
{
    // Without a brain the animal counts as facing right.
    const bool left = _brainComponent && _brainComponent->IsLeftSide();
    if (auto* l = _settings.left.Get())
        l->SetEnabled(left);
    if (auto* r = _settings.right.Get())
        r->SetEnabled(!left);
}

} // namespace Orvelle::Components::Animals
