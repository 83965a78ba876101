/*
 * Gives each object a slot in the handle table for its lifetime; destruction skips a slot already
 * released.
 */
#include "engine/core/Object.h"

namespace Orvelle::Engine
{

Object::Object()
{
    HandleTable::Acquire(this, _handleIndex, _handleGeneration);
}

Object::~Object()
{
    ReleaseHandle();
}

void Object::ReleaseHandle()
{
    if (HandleTable::Lookup(_handleIndex, _handleGeneration) == this)
        HandleTable::Release(_handleIndex);
}

} // namespace Orvelle::Engine
