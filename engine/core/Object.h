// The base of everything a scene owns (game objects and components): a slot in the handle table, so that weak
// handles (Ref<T>) can tell whether it is still alive. Lifetime: owned by the World; never delete one
// yourself.
#pragma once

#include "engine/core/HandleTable.h"

#include <cstdint>

namespace Orvelle::Engine
{

class Object
{
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t HandleIndex() const { return _handleIndex; }
    uint32_t HandleGeneration() const { return _handleGeneration; }
    // False from the moment Destroy() is called on it, even while its memory lives on until the frame ends.
    bool IsAlive() const;

private:
    friend class World;
    friend class GameObject;
    void ReleaseHandle();
    uint32_t _handleIndex = 0;
    uint32_t _handleGeneration = 0;
};

inline bool Object::IsAlive() const
{
    return HandleTable::Lookup(_handleIndex, _handleGeneration) == this;
}

} // namespace Orvelle::Engine
