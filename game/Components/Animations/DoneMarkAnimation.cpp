/*
 * Flies one mark from a given position to its target in a chain of tweens. Each stage is started
 * by the completion of the one before: 1 s of travel, 0.4 s of swelling, 0.2 s of shrinking, after
 * which the mark is destroyed.
 */
#include "game/Components/Animations/DoneMarkAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/Components/Animations/AnimationTargets.h"

namespace Orvelle::Components::Animations
{

DoneMarkAnimation::DoneMarkAnimation() : DoneMarkAnimation(Settings{}) {}

DoneMarkAnimation::DoneMarkAnimation(Settings settings)
    : _markTemplate(std::move(settings.markTemplate)), _resources(std::move(settings.resources)),
      _doneMarkTarget(settings.doneMarkTarget)
{
}

Engine::GameObject* DoneMarkAnimation::DoAnimation(Engine::Vec2 position)
{
    // Looked up before anything is created, so a missing look leaves no bare mark behind.
    const FlyingResource* resource = FlyingResource::Find(_resources, FlyingType::DoneMark);
    if (!resource)
        return nullptr;
    Engine::GameObject* mark = GetGameObject()->GetWorld().Instantiate(_markTemplate, &GetTransform());
    if (!mark)
        return nullptr; // an unknown template is logged once by the world
    mark->GetTransform().SetPosition(position);
    mark->GetTransform().SetLocalScale({resource->ScaleX(), resource->ScaleY()});
    AnimationTargets::SetPicture(*mark, resource->Picture());

    // Read once, so a target that moves during the flight is not followed; without a target the
    // mark stays in place.
    const Engine::Vec2 target = _doneMarkTarget ? _doneMarkTarget->GetTransform().Position() : position;
    Engine::Tweens::Scale(mark, 1.5f, 1.0f).SetEase(Engine::Ease::Linear);
    Engine::Tweens::Move(mark, target, 1.0f)
        .SetEase(Engine::Ease::InOutFlash)
        .OnComplete(
            [mark]
            {
                Engine::Tweens::Scale(mark, 2.4f, 0.4f)
                    .SetEase(Engine::Ease::Linear)
                    .OnComplete(
                        [mark]
                        {
                            // The fade takes half as long as the shrinking, so the mark is
                            // transparent before it is destroyed.
                            if (Engine::IColored* colored = AnimationTargets::Colored(*mark))
                                Engine::Tweens::Fade(colored, 0.0f, 0.1f).SetEase(Engine::Ease::Linear);
                            Engine::Tweens::Scale(mark, 1.0f, 0.2f)
                                .SetEase(Engine::Ease::Linear)
                                .OnComplete([mark] { mark->GetWorld().Destroy(mark); });
                        });
            });
    // The mark lives for about 1.6 s (1.0 + 0.4 + 0.2), so callers must not keep a plain pointer
    // longer.
    return mark;
}

} // namespace Orvelle::Components::Animations
