#include "game/Components/Session/Economy/IntervalComponent.h"

namespace Orvelle::Components::Session
{

void IntervalComponent::StartRoutine()
{
    if (_running)
        return;
    _running = true;
    _routine = Engine::Component::StartRoutine(Repeat());
}

Engine::Routine IntervalComponent::Repeat()
{
    for (;;)
    {
        co_await Engine::Wait(_delay);
        // By index: a handler may add another (it joins from the next call on).
        for (size_t i = 0; i < _callback.size(); ++i)
            _callback[i]();
    }
}

} // namespace Orvelle::Components::Session
