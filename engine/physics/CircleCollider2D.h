// A circle collider: radius in the object's units (scaled by the larger of its scale's axes).
#pragma once

#include "engine/physics/Collider2D.h"

namespace Orvelle::Engine
{

class CircleCollider2D : public Collider2D
{
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius, Vec2 offset = {}, bool trigger = false);

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    ColliderShape Shape() const override;

private:
    float _radius = 0.5f;
};

} // namespace Orvelle::Engine
