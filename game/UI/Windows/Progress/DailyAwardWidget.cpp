/*
 * Draws one day card by comparing the card's own day with the day passed to Show(). Show() first
 * stops any earlier pulse and then applies one of three looks, while SetCount() only fills in the
 * amount. Parts missing from the layout are skipped, so a card may be built without some of them.
 */
#include "game/UI/Windows/Progress/DailyAwardWidget.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"

namespace Orvelle::UI::Windows::Progress
{

void DailyAwardWidget::SetCount(const std::string& text)
{
    if (_layout.count)
        _layout.count->SetText(text);
}

void DailyAwardWidget::Show(int daily)
{
    const int day = _layout.day;
    // With daily 3, card 2 is Taken, card 3 is Current and card 4 is Later.
    _look = day == daily ? Look::Current : day < daily ? Look::Taken : Look::Later;
    if (_layout.title)
        _layout.title->SetText(Model::Definitions::Localization::LocalizationManager::I().Localize("day") +
                               " " + std::to_string(day));
    // Show() can run again on a redraw. The endless pulse from the last call has to go, and the
    // scale is reset because the pulse may have been stopped midway.
    Engine::Tweens::Kill(GetGameObject());
    GetTransform().SetLocalScale({1, 1});
    if (_look == Look::Later)
        return;
    if (_layout.background)
        _layout.background->SetSprite(_layout.doneBackground);
    if (_look == Look::Current)
    {
        if (_layout.title)
        {
            _layout.title->SetColor(_layout.currentColor);
            _layout.title->SetOutline(2.5f, _layout.outline);
        }
        if (_layout.doneIcon)
            _layout.doneIcon->SetActive(false);
        // Runs until killed, swinging between normal size and pulseScale; with the default 0.6
        // seconds each way, a full beat takes 1.2 seconds.
        Engine::Tweens::Scale(GetGameObject(), _layout.pulseScale, _layout.pulseSeconds)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetEase(Engine::Ease::InOutSine);
        return;
    }
    if (_layout.count)
        _layout.count->GetGameObject()->SetActive(false);
    if (_layout.doneIcon)
        _layout.doneIcon->SetActive(true);
    if (_layout.title)
        _layout.title->SetColor(_layout.takenColor);
    for (Engine::Image* image : {_layout.background, _layout.icon})
        if (image)
        {
            // The colour is read back so that only its alpha changes and the tint from the layout
            // stays.
            Engine::Color c = image->GetColor();
            c.a = 0.75f;
            image->SetColor(c);
        }
}

} // namespace Orvelle::UI::Windows::Progress
