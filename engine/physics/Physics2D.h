// The queries of the current World's physics, for game code that has no PhysicsSystem at hand. A World
// without physics answers empty (logged once).
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit2D.h"

#include <vector>

namespace Orvelle::Engine
{

class Collider2D;

class Physics2D
{
public:
    static std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   LayerMask mask = Layers::All);
    static Collider2D* OverlapPoint(Vec2 point, LayerMask mask = Layers::All);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask = Layers::All);
    static bool IsTouchingLayers(const Collider2D& collider, LayerMask mask = Layers::All);
};

} // namespace Orvelle::Engine
