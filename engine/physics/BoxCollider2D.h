// A box collider: full width and height in the object's units, turned with the object.
#pragma once

#include "engine/physics/Collider2D.h"

namespace Orvelle::Engine
{

class BoxCollider2D : public Collider2D
{
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size, Vec2 offset = {}, bool trigger = false);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    ColliderShape Shape() const override;

private:
    Vec2 _size{1.0f, 1.0f};
};

} // namespace Orvelle::Engine
