#include "engine/physics/CircleCollider2D.h"

namespace Orvelle::Engine
{

CircleCollider2D::CircleCollider2D(float radius, Vec2 offset, bool trigger) : _radius(radius)
{
    SetOffset(offset);
    SetTrigger(trigger);
}

void CircleCollider2D::SetRadius(float radius)
{
    _radius = radius;
    MarkDirty();
}

ColliderShape CircleCollider2D::Shape() const
{
    return {true, _radius, {}};
}

} // namespace Orvelle::Engine
