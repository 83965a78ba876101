// The program-wide table behind Ref<T>: a slot holds an object and a generation; freeing a slot bumps its
// generation, so every handle to the old object fails its check instead of dangling.
#pragma once

#include <cstdint>

namespace Orvelle::Engine
{

class Object;

class HandleTable
{
public:
    static Object* Lookup(uint32_t index, uint32_t generation);
    static void Acquire(Object* object, uint32_t& index, uint32_t& generation);
    static void Release(uint32_t index);
    static uint32_t LiveCount();
};

} // namespace Orvelle::Engine
