// Makes its image breathe: opacity from 1 to a target and back, for ever.
#pragma once

#include "engine/core/Component.h"

namespace Orvelle::Components::Animations
{

class PulseAnimation : public Engine::Component
{
public:
    struct Settings
    {
        float duration = 0.3f; // one way, seconds
        float target = 0.6f;   // the faintest opacity
    };

    PulseAnimation();
    explicit PulseAnimation(Settings settings);

protected:
    void Start() override;

private:
    float _duration;
    float _target;
};

} // namespace Orvelle::Components::Animations
