/*
 * Plays a short award animation on its own object: the picture pulses, the count slides and
 * scales, then End() hides the object, runs the callback and asks for an ad. _running ties the
 * methods together, letting End() act once per Play() and not at all after Stop().
 */
#include "game/UI/Windows/Progress/ProgressAwardAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Components/Session/Services/AdsUtils.h"

namespace Orvelle::UI::Windows::Progress
{

using Engine::Tweens;

void ProgressAwardAnimation::SetCount(int count)
{
    if (_layout.count)
        _layout.count->SetText("x" + std::to_string(count));
}

void ProgressAwardAnimation::Play()
{
    GetGameObject()->SetActive(true);
    _running = true;
    if (_layout.image)
    {
        Engine::GameObject* picture = _layout.image->GetGameObject();
        picture->GetTransform().SetLocalScale({1, 1});
        // The pulse also serves as the clock, since its completion calls End(). Without a picture,
        // a plain delay of the same length takes over: a delay of 0.5 and 4 steps of 0.25 give 1.5
        // seconds.
        Tweens::Scale(picture, _layout.targetScale, _layout.stepSeconds)
            .SetDelay(_layout.delay)
            .SetLoops(_layout.steps, Engine::LoopType::Yoyo)
            .OnComplete([this] { End(); });
    }
    else
        Tweens::Delay(this, _layout.delay + _layout.stepSeconds * static_cast<float>(_layout.steps),
                      [this] { End(); });
    if (_layout.count)
    {
        Engine::GameObject* count = _layout.count->GetGameObject();
        const Engine::Vec2 at = count->GetTransform().LocalPosition();
        Tweens::MoveLocal(count, {at.x + _layout.countShift, at.y}, _layout.countSeconds)
            .SetDelay(_layout.delay);
        Tweens::Scale(count, _layout.countScale, _layout.countSeconds).SetDelay(_layout.delay);
    }
}

void ProgressAwardAnimation::Stop()
{
    // Cleared so that an end call still to come from the delay returns early. A stopped animation
    // runs no callback and shows no ad.
    _running = false;
    if (_layout.image)
        Tweens::Kill(_layout.image->GetGameObject());
    GetGameObject()->SetActive(false);
}

void ProgressAwardAnimation::End()
{
    if (!_running)
        return;
    _running = false;
    // Copied first, so the call stays valid even if the callback replaces _callback. No member is
    // used after it runs.
    auto callback = _callback;
    GetGameObject()->SetActive(false);
    if (callback)
        callback();
    Components::Session::AdsUtils::TryShowInterstitial("ad_interstitial_take_part_award");
}

} // namespace Orvelle::UI::Windows::Progress
