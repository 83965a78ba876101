// Subscriptions to interface events (the engine's signals, with or without an argument) as disposable
// handles, so components can keep them with their other subscriptions.
#pragma once

#include "engine/core/Signal.h"
#include "game/Utils/Disposables/ActionDisposable.h"

#include <memory>
#include <utility>

namespace Orvelle::Utils::Disposables
{

class EventExtensions
{
public:
    // Connects listener; disposing the handle disconnects it.
    template <class... Args, class Listener>
    static std::shared_ptr<ActionDisposable> Subscribe(Engine::Signal<Args...>& event, Listener&& listener)
    {
        auto connection = event.Connect(std::forward<Listener>(listener));
        return std::make_shared<ActionDisposable>([connection]() mutable { connection.Disconnect(); });
    }
};

} // namespace Orvelle::Utils::Disposables
