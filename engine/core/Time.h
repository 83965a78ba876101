// The clocks of the running World: game time (stops while the application is paused), frame delta, the fixed
// physics step and the frame counter. Read-only for the game; the backend drives them.
#pragma once

#include <cstdint>

namespace Orvelle::Engine
{

class Time
{
public:
    // Seconds of game time since the World started.
    static double Now();
    // Game seconds the current frame covers (0 while paused).
    static float Delta();
    // Wall seconds the current frame covers, also while paused.
    static float UnscaledDelta();
    // The physics step: 0.02 s.
    static float FixedDelta();
    static uint64_t Frame();
};

} // namespace Orvelle::Engine
