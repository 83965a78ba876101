/*
 * Starts one endless fade on the first frame, on the object's own Image or else on whatever
 * coloured part AnimationTargets finds; with neither it does nothing.
 */
#include "game/Components/Animations/PulseAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/Components/Animations/AnimationTargets.h"

namespace Orvelle::Components::Animations
{

PulseAnimation::PulseAnimation() : PulseAnimation(Settings{}) {}

PulseAnimation::PulseAnimation(Settings settings) : _duration(settings.duration), _target(settings.target) {}

void PulseAnimation::Start()
{
    Engine::IColored* image = GetGameObject()->GetComponent<Engine::Image>();
    if (!image)
        image = AnimationTargets::Colored(*GetGameObject());
    if (!image)
        return;
    Engine::Color c = image->GetColor();
    // The fade runs from the current opacity, so this fixes the bright end: with the defaults 1 to
    // 0.6 takes 0.3 s and a full breath 0.6 s.
    c.a = 1.0f;
    image->SetColor(c);
    Engine::Tweens::Fade(image, _target, _duration)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::Linear);
}

} // namespace Orvelle::Components::Animations
