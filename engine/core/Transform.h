// Where a game object is: local position, scale and z rotation relative to its parent, and the tree of
// children. Part of its GameObject (not a separate component); world values are computed through the parents.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace Orvelle::Engine
{

class GameObject;

class Transform
{
public:
    explicit Transform(GameObject* owner) : _owner(owner) {}

    GameObject* GetGameObject() const { return _owner; }
    Transform* Parent() const { return _parent; }
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int i) const { return _children.at(static_cast<size_t>(i)); }
    // Moves this object under parent (nullptr = root). With worldPositionStays the world position, scale and
    // rotation are kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = false);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;

    Vec2 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec2 p);
    Vec2 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec2 s);
    // Degrees, counter-clockwise.
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    // A depth the renderer may use to break ties; not part of the 2D maths.
    float LocalZ() const { return _localZ; }
    void SetLocalZ(float z) { _localZ = z; }

    Vec2 Position() const;
    void SetPosition(Vec2 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 LossyScale() const;

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    // Changes whenever this object or one of its parents moves or is re-parented (a program-wide stamp, so a
    // new value is never equal to an old one); lets physics and drawing notice moves cheaply.
    uint64_t Version() const;
    // The stamp of the latest change of any Transform: while it stays the same, nothing has moved anywhere.
    static uint64_t LastStamp();

private:
    friend class GameObject;
    friend class World;
    void Touch();
    // World values computed through the parents are remembered until any Transform changes anywhere (the
    // program-wide stamp moves), so a deep object's position costs one step per parent, once.
    enum : uint8_t
    {
        HavePosition = 1,
        HaveRotation = 2,
        HaveScale = 4
    };
    bool Remembered(uint8_t what) const;
    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec2 _localPosition{};
    Vec2 _localScale{1.0f, 1.0f};
    float _localRotation = 0.0f;
    float _localZ = 0.0f;
    uint64_t _version = 0;
    mutable uint64_t _worldStamp = ~uint64_t{0};
    mutable uint8_t _worldHave = 0;
    mutable float _worldRotation = 0.0f;
    mutable Vec2 _worldPosition{};
    mutable Vec2 _worldScale{};
};

} // namespace Orvelle::Engine
