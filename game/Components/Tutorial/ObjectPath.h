// Finds a live, active object by its path of names ("HUD/BuyButtonWidget/Button"): the first segment is any
// active object of that name, each further one a child of the previous by name. nullptr when a segment is
// missing. Tutorials find the heads-up display's and the windows' controls this way when a step needs them.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <string>

namespace Orvelle::Components::Tutorial
{

inline Engine::GameObject* FindByPath(Engine::World& world, const std::string& path)
{
    // Asked every frame while a step looks for its target: the segments go through one kept buffer.
    thread_local std::string segment;
    size_t start = 0;
    size_t slash = path.find('/');
    segment.assign(path, 0, slash);
    Engine::GameObject* found = world.Find(segment);
    while (found && slash != std::string::npos)
    {
        start = slash + 1;
        slash = path.find('/', start);
        segment.assign(path, start, slash == std::string::npos ? slash : slash - start);
        Engine::Transform* child = found->Find(segment);
        found = child && child->GetGameObject()->ActiveInHierarchy() ? child->GetGameObject() : nullptr;
    }
    return found;
}

} // namespace Orvelle::Components::Tutorial
