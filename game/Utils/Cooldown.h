// A restartable countdown on the game clock (it stops while the game is paused). A new one is ready at once.
#pragma once

#include <functional>

namespace Orvelle::Utils
{

class Cooldown
{
public:
    using Clock = std::function<double()>;

    // value: seconds of one countdown. clock: the game clock (default: the running world's game time).
    explicit Cooldown(float value = 0.0f, Clock clock = nullptr);

    float Value() const { return _value; }
    void SetValue(float value) { _value = value; }
    // Starts a countdown of Value seconds from now.
    void Reset();
    bool IsReady() const;
    float RemainingTime() const;

private:
    double Now() const;

    float _value = 0.0f;
    double _timesUp = 0.0;
    Clock _clock;
};

} // namespace Orvelle::Utils
