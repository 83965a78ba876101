/*
 * Sets up a tween for the derived animations and ties its end to the shared signal.
 */
#include "game/Components/Animations/TweenAnimation.h"

#include "engine/core/Ref.h"

namespace Orvelle::Components::Animations
{

Engine::TweenHandle TweenAnimation::Finish(Engine::TweenHandle tween, Engine::Ease ease, int loops,
                                           Engine::LoopType loopType)
{
    tween.SetEase(ease)
        .SetLoops(loops, loopType)
        .OnComplete(
            [self = Engine::Ref<TweenAnimation>(this)]
            {
                if (self)
                    self->_OnComplete.Emit();
            });
    return tween;
}

} // namespace Orvelle::Components::Animations
