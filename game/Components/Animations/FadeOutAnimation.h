// Fades the picture of a field object (its sprite) to transparent, before its first frame or when asked.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/tween/TweenHandle.h"

namespace Orvelle::Components::Animations
{

class FadeOutAnimation : public Engine::Component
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
    Engine::Signal<>& OnComplete() { return _OnComplete; }

protected:
    void Start() override;

private:
    bool _loop;
    Engine::LoopType _loopType;
    bool _startOnCreate;
    float _duration;
    Engine::Signal<> _OnComplete;
    Engine::Ease _ease;
};

} // namespace Orvelle::Components::Animations
