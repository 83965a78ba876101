/*
 * Offers soft money for a rewarded advertisement and then makes the player wait. Bind fixes the
 * amount and subscribes ShowTimer to the farm's FreeSoftTimer; a press shows the advertisement,
 * and TakeReward pays and restarts that timer, which redraws the card.
 */
#include "game/UI/Windows/Shop/FreeSoftWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Components/Resources/FlyingResourcesSpawner.h"
#include "game/Components/Session/Services/AdsUtils.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/Model/GameSession.h"
#include "game/UI/Bars/PurchaseEffects.h"
#include "game/Utils/Utility.h"

namespace Orvelle::UI::Windows::Widgets
{

using Components::Session::AdsUtils;

void FreeSoftWidget::SetLayout(const Layout& layout)
{
    _layout = layout;
    _content = layout.content;
    _takeButton = layout.takeButton;
    _timer = layout.timer;
    _timerText = layout.timerText;
    if (_takeButton)
        _takeButton->OnClick().Connect([this] { OnClickButton(); });
    // Everything starts hidden, so the card shows nothing until Bind has worked out the amount and
    // ShowTimer has decided what is visible.
    if (_content)
        _content->SetActive(false);
    if (_takeButton)
        _takeButton->GetGameObject()->SetActive(false);
    if (_timer)
        _timer->SetActive(false);
}

void FreeSoftWidget::Bind(Model::GameSession& session)
{
    auto& farm = *Farm();
    // The next chapter's rate; on the last chapter the current one's.
    const auto& defs = Model::Definitions::DefsFacade::I();
    const auto* row = defs.PartRow(farm.Type, farm.Part.Value() + 1);
    if (!row)
        row = defs.PartRow(farm.Type, farm.Part.Value());
    // Twice the row's Exchange: 150 gives 300. A negative rate is raised to 0 before the cast,
    // which would otherwise turn it into an enormous unsigned amount. A missing row also gives 0,
    // and ShowTimer hides the card for that.
    _countMoney = row ? 2u * static_cast<uint64_t>(std::max(row->Exchange, 0)) : 0;
    if (_layout.count)
        _layout.count->SetText("+" + Utils::Utility::ShortNum(_countMoney));
    const auto index = static_cast<size_t>(session.ActiveFarm());
    if (_layout.icon && index < _layout.icons.size())
        _layout.icon->SetSprite(_layout.icons[index]);
    _trash.Retain(farm.FreeSoftTimer.SubscribeAndInvoke([this](const int& v, const int&) { ShowTimer(v); }));
}

void FreeSoftWidget::ShowTimer(int seconds)
{
    const bool ready = AdsUtils::ReadyAd && _countMoney > 0;
    if (_content)
        _content->SetActive(ready);
    // Timer and button exclude each other: at 30 seconds only the timer can show, at 0 only the
    // button. Both also need a ready advertisement and an amount above 0.
    if (_timer)
        _timer->SetActive(seconds > 0 && ready);
    if (_timerText && seconds > 0)
        _timerText->SetText(Model::Definitions::Localization::LocalizationManager::I().Localize("forNextAd") +
                            " " + Utils::Utility::Timer(seconds));
    if (_takeButton)
        _takeButton->GetGameObject()->SetActive(seconds <= 0 && ready);
}

void FreeSoftWidget::OnClickButton()
{
    if (!Farm() || Farm()->FreeSoftTimer.Value() > 0)
        return;
    // The widget may be gone when the advertisement ends, so the reward is paid only if the Ref
    // still holds it.
    Engine::Ref<FreeSoftWidget> self(this);
    AdsUtils::ShowRewarded("ad_rewarded_free_soft", "take_ad_soft",
                           [self]
                           {
                               if (self)
                                   self->TakeReward();
                           });
}

void FreeSoftWidget::TakeReward()
{
    // The farm is looked up again because it may have gone since the press. The amount stays the
    // one fixed in Bind, so the player gets what the card displayed.
    Model::Models::FarmModel* farm = Farm();
    if (!farm)
        return;
    farm->IncrementMoney(_countMoney, Model::Models::SoftIncomePlace::ad_soft);
    // The start point is taken from the button before the timer is set below, since that change
    // hides the button. The cast relies on farm types and FlyingType sharing their numbers.
    if (auto* flights = Services() ? Services()->Flights() : nullptr; flights && _takeButton)
        flights->CollectWithDelay(Bars::PurchaseEffects::ScreenPoint(_takeButton->GetGameObject()),
                                  static_cast<Components::Animations::FlyingType>(farm->Type));
    // Starts the next wait; until it runs down to 0, OnClickButton turns presses away.
    farm->FreeSoftTimer.SetValue(WaitSeconds);
}

} // namespace Orvelle::UI::Windows::Widgets
