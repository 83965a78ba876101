// A weak, generation-checked handle to a scene object or component: tests false once its target is destroyed,
// never dangles. Store these, not raw pointers, in anything that outlives a frame.
#pragma once

#include "engine/core/HandleTable.h"
#include "engine/core/Object.h"

#include <type_traits>

namespace Orvelle::Engine
{

template <class T> class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
    {
        if (object)
        {
            _index = static_cast<const Object*>(object)->HandleIndex();
            _generation = static_cast<const Object*>(object)->HandleGeneration();
            _cached = object;
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.RawUnchecked()))
    {
        if (!other)
            *this = Ref();
    }

    // The target, or nullptr once it has been destroyed.
    T* Get() const
    {
        Object* o = HandleTable::Lookup(_index, _generation);
        return o ? _cached : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return _index == o._index && _generation == o._generation; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { *this = Ref(); }

    // For conversions only: the pointer as stored, without a liveness check.
    T* RawUnchecked() const { return _cached; }

private:
    uint32_t _index = 0;
    uint32_t _generation = 0;
    T* _cached = nullptr;
};

// Ref<Base> to Ref<Derived> when the target really is a Derived; null otherwise.
template <class To, class From> Ref<To> RefCast(const Ref<From>& from)
{
    return Ref<To>(dynamic_cast<To*>(from.Get()));
}

} // namespace Orvelle::Engine
