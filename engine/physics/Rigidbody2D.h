// A 2D physics body on a game object: dynamic (moved by velocity and pushed by contacts), kinematic (moved by
// velocity only) or static. No gravity. The colliders of its object and of its children belong to it. Moving
// the object through its Transform moves the body at the next step; after each step the body moves the
// Transform.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ContactHandlers.h"

#include <cstdint>
#include <vector>

struct b2Body;

namespace Orvelle::Engine
{

class Collider2D;
class PhysicsSystem;

enum class BodyType
{
    Dynamic,
    Kinematic,
    Static
};

class Rigidbody2D : public Component
{
public:
    Rigidbody2D() = default;
    explicit Rigidbody2D(BodyType type) : _type(type) {}
    ~Rigidbody2D() override;

    BodyType Type() const { return _type; }
    void SetType(BodyType type);

    // World units per second. Ignored on a static body.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // A body with frozen rotation never turns from contacts (upright bodies stay upright).
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    // Velocity lost per second, 0 = none.
    float LinearDamping() const { return _linearDamping; }
    void SetLinearDamping(float damping);
    // Where the body is now (its Transform position after the last step).
    Vec2 Position() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;
    BodyType _type = BodyType::Dynamic;
    Vec2 _velocity{};
    float _angularVelocity = 0.0f;
    float _linearDamping = 0.0f;
    bool _freezeRotation = false;
    PhysicsSystem* _system = nullptr;
    b2Body* _body = nullptr;
    uint64_t _syncedVersion = UINT64_MAX;
    uint64_t _sequence = 0;
    ContactHandlers _handlers;         // of this body's object
    std::vector<Collider2D*> _sensors; // its triggers, whose tree entries follow it
};

} // namespace Orvelle::Engine
