// Easing curves for tweens: how a tween's progress (0..1 of its time) maps to progress of its value.
// The flash curves swing between start and end `flashes` times (an even count ends where it began).
#pragma once

#include "engine/tween/Ease.h"

namespace Orvelle::Engine
{

class Easing
{
public:
    // t in [0, 1]; flashes only matters for the flash curves (at least 1).
    static float Evaluate(Ease ease, float t, float flashes = 1.0f);
};

} // namespace Orvelle::Engine
