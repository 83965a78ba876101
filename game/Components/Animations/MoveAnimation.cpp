/*
 * Runs one relative tween at a time through a kept handle, so that both a new start and a disable
 * can stop the move in flight. The resting place is saved once, in Start, and each later disable
 * puts the object back there.
 */
#include "game/Components/Animations/MoveAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

namespace Orvelle::Components::Animations
{

MoveAnimation::MoveAnimation() : MoveAnimation(Settings{}) {}

MoveAnimation::MoveAnimation(Settings settings)
    : _startOnEnable(settings.startOnEnable), _loop(settings.loop), _loopType(settings.loopType),
      _duration(settings.duration), _ease(settings.ease), _incX(settings.incX), _incY(settings.incY)
{
}

void MoveAnimation::OnEnable()
{
    if (_startOnEnable)
        StartAnimation();
}

void MoveAnimation::Start()
{
    // A move started when enabled has not stepped yet: this is still the place the object was made at.
    _startPosition = GetTransform().Position();
    _hasStartPosition = true;
}

void MoveAnimation::StartAnimation()
{
    _tween.Kill();
    _tween = Engine::Tweens::Move(GetGameObject(), {_incX, _incY}, _duration);
    // The offset counts from where the object stands now: a start at x = 50 with incX = 100 ends
    // at 150.
    _tween.SetRelative()
        .SetEase(_ease)
        .SetLoops(_loop ? -1 : 1, _loopType)
        .OnComplete(
            [self = Engine::Ref<MoveAnimation>(this)]
            {
                if (self)
                    self->_onComplete.Emit();
            });
}

void MoveAnimation::OnDisable()
{
    _tween.Kill();
    // Before the first frame no place is saved yet, and restoring one would throw the object to
    // (0, 0).
    if (_hasStartPosition)
        GetTransform().SetPosition(_startPosition);
}

} // namespace Orvelle::Components::Animations
