// What the one-tween animations (rotate, scale, fade out) share: their completion signal and the finishing
// of a tween with the animation's ease and loops, whose end emits OnComplete while the animation lives.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/tween/TweenHandle.h"

namespace Orvelle::Components::Animations
{

class TweenAnimation : public Engine::Component
{
public:
    Engine::Signal<>& OnComplete() { return _OnComplete; }

protected:
    // Gives the tween the ease and loops (-1: endless) and the completion signal; returns it.
    Engine::TweenHandle Finish(Engine::TweenHandle tween, Engine::Ease ease, int loops,
                               Engine::LoopType loopType);

private:
    Engine::Signal<> _OnComplete;
};

} // namespace Orvelle::Components::Animations
