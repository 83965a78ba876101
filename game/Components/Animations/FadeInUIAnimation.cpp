/*
 * Runs one fade per interface graphic between enabling and disabling. OnEnable stores the handles
 * of the fades it starts in _running; OnDisable kills them and makes the graphics transparent, so
 * the next enabling starts afresh.
 */
#include "game/Components/Animations/FadeInUIAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace Orvelle::Components::Animations
{

FadeInUIAnimation::FadeInUIAnimation() : FadeInUIAnimation(Settings{}) {}

FadeInUIAnimation::FadeInUIAnimation(Settings settings)
    : _loop(settings.loop), _loopType(settings.loopType), _startOnCreate(settings.startOnCreate),
      _duration(settings.duration), _ease(settings.ease), _target(settings.target)
{
}

void FadeInUIAnimation::OnEnable()
{
    if (!_startOnCreate)
        return;
    _running.clear();
    for (Engine::Graphic* graphic : GetGameObject()->GetComponents<Engine::Graphic>())
    {
        // Fade is given only the end opacity, so the starting one has to be set on the graphic
        // first.
        Engine::Color c = graphic->GetColor();
        c.a = 0.0f;
        graphic->SetColor(c);
        _running.push_back(Engine::Tweens::Fade(graphic, _target, _duration)
                               .SetEase(_ease)
                               .SetLoops(_loop ? -1 : 1, _loopType)
                               .OnComplete(
                                   [self = Engine::Ref<FadeInUIAnimation>(this)]
                                   {
                                       // The Ref lets the callback skip the event when the
                                       // component is already gone.
                                       if (self)
                                           self->_OnComplete.Emit();
                                   }));
    }
}

void FadeInUIAnimation::OnDisable()
{
    // A fade still running would bring the graphics back.
    for (Engine::TweenHandle& h : _running)
        h.Kill();
    _running.clear();
    // Done whatever _startOnCreate says, so disabling hides the graphics even if no fade was
    // started here.
    for (Engine::Graphic* graphic : GetGameObject()->GetComponents<Engine::Graphic>())
    {
        Engine::Color c = graphic->GetColor();
        c.a = 0.0f;
        graphic->SetColor(c);
    }
}

} // namespace Orvelle::Components::Animations
