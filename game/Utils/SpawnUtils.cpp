/*
 * Finds or creates the named container, then places a new template instance under it.
 */
#include "game/Utils/SpawnUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Orvelle::Utils
{

Engine::GameObject* SpawnUtils::Spawn(Engine::World& world, const std::string& templateName,
                                      Engine::Vec2 position, const std::string& containerName)
{
    // The container is settled before the template is tried, so an unknown template can still
    // leave a new, empty container.
    Engine::GameObject* container = world.Find(containerName);
    if (!container)
        container = world.CreateObject(containerName);
    Engine::GameObject* instance = world.Instantiate(templateName, &container->GetTransform());
    if (instance)
        instance->GetTransform().SetPosition(position);
    return instance;
}

} // namespace Orvelle::Utils
