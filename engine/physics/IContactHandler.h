// Contact events of 2D physics. A component that also derives from IContactHandler receives them when a
// collider of its object (or of a body its object carries) starts, keeps or stops touching another one; the
// other object's tag and layer are read through the other collider. Delivered after each physics step, on the
// main loop.
#pragma once

#include "engine/physics/Collision2D.h"

namespace Orvelle::Engine
{

class Collider2D;

class IContactHandler
{
public:
    virtual ~IContactHandler() = default;
    // A trigger area and another collider began to overlap (one of the two is a trigger).
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    // Every physics step while they keep overlapping.
    virtual void OnTriggerStay2D(Collider2D& other) {}
    // They stopped overlapping, or one of them was disabled or destroyed.
    virtual void OnTriggerExit2D(Collider2D& other) {}
    // Two solid colliders began to touch (at least one on a dynamic body).
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
};

} // namespace Orvelle::Engine
