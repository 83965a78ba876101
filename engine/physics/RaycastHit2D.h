// One hit of a cast: the collider, the point and normal of first contact, and how far along the cast it lies.
// Transient: do not keep the collider pointer past the frame; hold a Ref<Collider2D> instead.
#pragma once

#include "engine/core/Math.h"

namespace Orvelle::Engine
{

class Collider2D;
class GameObject;

struct RaycastHit2D
{
    Collider2D* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0.0f; // world units travelled before contact; 0 when the cast starts inside the collider
    float fraction = 0.0f; // distance / cast distance
    GameObject* Object() const;
};

} // namespace Orvelle::Engine
