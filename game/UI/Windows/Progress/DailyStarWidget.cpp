/*
 * Shows one star of the track as spent, ahead or paying, depending on how its day compares with
 * the current one. Only the paying star has a sequence: the star and its number fade while the
 * diamond appears, then a delayed call turns it to the spent picture and runs the pay callback.
 * The widget itself credits nothing; that is left to the callback.
 */
#include "game/UI/Windows/Progress/DailyStarWidget.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvelle::UI::Windows::Progress
{

using Engine::Tweens;

void DailyStarWidget::Spent()
{
    _look = Look::Spent;
    for (Engine::Graphic* g :
         {static_cast<Engine::Graphic*>(_layout.glow), static_cast<Engine::Graphic*>(_layout.star),
          static_cast<Engine::Graphic*>(_layout.diamond)})
        if (g)
            g->GetGameObject()->SetActive(false);
    if (_layout.inactive)
        _layout.inactive->GetGameObject()->SetActive(true);
}

void DailyStarWidget::Show(int currentDay, std::function<void(DailyStarWidget&)> pay)
{
    if (_layout.count)
        _layout.count->SetText(std::to_string(_layout.day));
    // Back to a known start: the spent picture and the diamond are hidden, and the branches below
    // turn on what they need.
    if (_layout.inactive)
        _layout.inactive->GetGameObject()->SetActive(false);
    if (_layout.diamond)
        _layout.diamond->GetGameObject()->SetActive(false);
    if (_layout.day < currentDay)
    {
        Spent();
        return;
    }
    if (_layout.day > currentDay)
    {
        _look = Look::Ahead;
        // Each loop adds another relative full turn, and the linear ease keeps the speed even, so
        // no stop shows between turns.
        if (_layout.glow)
            Tweens::Rotate(_layout.glow->GetGameObject(), -360.0f, _layout.glowTurnSeconds)
                .SetRelative()
                .SetLoops(-1, Engine::LoopType::Incremental)
                .SetEase(Engine::Ease::Linear);
        return;
    }
    _look = Look::Paying;
    if (_layout.star)
    {
        Tweens::Scale(_layout.star->GetGameObject(), _layout.growScale, _layout.growSeconds);
        Tweens::Fade(_layout.star, 0.0f, _layout.growSeconds);
    }
    if (_layout.count)
        Tweens::Fade(_layout.count, 0.0f, _layout.growSeconds);
    if (_layout.diamond)
    {
        // Made active but fully transparent first, so the diamond stays unseen until its delayed
        // fade begins.
        _layout.diamond->GetGameObject()->SetActive(true);
        Engine::Color c = _layout.diamond->GetColor();
        c.a = 0;
        _layout.diamond->SetColor(c);
        Tweens::Fade(_layout.diamond, 1.0f, _layout.growSeconds).SetDelay(_layout.diamondDelay);
    }
    // Timed to the end of the diamond's fade: with the defaults, 0.5 + 1.0 = 1.5 seconds. The
    // callback is captured by value, so it outlives this call, and the look is already Spent when
    // it runs.
    Tweens::Delay(this, _layout.diamondDelay + _layout.growSeconds,
                  [this, pay]
                  {
                      Spent();
                      if (pay)
                          pay(*this);
                  });
}

} // namespace Orvelle::UI::Windows::Progress
