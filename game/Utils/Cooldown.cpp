/*
 * Keeps the clock time at which a countdown ends and compares it with the present on each query,
 * so nothing ticks; SetValue takes effect at the next Reset.
 */
#include "game/Utils/Cooldown.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace Orvelle::Utils
{

Cooldown::Cooldown(float value, Clock clock) : _value(value), _clock(std::move(clock)) {}

double Cooldown::Now() const
{
    return _clock ? _clock() : Engine::Time::Now();
}

void Cooldown::Reset()
{
    _timesUp = Now() + _value;
}

bool Cooldown::IsReady() const
{
    return _timesUp <= Now();
}

float Cooldown::RemainingTime() const
{
    return static_cast<float>(std::max(_timesUp - Now(), 0.0));
}

} // namespace Orvelle::Utils
