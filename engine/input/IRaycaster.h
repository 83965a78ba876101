// Finds what lies under a screen point: the interface's raycaster first, then the world's. The event system
// asks them in order and takes the first hit.
#pragma once

#include "engine/core/Math.h"

namespace Orvelle::Engine
{

class GameObject;

class IRaycaster
{
public:
    virtual ~IRaycaster() = default;
    // The topmost object under the screen point, or nullptr.
    virtual GameObject* Raycast(Vec2 screenPoint) = 0;
    // Interface hits block the world behind them.
    virtual bool IsInterface() const { return false; }
    // Between Freeze(true) and Freeze(false) the scene stays as it is (a dump asks about every object at
    // once): a raycaster may keep what it worked out for the next ray.
    virtual void Freeze(bool /*frozen*/) {}
};

} // namespace Orvelle::Engine
