// The 2D physics of one World, on Box2D with no gravity: stepped on the World's fixed step, it keeps bodies
// and Transforms in step, reports trigger and collision contacts to the components of both objects
// (IContactHandler) and answers queries (circle casts, point overlaps, touching tests) against layer masks.
// Create one per World: `PhysicsSystem physics(world);` registers it; colliders and bodies find it
// themselves.
#pragma once

#include "engine/core/ISystem.h"
#include "engine/core/Math.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit2D.h"

#include <memory>
#include <vector>

namespace Orvelle::Engine
{

class Collider2D;
class Component;
class Rigidbody2D;
class World;

class PhysicsSystem final : public ISystem
{
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The physics of a World; nullptr when it has none.
    static PhysicsSystem* Of(const World& world);
    // The system of the component's world for a collider or body being enabled; logs once when there is none.
    static PhysicsSystem* ForEnabling(const Component& component);

    void FixedStep(World& world, float dt) override;

    // Every collider whose layer is in mask that a circle of radius meets when it moves from origin along
    // direction over distance world units, nearest first. Colliders the circle starts in come first, at 0.
    std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                            LayerMask mask = Layers::All);
    // A collider (the earliest enabled) whose layer is in mask and that contains point; nullptr when none.
    Collider2D* OverlapPoint(Vec2 point, LayerMask mask = Layers::All);
    // Every such collider, in the order they were enabled.
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask = Layers::All);
    // Whether collider overlaps another enabled collider (not of its own body) whose layer is in mask.
    bool IsTouchingLayers(const Collider2D& collider, LayerMask mask = Layers::All);

    // Colliders on layers a and b neither push each other nor report contacts.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

    // Pushes moved Transforms and changed shapes to the physics world. Steps and queries do it themselves.
    void SyncTransforms();

    size_t BodyCount() const;
    size_t ColliderCount() const;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    void Register(Collider2D* collider);
    // notify = false from destructors: the object is half gone, its partners are not told.
    void Unregister(Collider2D* collider, bool notify = true);
    void Register(Rigidbody2D* body);
    void Unregister(Rigidbody2D* body);
    void BodyChanged(Rigidbody2D* body);
    // A collider's shape, offset or trigger flag changed: the next sync rebuilds it.
    void ColliderChanged();
    // Whether the world point lies inside the collider (Collider2D::OverlapPoint).
    bool Contains(const Collider2D& collider, Vec2 point);

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Orvelle::Engine
