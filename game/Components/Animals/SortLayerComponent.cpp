/*
 * Moves a fixed set of sprite renderers between the drag layer and the animal layer. Each is held
 * through a Ref and checked at use.
 */
#include "game/Components/Animals/SortLayerComponent.h"

#include "engine/render/SpriteRenderer.h"
#include "game/Utils/LayerUtils.h"

namespace Orvelle::Components::Animals
{

SortLayerComponent::SortLayerComponent(std::vector<Engine::SpriteRenderer*> renderers)
{
    for (auto* renderer : renderers)
        _renderers.emplace_back(renderer);
}

void SortLayerComponent::OnDragStart()
{
    for (const auto& renderer : _renderers)
        if (auto* r = renderer.Get())
            r->SetSortingLayerName(Utils::LayerUtils::DragLayer);
}

// Sets the animal layer outright; a different layer from before the drag is not restored.
void SortLayerComponent::OnDragEnd()
{
    for (const auto& renderer : _renderers)
        if (auto* r = renderer.Get())
            r->SetSortingLayerName(Utils::LayerUtils::AnimalLayer);
}

} // namespace Orvelle::Components::Animals
