/*
 * Hands out single diamonds, first as a gift and later for advertisements. TakenFreeDiamonds tells
 * the two stages apart and TakeFreeDiamondTime holds the wait between advertisements; Show draws
 * the card from both. OnClickButton chooses the stage, and both stages end in TakeDiamond, which
 * credits the diamond and moves that state on.
 */
#include "game/UI/Windows/Shop/FreeDiamondWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Components/Resources/FlyingResourcesSpawner.h"
#include "game/Components/Session/Services/AdsUtils.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/Model/GameSession.h"
#include "game/UI/Bars/PurchaseEffects.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/Utils/Utility.h"

namespace Orvelle::UI::Windows::Widgets
{

using Components::Session::AdsUtils;

void FreeDiamondWidget::SetLayout(const Layout& layout)
{
    _layout = layout;
    if (layout.takeButton)
        layout.takeButton->OnClick().Connect([this] { OnClickButton(); });
}

void FreeDiamondWidget::Bind(Model::GameSession& session)
{
    auto& user = session.User();
    if (_layout.content)
        _layout.content->SetActive(!user.TakenFreeDiamonds.Value() || AdsUtils::ReadyAd);
    _trash.Retain(user.TakeFreeDiamondTime.SubscribeAndInvoke([this](const int& v, const int&) { Show(v); }));
}

void FreeDiamondWidget::Show(int seconds)
{
    auto& user = Session()->User();
    const bool taken = user.TakenFreeDiamonds.Value();
    if (_layout.timer)
        _layout.timer->SetActive(seconds > 0);
    if (_layout.timerText && seconds > 0)
        _layout.timerText->SetText(
            Model::Definitions::Localization::LocalizationManager::I().Localize("forNextAd") + " " +
            Utils::Utility::Timer(seconds));
    if (_layout.takeButton)
    {
        // An untaken gift shows the button whatever the timer or the advertisements say. Once it
        // is taken, the button needs both a finished wait and a ready advertisement, and carries
        // its icon.
        _layout.takeButton->GetGameObject()->SetActive((seconds <= 0 && AdsUtils::ReadyAd) || !taken);
        _layout.takeButton->SetActiveIcon(taken);
    }
    // Show only ever hides the content; making it visible is left to Bind.
    if (!AdsUtils::ReadyAd && taken && _layout.content)
        _layout.content->SetActive(false);
}

void FreeDiamondWidget::OnClickButton()
{
    Model::GameSession* session = Session();
    if (!session)
        return;
    if (!session->User().TakenFreeDiamonds.Value())
    {
        TakeDiamond("bank_page");
        return;
    }
    // Guards the wait itself, since the press may arrive while the timer still runs.
    if (session->User().TakeFreeDiamondTime.Value() > 0)
        return;
    Engine::Ref<FreeDiamondWidget> self(this);
    AdsUtils::ShowRewarded("ad_rewarded_free_diamond", "take_ad_diamond",
                           [self]
                           {
                               if (self)
                                   self->TakeDiamond("take_ad_diamond");
                           });
}

// The place does two jobs: it labels the income and selects the branch. "take_ad_diamond" starts
// the wait, and any other place is treated as the gift.
void FreeDiamondWidget::TakeDiamond(const std::string& place)
{
    auto& user = Session()->User();
    user.IncrementDiamonds(1, place);
    if (auto* flights = Services() ? Services()->Flights() : nullptr; flights && _layout.takeButton)
        flights->CollectDiamonds(Bars::PurchaseEffects::ScreenPoint(_layout.takeButton->GetGameObject()), 1);
    if (place == "take_ad_diamond")
    {
        // The wait is added to what is left, which is normally 0 because OnClickButton refuses a
        // running timer. The subscription from Bind then redraws the card.
        user.TakeFreeDiamondTime.SetValue(user.TakeFreeDiamondTime.Value() +
                                          Model::Models::UserModel::AdDiamondWait);
        return;
    }
    // The flag is set before Show, which reads it to switch the card to the advertisement stage.
    // The explicit Show(0) makes the redraw independent of whether writing 0 over 0 notifies the
    // subscription.
    user.TakenFreeDiamonds.SetValue(true);
    user.TakeFreeDiamondTime.SetValue(0);
    Show(0);
}

} // namespace Orvelle::UI::Windows::Widgets
