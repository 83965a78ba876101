#include "engine/physics/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/system/Log.h"

namespace Orvelle::Engine
{

Collider2D::~Collider2D()
{
    // Passing false sends no exit events and drops the pending ones that name this collider, since
    // its memory is about to go.
    if (_system)
        _system->Unregister(this, false);
}

void Collider2D::SetOffset(Vec2 offset)
{
    _offset = offset;
    MarkDirty();
}

void Collider2D::SetTrigger(bool trigger)
{
    _isTrigger = trigger;
    MarkDirty();
}

void Collider2D::MarkDirty()
{
    _dirty = true;
    if (_system)
        _system->ColliderChanged();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const
{
    // Attachment is decided during a sync, so _attached may be out of date until one has run.
    if (_system)
        _system->SyncTransforms();
    return _attached;
}

bool Collider2D::OverlapPoint(Vec2 point) const
{
    if (!_system)
        return false;
    return _system->Contains(*this, point);
}

bool Collider2D::IsTouchingLayers(LayerMask mask) const
{
    return _system && _system->IsTouchingLayers(*this, mask);
}

void Collider2D::OnEnable()
{
    if (!_system)
        if (PhysicsSystem* system = PhysicsSystem::ForEnabling(*this))
            system->Register(this);
}

void Collider2D::OnDisable()
{
    if (_system)
        _system->Unregister(this);
}

void Collider2D::OnDestroy()
{
    if (_system)
        _system->Unregister(this);
}

GameObject* RaycastHit2D::Object() const
{
    return collider ? collider->GetGameObject() : nullptr;
}

} // namespace Orvelle::Engine
