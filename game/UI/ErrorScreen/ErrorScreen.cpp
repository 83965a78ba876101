/*
 * Fills one card in two modes, a start-up failure or a notice, and lets the same button act as
 * Retry or OK. Show and ShowNotice each set the mode flag, the button's caption and place and
 * Quit's visibility, so either can follow the other. Retry reads that flag to decide whether the
 * callback runs. SetParts must come first, since the texts are used without a test.
 */
#include "game/UI/ErrorScreen/ErrorScreen.h"

#include "engine/core/World.h"
#include "engine/system/System.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/UI/Localization/LocalizeText.h"
#include "game/UI/ShrinkToFit.h"

namespace Orvelle::UI
{

using namespace Engine;

void ErrorScreen::SetParts(const Parts& parts)
{
    _title = parts.title;
    _text = parts.text;
    _detail = parts.detail;
    _retryCaption = parts.retryCaption;
    _quitCaption = parts.quitCaption;
    _retry = parts.retry;
    _quit = parts.quit;
    _retryPosition = parts.retryPosition;
}

void ErrorScreen::Show(Reason reason, const std::string& detail)
{
    _reason = reason;
    const auto& texts = Model::Definitions::Localization::LocalizationManager::I();
    // A reason other than the first two gets the local server texts, here and in the choice below.
    const char* title = reason == Reason::NoConnection ? TitleKey
                        : reason == Reason::BadAnswer  ? BadAnswerTitleKey
                                                       : LocalServerTitleKey;
    const char* text = reason == Reason::NoConnection ? TextKey
                       : reason == Reason::BadAnswer  ? BadAnswerTextKey
                                                      : LocalServerTextKey;
    _title->SetText(texts.Localize(title));
    _text->SetText(texts.Localize(text));
    _detail->SetText(detail);
    _notice = false;
    _retryCaption->SetText(texts.Localize(RetryKey));
    // Brings back Quit and Retry's own place, which an earlier notice may have changed.
    if (_quit)
        _quit->SetActive(true);
    if (auto* rect = _retry ? _retry->GetComponent<RectTransform>() : nullptr)
        rect->SetAnchoredPosition(_retryPosition);
    GetGameObject()->SetActive(true);
}

void ErrorScreen::ShowNotice(const std::string& titleKey, const std::string& textKey,
                             const std::string& detail)
{
    const auto& texts = Model::Definitions::Localization::LocalizationManager::I();
    _title->SetText(texts.Localize(titleKey));
    _text->SetText(texts.Localize(textKey));
    _detail->SetText(detail);
    _notice = true;
    _retryCaption->SetText(texts.Localize(OkKey));
    if (_quit)
        _quit->SetActive(false);
    // Only x changes: a stored position of (-120, -80) gives (0, -80), so OK stays at the height
    // of the usual buttons.
    if (auto* rect = _retry ? _retry->GetComponent<RectTransform>() : nullptr)
        rect->SetAnchoredPosition({0, _retryPosition.y});
    GetGameObject()->SetActive(true);
}

void ErrorScreen::Retry()
{
    // Hidden before the callback, so that a retry that fails at once and calls Show leaves the
    // screen visible.
    GetGameObject()->SetActive(false);
    if (_notice)
    {
        // Cleared so that ShowingNotice is false once the notice is closed; onRetry is not called.
        _notice = false;
        return;
    }
    if (onRetry)
        onRetry();
}

void ErrorScreen::Quit()
{
    System::Quit();
}

} // namespace Orvelle::UI
