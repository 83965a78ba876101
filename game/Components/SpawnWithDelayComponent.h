// A spawner that makes several objects one after another: each run makes spawnCount objects delay seconds
// apart, each a little to the side of the target, and ends one delay after the last. Runs started while one
// is going share its count.
#pragma once

#include "game/Components/SpawnComponent.h"

namespace Orvelle::Components
{

class SpawnWithDelayComponent : public SpawnComponent
{
public:
    struct DelaySettings
    {
        float delay = 0.0f; // seconds between two objects
        int spawnCount = 1; // objects per run
    };

    SpawnWithDelayComponent(Settings settings, DelaySettings delay);

    void SpawnWithDelay();
    int Count() const { return _count; }

private:
    Engine::Routine Run();

    float _delay;
    int _spawnCount;
    int _count = 0;
};

} // namespace Orvelle::Components
