// What a collision event carries: the other object and its collider, our own collider, and where they
// touched. Transient: valid during the call only.
#pragma once

#include "engine/core/Math.h"

namespace Orvelle::Engine
{

class Collider2D;
class GameObject;

struct Collision2D
{
    GameObject* gameObject = nullptr; // the other object
    Collider2D* collider = nullptr;   // the other object's collider
    Collider2D* ownCollider = nullptr;
    Vec2 point{};  // a contact point in world units (zero on exit)
    Vec2 normal{}; // from our collider towards the other (zero on exit)
};

} // namespace Orvelle::Engine
