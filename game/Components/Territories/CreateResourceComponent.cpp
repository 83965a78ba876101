/*
 * Turns the produce records of a cell into views on the field. Start runs the full pass over the
 * records, and Update repeats it for placeless pieces only. A piece given coordinates in one pass
 * is therefore skipped by the following updates and does not get a second view.
 */
#include "game/Components/Territories/CreateResourceComponent.h"

#include "engine/core/World.h"
#include "engine/system/Random.h"
#include "game/Components/Resources/ResourceComponent.h"
#include "game/Components/Territories/Territory.h"

namespace Orvelle::Components::Territories
{

void CreateResourceComponent::CreateResources()
{
    CreateResources(false);
}

void CreateResourceComponent::CreateResources(bool newOnly)
{
    Territory* territory = _settings.territory.Get();
    if (!territory)
        territory = GetGameObject()->GetComponentInParent<Territory>();
    if (!territory || !territory->Data)
        return;
    Engine::World& world = GetGameObject()->GetWorld();
    const Engine::Vec2 at = territory->GetTransform().Position();
    const float offset = _settings.createOffset;
    for (const auto& resource : territory->Data->Resources())
    {
        // Coordinates of exactly 0, 0 mark a piece that has not been placed.
        const bool placeless = resource->X == 0.0f && resource->Y == 0.0f;
        if (newOnly && !placeless)
            continue;
        if (placeless)
        {
            // The place is written to the record itself. With the cell at x = 4 and an offset of
            // 0.6, X falls between 3.4 and 4.6.
            resource->X = at.x + Engine::Random::Range(-offset, offset);
            resource->Y = at.y + Engine::Random::Range(-offset, offset);
        }
        Engine::GameObject* container = Resources::ResourceComponent::Container(world);
        Engine::GameObject* view = world.Instantiate(_settings.resourceTemplate, &container->GetTransform());
        if (!view)
            return;
        view->GetTransform().SetPosition({resource->X, resource->Y});
        if (auto* component = view->GetComponent<Resources::ResourceComponent>())
            component->SetData(resource);
    }
}

} // namespace Orvelle::Components::Territories
