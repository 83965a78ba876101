/*
 * Fades a single coloured target of its object to transparent and leaves the tween's ease and loop
 * settings to the inherited Finish.
 */
#include "game/Components/Animations/FadeOutAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/Components/Animations/AnimationTargets.h"

namespace Orvelle::Components::Animations
{

FadeOutAnimation::FadeOutAnimation() : FadeOutAnimation(Settings{}) {}

FadeOutAnimation::FadeOutAnimation(Settings settings)
    : _loop(settings.loop), _loopType(settings.loopType), _startOnCreate(settings.startOnCreate),
      _duration(settings.duration), _ease(settings.ease)
{
}

void FadeOutAnimation::Start()
{
    if (_startOnCreate)
        StartAnimation();
}

void FadeOutAnimation::StartAnimation()
{
    // The sprite is asked for first because Colored would prefer an interface graphic; Colored
    // then serves as the fallback and may also give a canvas group.
    Engine::IColored* colored = GetGameObject()->GetComponent<Engine::SpriteRenderer>();
    if (!colored)
        colored = AnimationTargets::Colored(*GetGameObject());
    if (!colored)
        return;
    Finish(Engine::Tweens::Fade(colored, 0.0f, _duration), _ease, _loop ? -1 : 1, _loopType);
}

} // namespace Orvelle::Components::Animations
