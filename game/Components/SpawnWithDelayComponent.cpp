/*
 * Runs a routine that spawns, counts and waits until the shared counter reaches the spawn count,
 * then resets it to zero for the next run.
 */
#include "game/Components/SpawnWithDelayComponent.h"

namespace Orvelle::Components
{

SpawnWithDelayComponent::SpawnWithDelayComponent(Settings settings, DelaySettings delay)
    : SpawnComponent(std::move(settings)), _delay(delay.delay), _spawnCount(delay.spawnCount)
{
}

void SpawnWithDelayComponent::SpawnWithDelay()
{
    StartRoutine(Run());
}

Engine::Routine SpawnWithDelayComponent::Run()
{
    while (_count < _spawnCount)
    {
        SpawnInstance(true);
        ++_count;
        co_await Engine::Wait(_delay);
    }
    _count = 0;
}

} // namespace Orvelle::Components
