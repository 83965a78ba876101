// An ordered list of handlers called together. Subscribing returns a handle that removes the handler again.
// A running call works on the list as it was when the call began: handlers added or removed meanwhile only
// affect later calls. Handles stay safe to dispose after the event itself is gone.
#pragma once

#include "game/Utils/Disposables/ActionDisposable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Orvelle::Utils
{

template <class... Args> class Event
{
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Appends handler; disposing the returned handle removes it.
    std::shared_ptr<Disposables::ActionDisposable> Subscribe(Handler handler)
    {
        const uint64_t id = _state->nextId++;
        auto list = std::make_shared<List>(*_state->handlers);
        list->push_back({id, std::make_shared<const Handler>(std::move(handler))});
        _state->handlers = std::move(list);
        std::weak_ptr<State> weak = _state;
        return std::make_shared<Disposables::ActionDisposable>(
            [weak, id]
            {
                if (auto state = weak.lock())
                    state->Remove(id);
            });
    }

    // Calls every handler in subscription order. A handler that throws stops the pass; the exception reaches
    // the caller.
    void Invoke(Args... args) const
    {
        const auto list = _state->handlers; // keeps this pass's list alive whatever the handlers do
        for (const auto& entry : *list)
            (*entry.handler)(args...);
    }

    size_t Count() const { return _state->handlers->size(); }

private:
    struct Entry
    {
        uint64_t id;
        std::shared_ptr<const Handler> handler;
    };
    using List = std::vector<Entry>;

    struct State
    {
        std::shared_ptr<const List> handlers = std::make_shared<const List>();
        uint64_t nextId = 1;

        void Remove(uint64_t id)
        {
            auto list = std::make_shared<List>();
            list->reserve(handlers->size());
            for (const auto& entry : *handlers)
                if (entry.id != id)
                    list->push_back(entry);
            handlers = std::move(list);
        }
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Orvelle::Utils
