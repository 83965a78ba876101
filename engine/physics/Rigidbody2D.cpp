/*
 * Keeps a body's settings in its own fields and passes them on while it is registered with a
 * physics system. Velocities go straight to the Box2D body; type, damping and frozen rotation are
 * announced through BodyChanged. Disabling, destruction and the destructor each unregister it if
 * _system is still set.
 */
#include "engine/physics/Rigidbody2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/system/Log.h"

#include <box2d/box2d.h>

namespace Orvelle::Engine
{

Rigidbody2D::~Rigidbody2D()
{
    if (_system)
        _system->Unregister(this);
}

void Rigidbody2D::SetType(BodyType type)
{
    // Stored before the call, since BodyChanged receives only the pointer.
    _type = type;
    if (_system)
        _system->BodyChanged(this);
}

Vec2 Rigidbody2D::Velocity() const
{
    if (_body)
    {
        b2Vec2 v = _body->GetLinearVelocity();
        return {v.x, v.y};
    }
    // Without a Box2D body the last set value answers, except that a static type reads as zero.
    return _type == BodyType::Static ? Vec2{} : _velocity;
}

void Rigidbody2D::SetVelocity(Vec2 velocity)
{
    _velocity = velocity;
    if (_body && _type != BodyType::Static)
    {
        _body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
        if (velocity.x != 0.0f || velocity.y != 0.0f)
            _body->SetAwake(true);
    }
}

float Rigidbody2D::AngularVelocity() const
{
    // Box2D uses radians: 90 degrees per second is stored there as about 1.57.
    if (_body)
        return _body->GetAngularVelocity() / Deg2Rad;
    return _type == BodyType::Static ? 0.0f : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond)
{
    _angularVelocity = degreesPerSecond;
    if (_body && _type != BodyType::Static)
    {
        _body->SetAngularVelocity(degreesPerSecond * Deg2Rad);
        if (degreesPerSecond != 0.0f)
            _body->SetAwake(true);
    }
}

void Rigidbody2D::SetFreezeRotation(bool freeze)
{
    _freezeRotation = freeze;
    if (_system)
        _system->BodyChanged(this);
}

void Rigidbody2D::SetLinearDamping(float damping)
{
    // Negative damping would add speed, so -2 becomes 0.
    _linearDamping = damping < 0.0f ? 0.0f : damping;
    if (_system)
        _system->BodyChanged(this);
}

Vec2 Rigidbody2D::Position() const
{
    return GetGameObject()->GetTransform().Position();
}

void Rigidbody2D::OnEnable()
{
    // An already registered body is not registered twice.
    if (!_system)
        if (PhysicsSystem* system = PhysicsSystem::ForEnabling(*this))
            system->Register(this);
}

void Rigidbody2D::OnDisable()
{
    if (_system)
        _system->Unregister(this);
}

void Rigidbody2D::OnDestroy()
{
    if (_system)
        _system->Unregister(this);
}

} // namespace Orvelle::Engine
