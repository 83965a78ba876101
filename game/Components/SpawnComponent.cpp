/*
 * Creates objects from a named template and lines them up with a target. Both spawn methods read
 * the target's position, create the instance and hand it to Place, which sets its transform and
 * activates it. They differ in the parent and in the optional sideways shift.
 */
#include "game/Components/SpawnComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Random.h"
#include "game/Utils/SpawnUtils.h"

namespace Orvelle::Components
{

SpawnComponent::SpawnComponent() : SpawnComponent(Settings{}) {}

SpawnComponent::SpawnComponent(Settings settings)
    : _target(settings.target), _template(std::move(settings.templateName))
{
}

const Engine::Transform& SpawnComponent::Target() const
{
    return _target ? _target->GetTransform() : GetTransform();
}

Engine::GameObject* SpawnComponent::Place(Engine::GameObject* instance, Engine::Vec2 position)
{
    // A failed creation passes through as nullptr, so callers of the spawn methods must check the
    // result.
    if (!instance)
        return nullptr;
    Engine::Transform& t = instance->GetTransform();
    t.SetPosition(position);
    t.SetRotation(0.0f);
    t.SetLocalScale(Target().LossyScale());
    // Activation follows the transform changes, so an instance that arrives inactive wakes already
    // in place.
    instance->SetActive(true);
    return instance;
}

Engine::GameObject* SpawnComponent::SpawnInstance(bool offset)
{
    Engine::Vec2 position = Target().Position();
    // Only x is shifted: a target at x = 3.0 gives a place between 2.8 and 3.2.
    if (offset)
        position.x += Engine::Random::Range(-SideOffset, SideOffset);
    return Place(Utils::SpawnUtils::Spawn(GetGameObject()->GetWorld(), _template, position), position);
}

Engine::GameObject* SpawnComponent::SpawnOnParent()
{
    const Engine::Vec2 position = Target().Position();
    return Place(GetGameObject()->GetWorld().Instantiate(_template, &GetTransform()), position);
}

} // namespace Orvelle::Components
