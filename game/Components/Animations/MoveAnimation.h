// Moves its object by an offset from where it is, once or for ever; when disabled it stops and goes back to
// the place it had before its first frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/tween/TweenHandle.h"

namespace Orvelle::Components::Animations
{

class MoveAnimation : public Engine::Component
{
public:
    struct Settings
    {
        bool startOnEnable = true;
        bool loop = false; // endless loops of loopType instead of once
        Engine::LoopType loopType = Engine::LoopType::Restart;
        float duration = 0.0f;
        Engine::Ease ease = Engine::Ease::Linear;
        float incX = 0.0f; // offset, world units (reference pixels on the interface)
        float incY = 0.0f;
    };

    MoveAnimation();
    explicit MoveAnimation(Settings settings);

    void StartAnimation();
    Engine::Signal<>& OnComplete() { return _onComplete; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    bool _startOnEnable;
    bool _loop;
    Engine::LoopType _loopType;
    float _duration;
    Engine::Ease _ease;
    float _incX;
    float _incY;
    Engine::Signal<> _onComplete;
    Engine::Vec2 _startPosition{};
    bool _hasStartPosition = false;
    Engine::TweenHandle _tween;
};

} // namespace Orvelle::Components::Animations
