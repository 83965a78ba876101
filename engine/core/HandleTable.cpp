/*
 * Maps an index and generation to a live object through one program-wide table, so a handle kept
 * after its object was released gives null, even when the slot serves another object.
 */
#include "engine/core/HandleTable.h"

#include "engine/core/Object.h"

#include <cassert>
#include <vector>

namespace Orvelle::Engine
{

namespace
{
struct Slot
{
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct Table
{
    std::vector<Slot> slots{Slot{}}; // slot 0 is never used: a default handle is null
    std::vector<uint32_t> free;
    uint32_t live = 0;
};
Table& GetTable()
{
    static Table table;
    return table;
}
} // namespace

Object* HandleTable::Lookup(uint32_t index, uint32_t generation)
{
    auto& t = GetTable();
    if (index == 0 || index >= t.slots.size())
        return nullptr;
    const Slot& s = t.slots[index];
    return s.generation == generation ? s.object : nullptr;
}

void HandleTable::Acquire(Object* object, uint32_t& index, uint32_t& generation)
{
    auto& t = GetTable();
    if (t.free.empty())
    {
        t.slots.push_back(Slot{});
        index = static_cast<uint32_t>(t.slots.size() - 1);
    }
    else
    {
        index = t.free.back();
        t.free.pop_back();
    }
    t.slots[index].object = object;
    generation = t.slots[index].generation;
    ++t.live;
}

void HandleTable::Release(uint32_t index)
{
    auto& t = GetTable();
    // Stopping at an empty slot keeps a repeated release from listing the index twice, which would
    // give two objects one slot.
    if (index == 0 || index >= t.slots.size() || !t.slots[index].object)
        return;
    t.slots[index].object = nullptr;
    // A handle (5, 1) fails once slot 5 moves to generation 2, and the next Acquire hands out (5,
    // 2).
    ++t.slots[index].generation;
    t.free.push_back(index);
    --t.live;
}

uint32_t HandleTable::LiveCount()
{
    return GetTable().live;
}

} // namespace Orvelle::Engine
