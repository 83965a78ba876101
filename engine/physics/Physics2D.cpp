#include "engine/physics/Physics2D.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/system/Log.h"

namespace Orvelle::Engine
{

namespace
{
PhysicsSystem* Current()
{
    PhysicsSystem* system = World::HasCurrent() ? PhysicsSystem::Of(World::Current()) : nullptr;
    if (!system)
        Log::Once("physics/query-none",
                  "A physics query was made in a world without physics; it found nothing");
    return system;
}
} // namespace

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   LayerMask mask)
{
    PhysicsSystem* system = Current();
    return system ? system->CircleCastAll(origin, radius, direction, distance, mask)
                  : std::vector<RaycastHit2D>{};
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask mask)
{
    PhysicsSystem* system = Current();
    return system ? system->OverlapPoint(point, mask) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, LayerMask mask)
{
    PhysicsSystem* system = Current();
    return system ? system->OverlapPointAll(point, mask) : std::vector<Collider2D*>{};
}

bool Physics2D::IsTouchingLayers(const Collider2D& collider, LayerMask mask)
{
    PhysicsSystem* system = Current();
    return system && system->IsTouchingLayers(collider, mask);
}

} // namespace Orvelle::Engine
