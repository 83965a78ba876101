/*
 * Each start kills the running turn and builds a new relative one, which the base class's Finish
 * gives its ease, loops and completion signal.
 */
#include "game/Components/Animations/RotateAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Orvelle::Components::Animations
{

RotateAnimation::RotateAnimation() : RotateAnimation(Settings{}) {}

RotateAnimation::RotateAnimation(Settings settings)
    : _loop(settings.loop), _loopCount(settings.loopCount), _loopType(settings.loopType),
      _startOnEnable(settings.startOnEnable), _targetRotation(settings.targetRotation),
      _duration(settings.duration), _ease(settings.ease)
{
}

void RotateAnimation::OnEnable()
{
    if (_startOnEnable)
        StartAnimation();
}

void RotateAnimation::StartAnimation()
{
    _running.Kill();
    // Duration and angle are read here, so SetDuration only affects the next start.
    _running = Engine::Tweens::Rotate(GetGameObject(), _targetRotation, _duration);
    _running.SetRelative();
    Finish(_running, _ease, _loop ? -1 : _loopCount, _loopType);
}

void RotateAnimation::PlayAnimation(int loop)
{
    // The count is kept for later plain starts too; when _loop is set it is ignored and the turn
    // stays endless.
    _loopCount = loop;
    StartAnimation();
}

} // namespace Orvelle::Components::Animations
