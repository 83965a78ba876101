/*
 * Lists an object's contact handlers and reuses the list while the component count and the newest
 * component stay the same. The initial count is the largest size_t, which no real object reaches,
 * so the first call builds the list.
 */
#include "engine/physics/ContactHandlers.h"

#include "engine/core/GameObject.h"
#include "engine/physics/IContactHandler.h"

namespace Orvelle::Engine
{

const std::vector<ContactHandlers::Entry>& ContactHandlers::Of(const GameObject& object)
{
    const auto& components = object.Components();
    Ref<Component> last = components.empty() ? Ref<Component>() : Ref<Component>(components.back().get());
    if (components.size() == _count && last == _last)
        return _entries;
    _count = components.size();
    _last = last;
    _entries.clear();
    for (const auto& c : components)
        if (auto* handler = dynamic_cast<IContactHandler*>(c.get()))
            _entries.push_back({Ref<Component>(c.get()), handler});
    return _entries;
}

} // namespace Orvelle::Engine
