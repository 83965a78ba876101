// Scales its object uniformly to a target and back (loops), for buttons and icons that call for attention.
// Remembers the scale it was enabled with, so ResetScale can return to it.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "game/Components/Animations/TweenAnimation.h"

namespace Orvelle::Components::Animations
{

class ScaleAnimation : public TweenAnimation
{
public:
    struct Settings
    {
        bool loop = false; // endless instead of loopCount loops
        int loopCount = 1;
        Engine::LoopType loopType = Engine::LoopType::Restart;
        bool startOnEnable = false;
        float targetScale = 1.0f;
        float duration = 0.3f;
        Engine::Ease ease = Engine::Ease::Linear;
    };

    ScaleAnimation();
    explicit ScaleAnimation(Settings settings);

    void StartAnimation();
    void PlayAnimation(int loop);
    // Back to the scale remembered when enabled, over half the duration.
    void ResetScale();
    void SetDuration(float duration) { _duration = duration; }

protected:
    void OnEnable() override;

private:
    bool _loop;
    int _loopCount;
    Engine::LoopType _loopType;
    bool _startOnEnable;
    float _targetScale;
    float _duration;
    Engine::Ease _ease;
    Engine::Vec2 _startScale{1.0f, 1.0f};
    Engine::TweenHandle _running;
};

} // namespace Orvelle::Components::Animations
