/*
 * Steps a World by given lengths of time instead of a measured clock. The run methods all go
 * through Step, and nothing here waits between frames. Deltas set on the backend must be above
 * zero, since RunSeconds divides by them.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/Assert.h"
#include "engine/core/World.h"
#include "engine/system/System.h"

namespace Orvelle::Engine
{

HeadlessBackend::HeadlessBackend(World& world, float frameDelta) : _world(world), _frameDelta(frameDelta)
{
    ORVELLE_ASSERT(frameDelta > 0.0f);
}

void HeadlessBackend::SetFrameDelta(float seconds)
{
    ORVELLE_ASSERT(seconds > 0.0f);
    _frameDelta = seconds;
}

void HeadlessBackend::Step()
{
    _world.Frame(_frameDelta);
}

void HeadlessBackend::Step(float seconds)
{
    _world.Frame(seconds);
}

void HeadlessBackend::StepFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        Step();
}

void HeadlessBackend::RunSeconds(double seconds)
{
    // Whole frames by count, so that float error never adds or drops a frame.
    auto frames = static_cast<uint64_t>(seconds / _frameDelta + 1e-6);
    for (uint64_t i = 0; i < frames; ++i)
        Step();
    // With a delta of 1/60, 1.01 seconds gives 60 whole frames and a last one of about 0.01.
    double rest = seconds - static_cast<double>(frames) * _frameDelta;
    if (rest > 1e-6)
        Step(static_cast<float>(rest));
}

uint64_t HeadlessBackend::RunUntilQuit(uint64_t maxFrames)
{
    // Quit is checked before each step, so a request already made runs no frames and returns 0.
    uint64_t frames = 0;
    while (frames < maxFrames && !System::QuitRequested())
    {
        Step();
        ++frames;
    }
    return frames;
}

} // namespace Orvelle::Engine
