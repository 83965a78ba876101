// Reaction lists: Signal<Args...> calls its handlers in connection order. Connect returns a Connection that
// can disconnect; a handler disconnected while the signal runs is not called afterwards, one connected while
// it runs waits for the next Emit.
#pragma once

#include "engine/core/Connection.h"
#include "engine/core/ScopedConnection.h"

#include <functional>
#include <memory>
#include <vector>

namespace Orvelle::Engine
{

template <class... Args> class Signal
{
public:
    using Handler = std::function<void(Args...)>;

    Connection Connect(Handler handler)
    {
        auto alive = std::make_shared<bool>(true);
        _slots.push_back({std::move(handler), alive});
        return Connection(alive);
    }

    void Emit(Args... args)
    {
        const size_t count = _slots.size();
        ++_emitting;
        for (size_t i = 0; i < count; ++i)
        {
            if (*_slots[i].alive)
            {
                auto handler = _slots[i].handler; // the list may grow while the handler runs
                handler(args...);
            }
        }
        --_emitting;
        if (_emitting == 0)
            std::erase_if(_slots, [](const Slot& s) { return !*s.alive; });
    }
    void operator()(Args... args) { Emit(args...); }

    void DisconnectAll()
    {
        for (auto& s : _slots)
            *s.alive = false;
        if (_emitting == 0)
            _slots.clear();
    }
    size_t Count() const
    {
        size_t n = 0;
        for (auto& s : _slots)
            n += *s.alive ? 1 : 0;
        return n;
    }

private:
    struct Slot
    {
        Handler handler;
        std::shared_ptr<bool> alive;
    };
    std::vector<Slot> _slots;
    int _emitting = 0;
};

} // namespace Orvelle::Engine
