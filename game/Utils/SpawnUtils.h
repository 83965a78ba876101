// Creates template instances under a named container object, which is made on first use.
#pragma once

#include "engine/core/Math.h"

#include <string>

namespace Orvelle::Engine
{
class GameObject;
class World;
} // namespace Orvelle::Engine

namespace Orvelle::Utils
{

class SpawnUtils
{
public:
    static constexpr const char* ContainerName = "###SPAWNED###";

    // An instance of the template at position (no rotation) under the container; nullptr (logged once by
    // the world) for an unknown template.
    static Engine::GameObject* Spawn(Engine::World& world, const std::string& templateName,
                                     Engine::Vec2 position, const std::string& containerName = ContainerName);
};

} // namespace Orvelle::Utils
