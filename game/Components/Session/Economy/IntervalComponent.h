// The one-second tick: once started it waits its delay, calls every handler in list order, and again, for as
// long as its object lives. Starting it twice runs one repetition.
#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace Orvelle::Components::Session
{

class IntervalComponent : public Engine::Component
{
public:
    // Data of the object it sits on: the seconds between two calls and the handlers.
    void SetDelay(float delay) { _delay = delay; }
    float Delay() const { return _delay; }
    void AddCallback(std::function<void()> handler) { _callback.push_back(std::move(handler)); }
    size_t CallbackCount() const { return _callback.size(); }

    // Starts the repetition unless it already runs.
    void StartRoutine();
    bool IsRunning() const { return _running; }

private:
    Engine::Routine Repeat();

    float _delay = 1.0f;
    std::vector<std::function<void()>> _callback;
    Engine::RoutineHandle _routine;
    bool _running = false;
};

} // namespace Orvelle::Components::Session
