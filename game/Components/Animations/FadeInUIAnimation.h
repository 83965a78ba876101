// Fades every interface graphic of its object (images, texts) in from transparent when it is enabled, and
// hides them again when it is disabled. Raises its completion event once per graphic.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/tween/TweenHandle.h"

#include <vector>

namespace Orvelle::Components::Animations
{

class FadeInUIAnimation : public Engine::Component
{
public:
    struct Settings
    {
        bool loop = false; // endless loops of loopType instead of once
        Engine::LoopType loopType = Engine::LoopType::Restart;
        bool startOnCreate = false; // fade in whenever enabled
        float duration = 0.3f;
        Engine::Ease ease = Engine::Ease::Linear;
        float target = 1.0f; // opacity at the end
    };

    FadeInUIAnimation();
    explicit FadeInUIAnimation(Settings settings);

    Engine::Signal<>& OnComplete() { return _OnComplete; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _loop;
    Engine::LoopType _loopType;
    bool _startOnCreate;
    float _duration;
    Engine::Signal<> _OnComplete;
    Engine::Ease _ease;
    float _target;
    std::vector<Engine::TweenHandle> _running;
};

} // namespace Orvelle::Components::Animations
