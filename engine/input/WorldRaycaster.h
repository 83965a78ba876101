// Finds the world object under a screen point for pointer events: the colliders at that world point (the
// physics point query) when the World has physics, else the sprites whose bounds hold the point, among
// objects that handle some pointer event. Of several, the one drawn on top wins.
#pragma once

#include "engine/input/IRaycaster.h"

namespace Orvelle::Engine
{

class World;

class WorldRaycaster : public IRaycaster
{
public:
    explicit WorldRaycaster(World& world) : _world(world) {}
    GameObject* Raycast(Vec2 screenPoint) override;
    // Whether an object or one of its parents has a component that handles pointer events.
    static bool HandlesPointer(const GameObject* object);

private:
    World& _world;
};

} // namespace Orvelle::Engine
