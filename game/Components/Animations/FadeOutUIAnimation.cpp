/*
 * Starts a separate fade for each interface graphic when enabled and passes it to the inherited
 * Finish with the ease and loop settings.
 */
#include "game/Components/Animations/FadeOutUIAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace Orvelle::Components::Animations
{

FadeOutUIAnimation::FadeOutUIAnimation() : FadeOutUIAnimation(Settings{}) {}

FadeOutUIAnimation::FadeOutUIAnimation(Settings settings)
    : _loop(settings.loop), _loopType(settings.loopType), _startOnCreate(settings.startOnCreate),
      _duration(settings.duration), _ease(settings.ease), _target(settings.target)
{
}

void FadeOutUIAnimation::OnEnable()
{
    if (!_startOnCreate)
        return;
    // No starting opacity is set: a graphic at 0.6 fades from 0.6 to _target.
    for (Engine::Graphic* graphic : GetGameObject()->GetComponents<Engine::Graphic>())
        Finish(Engine::Tweens::Fade(graphic, _target, _duration), _ease, _loop ? -1 : 1, _loopType);
}

} // namespace Orvelle::Components::Animations
