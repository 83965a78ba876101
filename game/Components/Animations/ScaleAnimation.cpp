/*
 * Keeps one scale tween at a time, shared by the animation and by the way back to the remembered
 * scale. Starts go through the base class's Finish and so signal their end, while ResetScale sets
 * up its tween by itself and raises no OnComplete.
 */
#include "game/Components/Animations/ScaleAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Orvelle::Components::Animations
{

ScaleAnimation::ScaleAnimation() : ScaleAnimation(Settings{}) {}

ScaleAnimation::ScaleAnimation(Settings settings)
    : _loop(settings.loop), _loopCount(settings.loopCount), _loopType(settings.loopType),
      _startOnEnable(settings.startOnEnable), _targetScale(settings.targetScale),
      _duration(settings.duration), _ease(settings.ease)
{
}

void ScaleAnimation::OnEnable()
{
    // Taken before the start below, and again at each enable: an object enabled while enlarged
    // takes that size as its own.
    _startScale = GetTransform().LocalScale();
    if (_startOnEnable)
        StartAnimation();
}

void ScaleAnimation::StartAnimation()
{
    // A new start replaces the running one instead of fighting it.
    _running.Kill();
    _running = Engine::Tweens::Scale(GetGameObject(), _targetScale, _duration);
    Finish(_running, _ease, _loop ? -1 : _loopCount, _loopType);
}

void ScaleAnimation::PlayAnimation(int loop)
{
    _loopCount = loop;
    StartAnimation();
}

void ScaleAnimation::ResetScale()
{
    // A loop left running would keep writing the scale against the way back, which takes 0.15 s
    // with the default 0.3 s.
    _running.Kill();
    _running = Engine::Tweens::Scale(GetGameObject(), _startScale, _duration * 0.5f);
    _running.SetEase(Engine::Ease::Linear);
}

} // namespace Orvelle::Components::Animations
