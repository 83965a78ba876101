// Turns its object about its centre by an angle relative to where it stands (more than a full turn allowed),
// once, a number of loops, or for ever.
#pragma once

#include "engine/tween/TweenHandle.h"
#include "game/Components/Animations/TweenAnimation.h"

namespace Orvelle::Components::Animations
{

class RotateAnimation : public TweenAnimation
{
public:
    struct Settings
    {
        bool loop = false; // endless instead of loopCount loops
        int loopCount = 1;
        Engine::LoopType loopType = Engine::LoopType::Restart;
        bool startOnEnable = false;
        float targetRotation = 360.0f; // degrees, counter-clockwise
        float duration = 0.2f;
        Engine::Ease ease = Engine::Ease::Linear;
    };

    RotateAnimation();
    explicit RotateAnimation(Settings settings);

    void StartAnimation();
    void PlayAnimation(int loop);
    void SetDuration(float duration) { _duration = duration; }

protected:
    void OnEnable() override;

private:
    bool _loop;
    int _loopCount;
    Engine::LoopType _loopType;
    bool _startOnEnable;
    float _targetRotation;
    float _duration;
    Engine::Ease _ease;
    Engine::TweenHandle _running;
};

} // namespace Orvelle::Components::Animations
