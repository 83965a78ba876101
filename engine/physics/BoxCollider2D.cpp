#include "engine/physics/BoxCollider2D.h"

namespace Orvelle::Engine
{

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset, bool trigger) : _size(size)
{
    SetOffset(offset);
    SetTrigger(trigger);
}

void BoxCollider2D::SetSize(Vec2 size)
{
    _size = size;
    MarkDirty();
}

ColliderShape BoxCollider2D::Shape() const
{
    return {false, 0.0f, _size};
}

} // namespace Orvelle::Engine
