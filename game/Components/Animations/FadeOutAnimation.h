// Fades the picture of a field object (its sprite) to transparent, before its first frame or when asked.
#pragma once

#include "engine/tween/TweenHandle.h"
#include "game/Components/Animations/TweenAnimation.h"

namespace Orvelle::Components::Animations
{

class FadeOutAnimation : public TweenAnimation
{
public:
    struct Settings
    {
        bool loop = false;
        Engine::LoopType loopType = Engine::LoopType::Restart;
        bool startOnCreate = false; // fade before the first frame
        float duration = 0.3f;
        Engine::Ease ease = Engine::Ease::Linear;
    };

    FadeOutAnimation();
    explicit FadeOutAnimation(Settings settings);

    void StartAnimation();

protected:
    void Start() override;

private:
    bool _loop;
    Engine::LoopType _loopType;
    bool _startOnCreate;
    float _duration;
    Engine::Ease _ease;
};

} // namespace Orvelle::Components::Animations
