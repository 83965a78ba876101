// The contact handlers among one object's components, remembered between physics steps. The list is rebuilt
// only when components were added to or removed from the object, so objects nobody listens on cost nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

namespace Orvelle::Engine
{

class GameObject;
class IContactHandler;

class ContactHandlers
{
public:
    struct Entry
    {
        Ref<Component> component; // null once the component is destroyed
        IContactHandler* handler = nullptr;
    };

    // The components of object that handle contacts, in component order. Always pass the same object.
    const std::vector<Entry>& Of(const GameObject& object);
    bool Any(const GameObject& object) { return !Of(object).empty(); }

private:
    // Components are only appended or erased, so the count and the newest component tell whether the list
    // changed: a removal alone lowers the count, and any addition that stays is the last one.
    size_t _count = static_cast<size_t>(-1);
    Ref<Component> _last;
    std::vector<Entry> _entries;
};

} // namespace Orvelle::Engine
