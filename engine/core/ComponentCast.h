// Casting a component to a class or interface it may have, answered from a small table per target type keyed
// by the component's own class: after the first question about a class, a miss costs a lookup instead of a
// walk over the class tree that compares type names (lookups by type run on every frame and every raycast).
#pragma once

#include "engine/core/Component.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Orvelle::Engine
{

namespace Detail
{
// Class of a component -> how far the target type's part lies from the component's (or no such part).
// Open addressing over the type_info addresses; a class seen twice under two addresses only costs a slot.
class CastTable
{
public:
    static constexpr std::ptrdiff_t Miss = PTRDIFF_MIN;

    // True with the offset when the class was asked about before.
    bool Find(const std::type_info* type, std::ptrdiff_t& offset) const
    {
        if (_slots.empty())
            return false;
        for (size_t i = Hash(type) & _mask;; i = (i + 1) & _mask)
        {
            const Slot& s = _slots[i];
            if (s.type == type)
            {
                offset = s.offset;
                return true;
            }
            if (!s.type)
                return false;
        }
    }
    void Add(const std::type_info* type, std::ptrdiff_t offset)
    {
        if ((_count + 1) * 2 > _slots.size())
            Grow();
        size_t i = Hash(type) & _mask;
        while (_slots[i].type)
            i = (i + 1) & _mask;
        _slots[i] = {type, offset};
        ++_count;
    }

private:
    struct Slot
    {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    static size_t Hash(const std::type_info* type)
    {
        const auto v = reinterpret_cast<std::uintptr_t>(type);
        return static_cast<size_t>((v >> 4) ^ (v >> 12));
    }
    void Grow()
    {
        std::vector<Slot> old;
        old.swap(_slots);
        _slots.resize(old.empty() ? 32 : old.size() * 2);
        _mask = _slots.size() - 1;
        _count = 0;
        for (const Slot& s : old)
            if (s.type)
                Add(s.type, s.offset);
    }
    std::vector<Slot> _slots;
    size_t _mask = 0;
    size_t _count = 0;
};
} // namespace Detail

// The component as a T (its class, a base or an interface it implements), or nullptr: the same answer as
// dynamic_cast<T*>, remembered per class of component.
template <class T> T* ComponentCast(Component* c)
{
    using Plain = std::remove_const_t<T>;
    if constexpr (std::is_same_v<Plain, Component>)
        return c;
    else
    {
        if (!c)
            return nullptr;
        static thread_local Detail::CastTable table;
        const std::type_info* type = &typeid(*c);
        std::ptrdiff_t offset = 0;
        if (!table.Find(type, offset))
        {
            Plain* t = dynamic_cast<Plain*>(c);
            offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : Detail::CastTable::Miss;
            table.Add(type, offset);
        }
        if (offset == Detail::CastTable::Miss)
            return nullptr;
        return reinterpret_cast<Plain*>(reinterpret_cast<char*>(c) + offset);
    }
}

} // namespace Orvelle::Engine
