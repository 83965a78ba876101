// Runs a World without a window on a deterministic clock: every frame is exactly the chosen delta, so tests,
// tools and CI can play minutes of game in milliseconds and get the same result every time.
#pragma once

#include <cstdint>

namespace Orvelle::Engine
{

class World;

class HeadlessBackend
{
public:
    explicit HeadlessBackend(World& world, float frameDelta = 1.0f / 60.0f);

    float FrameDelta() const { return _frameDelta; }
    void SetFrameDelta(float seconds);

    // One frame of the given length (or of the frame delta).
    void Step();
    void Step(float seconds);
    void StepFrames(int frames);
    // Frames of the frame delta until this many seconds have passed (the last frame may be shorter).
    void RunSeconds(double seconds);
    // Frames until the program asks to quit or the frame limit is reached; returns the frames run.
    uint64_t RunUntilQuit(uint64_t maxFrames);

private:
    World& _world;
    float _frameDelta;
};

} // namespace Orvelle::Engine
