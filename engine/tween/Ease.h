// Easing curves for tweens: how a tween's progress (0..1 of its time) maps to progress of its value.
// The flash curves swing between start and end `flashes` times (an even count ends where it began).
#pragma once

namespace Orvelle::Engine
{

enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    OutBack,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash
};

class Easing
{
public:
    // t in [0, 1]; flashes only matters for the flash curves (at least 1).
    static float Evaluate(Ease ease, float t, float flashes = 1.0f);
};

} // namespace Orvelle::Engine
