/*
 * Stores local values and derives world values through the parents, remembering them in each
 * Transform. Every change to these values goes through Touch, which advances one counter shared by
 * all Transforms, so a single move makes all remembered world values stale at once. The world
 * setters convert to local values through the parent and then use the local setters.
 */
#include "engine/core/Transform.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Orvelle::Engine
{

namespace
{
// Turns counter-clockwise: (1, 0) by 90 degrees gives about (0, 1). Zero returns the input
// exactly, without rounding.
Vec2 Rotate(Vec2 v, float degrees)
{
    if (degrees == 0.0f)
        return v;
    float r = degrees * Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
} // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    ORVELLE_ASSERT(parent != this);
    ORVELLE_ASSERT(!parent || !parent->IsChildOf(this));
    if (parent == _parent)
        return;
    // These must be read before the link changes, because they are computed through the old
    // parent.
    Vec2 worldPos = Position();
    float worldRot = Rotation();
    Vec2 worldScale = LossyScale();
    if (_parent)
        std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent)
        _parent->_children.push_back(this);
    Touch(); // remembered world values of this branch no longer hold
    if (worldPositionStays)
    {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec2 ps = _parent ? _parent->LossyScale() : Vec2{1, 1};
        // Divides out the new parent's scale: world scale 2 under a parent of 0.5 needs local 4.
        // On an axis where the parent's scale is zero, the world value is stored as it is.
        _localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
    }
    // The scale above was written directly, so it needs its own stamp.
    Touch();
    // A root counts as having an active parent; moving under an inactive one can switch the branch
    // off.
    _owner->RefreshActiveInHierarchy(_parent ? _parent->GetGameObject()->ActiveInHierarchy() : true);
}

int Transform::GetSiblingIndex() const
{
    if (!_parent)
        return 0;
    auto& c = _parent->_children;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (!_parent)
        return;
    auto& c = _parent->_children;
    // The index counts positions after removal: in A, B, C, moving A to 1 gives B, A, C.
    std::erase(c, this);
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
}

void Transform::SetAsLastSibling()
{
    SetSiblingIndex(1 << 30);
}

// An object counts as its own child here; SetParent relies on this walk to refuse cycles.
bool Transform::IsChildOf(const Transform* ancestor) const
{
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor)
            return true;
    return false;
}

void Transform::SetLocalPosition(Vec2 p)
{
    _localPosition = p;
    Touch();
}
void Transform::SetLocalScale(Vec2 s)
{
    _localScale = s;
    Touch();
}
void Transform::SetLocalRotation(float degrees)
{
    _localRotation = degrees;
    Touch();
}

Vec2 Transform::Position() const
{
    if (!_parent)
        return _localPosition;
    if (!Remembered(HavePosition))
    {
        _worldPosition = _parent->TransformPoint(_localPosition);
        _worldHave |= HavePosition;
    }
    return _worldPosition;
}

void Transform::SetPosition(Vec2 world)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

float Transform::Rotation() const
{
    if (!_parent)
        return _localRotation;
    if (!Remembered(HaveRotation))
    {
        _worldRotation = _parent->Rotation() + _localRotation;
        _worldHave |= HaveRotation;
    }
    return _worldRotation;
}

void Transform::SetRotation(float worldDegrees)
{
    SetLocalRotation(_parent ? worldDegrees - _parent->Rotation() : worldDegrees);
}

Vec2 Transform::LossyScale() const
{
    if (!_parent)
        return _localScale;
    if (!Remembered(HaveScale))
    {
        _worldScale = Vec2::Scale(_parent->LossyScale(), _localScale);
        _worldHave |= HaveScale;
    }
    return _worldScale;
}

Vec2 Transform::TransformPoint(Vec2 local) const
{
    return Position() + Rotate(Vec2::Scale(local, LossyScale()), Rotation());
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const
{
    // Undoes TransformPoint in reverse order. With position (10, 0), rotation 90 and scale 2,
    // world (10, 4) becomes (0, 4), then (4, 0), then local (2, 0). A zero scale skips the
    // division on that axis.
    Vec2 d = Rotate(world - Position(), -Rotation());
    Vec2 s = LossyScale();
    return {s.x != 0 ? d.x / s.x : d.x, s.y != 0 ? d.y / s.y : d.y};
}

namespace
{
uint64_t g_stamp = 0;
}

void Transform::Touch()
{
    _version = ++g_stamp;
}

bool Transform::Remembered(uint8_t what) const
{
    // A new stamp drops all three flags together. Getters call this before setting their own flag,
    // so a flag belongs to the current stamp.
    if (_worldStamp != g_stamp)
    {
        _worldStamp = g_stamp;
        _worldHave = 0;
    }
    return (_worldHave & what) != 0;
}

uint64_t Transform::LastStamp()
{
    return g_stamp;
}

uint64_t Transform::Version() const
{
    // The newest stamp on the way to the root wins: own 5 under a parent at 9 gives 9.
    uint64_t v = _version;
    for (const Transform* t = _parent; t; t = t->_parent)
        v = t->_version > v ? t->_version : v;
    return v;
}

} // namespace Orvelle::Engine
