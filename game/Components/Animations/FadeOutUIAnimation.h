// Fades every interface graphic of its object (images, texts) from its current opacity to a target when it
// is enabled. Raises its completion event once per graphic.
#pragma once

#include "engine/tween/TweenHandle.h"
#include "game/Components/Animations/TweenAnimation.h"

namespace Orvelle::Components::Animations
{

class FadeOutUIAnimation : public TweenAnimation
{
public:
    struct Settings
    {
        bool loop = false;
        Engine::LoopType loopType = Engine::LoopType::Restart;
        bool startOnCreate = false; // fade whenever enabled
        float duration = 0.3f;
        Engine::Ease ease = Engine::Ease::Linear;
        float target = 0.0f;
    };

    FadeOutUIAnimation();
    explicit FadeOutUIAnimation(Settings settings);

protected:
    void OnEnable() override;

private:
    bool _loop;
    Engine::LoopType _loopType;
    bool _startOnCreate;
    float _duration;
    Engine::Ease _ease;
    float _target;
};

} // namespace Orvelle::Components::Animations
