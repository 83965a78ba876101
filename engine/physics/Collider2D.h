// The shape of a game object for 2D physics: solid or a trigger area, with an offset from the object's
// position. It belongs to the nearest Rigidbody2D on its object or its parents; without one it is static and
// follows its Transform. Triggers report overlaps; solid colliders on dynamic bodies push each other.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ContactHandlers.h"
#include "engine/physics/Layers.h"

#include <cstdint>

struct b2Body;
struct b2Fixture;
class b2Shape;

namespace Orvelle::Engine
{

class PhysicsSystem;
class Rigidbody2D;

// Local shape of a collider before the object's scale is applied.
struct ColliderShape
{
    bool circle = true;
    float radius = 0.5f;
    Vec2 size{1.0f, 1.0f};
};

class Collider2D : public Component
{
public:
    ~Collider2D() override;

    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);

    // The body this collider belongs to; nullptr when it is static on its own.
    Rigidbody2D* AttachedRigidbody() const;
    // Whether the world point lies inside this collider.
    bool OverlapPoint(Vec2 point) const;
    // Whether this collider touches (overlaps) any other enabled collider on a layer of mask.
    bool IsTouchingLayers(LayerMask mask = Layers::All) const;

    virtual ColliderShape Shape() const = 0;

protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // A shape value changed: the physics shape is rebuilt before the next step or query.
    void MarkDirty();

private:
    friend class PhysicsSystem;
    Vec2 _offset{};
    bool _isTrigger = false;
    PhysicsSystem* _system = nullptr;
    b2Fixture* _fixture = nullptr;    // a solid collider's, on its body
    b2Shape* _sensorShape = nullptr;  // a trigger's instead: kept out of Box2D's contact search
    int32_t _sensorProxy = -1;        // the trigger's place in the system's own tree
    b2Body* _ownBody = nullptr;       // when static on its own
    Rigidbody2D* _attached = nullptr; // while registered
    bool _dirty = true;
    uint64_t _syncedVersion = UINT64_MAX;
    Vec2 _builtScale{1.0f, 1.0f};
    Vec2 _builtLocal{}; // position relative to the attached body's object
    float _builtAngle = 0.0f;
    uint64_t _sequence = 0;
    bool _unheardLastStep = false; // moving and without listeners at the last trigger pass
    bool _usable = false;          // built, alive and active, as of this trigger pass
    bool _heard = false;           // someone listens on it, as of this trigger pass
    bool _searching = false;       // this trigger pass looks for its pairs from it
    ContactHandlers _handlers;     // of this collider's object
};

} // namespace Orvelle::Engine
