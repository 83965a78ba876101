/*
 * Keeps a sheep's wool picture and drawing layer in step with its stage, its facing side and
 * whether it is being dragged. SetStage and the side setters only store values; Update compares
 * the wanted picture and layer with the renderer's and writes just what differs.
 */
#include "game/Components/Animals/WoolComponent.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Components/Animals/DragComponent.h"
#include "game/Utils/LayerUtils.h"

namespace Orvelle::Components::Animals
{

int WoolComponent::StageOf(int volume)
{
    if (volume <= 300)
        return 0;
    if (volume < 500)
        return 1;
    if (volume < 800)
        return 2;
    return 3;
}

void WoolComponent::SetStage(int volume)
{
    _stage = StageOf(volume);
}

void WoolComponent::Start()
{
    _dragComponent = GetGameObject()->GetComponent<DragComponent>();
}

void WoolComponent::Update()
{
    auto* renderer = _settings.renderer.Get();
    if (!renderer)
        return;
    const auto& list = _side == Sides::Left ? _settings.leftSide : _settings.rightSide;
    // A stage without a picture in the list, such as 3 in a list of three, leaves the shown
    // picture as it is.
    if (static_cast<size_t>(_stage) < list.size() &&
        !(renderer->GetSprite() == list[static_cast<size_t>(_stage)]))
        renderer->SetSprite(list[static_cast<size_t>(_stage)]);
    const bool dragged = _dragComponent && _dragComponent->Drag();
    const char* layer = dragged ? Utils::LayerUtils::DragLayer : Utils::LayerUtils::AnimalLayer;
    if (renderer->SortingLayerName() != layer)
        renderer->SetSortingLayerName(layer);
}

} // namespace Orvelle::Components::Animals
