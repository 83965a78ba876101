/*
 * Offers one of three buttons according to the seconds left on the farm's collector, and passes
 * each press on to the collector component. Bind subscribes Show to the farm's Collector value, so
 * the handlers change the collector and leave the redrawing to that subscription. While the
 * collector runs, _ad decides between the advertisement and the diamond button; it is sampled in
 * Bind and again after a rewarded advertisement.
 */
#include "game/UI/Windows/Shop/CollectorWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/Components/Session/Economy/CollectorComponent.h"
#include "game/Components/Session/Services/AdsUtils.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/Model/GameSession.h"
#include "game/Model/Models/FarmPurchases.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/UI/Windows/ModalController.h"

#include <string>

namespace Orvelle::UI::Windows::Widgets
{

using Components::Session::AdsUtils;
using Model::Definitions::Localization::LocalizationManager;

namespace
{

void SetShown(Engine::Component* component, bool shown)
{
    if (component)
        component->GetGameObject()->SetActive(shown);
}

} // namespace

void CollectorWidget::SetLayout(const Layout& layout)
{
    _layout = layout;
    if (layout.freeButton)
        layout.freeButton->OnClick().Connect([this] { TakeFreeCollector(); });
    if (layout.adButton)
        layout.adButton->OnClick().Connect([this] { TakeAdCollector(); });
    if (layout.diamondButton)
        layout.diamondButton->OnClick().Connect([this] { TakeDiamondCollector(); });
}

void CollectorWidget::Bind(Model::GameSession& session)
{
    const auto index = static_cast<size_t>(session.ActiveFarm());
    if (_layout.icon && index < _layout.iconSprites.size())
        _layout.icon->SetSprite(_layout.iconSprites[index]);
    // Set before the subscribing line, whose first call to Show already reads it. Show uses this
    // stored answer instead of asking again, so the offered button does not switch between
    // advertisement and diamonds as the seconds change.
    _ad = AdsUtils::ReadyAd;
    _trash.Retain(Farm()->Collector.SubscribeAndInvoke([this](const int& v, const int&) { Show(v); }));
}

void CollectorWidget::Show(int seconds)
{
    // All three buttons are hidden first, so each branch below only has to show its own and no
    // button is left over from the previous state.
    SetShown(_layout.freeButton, false);
    SetShown(_layout.adButton, false);
    SetShown(_layout.diamondButton, false);
    if (_layout.timerBg)
        _layout.timerBg->SetActive(seconds > 0);
    const auto& words = LocalizationManager::I();
    if (seconds <= 0)
    {
        SetShown(_layout.freeButton, true);
        // The row is looked up by the collector's level, not by the farm's part, because the free
        // minutes depend on that level. If there is no such row the button is still shown and its
        // label stays as it was.
        const auto* row =
            Model::Definitions::DefsFacade::I().PartRow(Farm()->Type, Farm()->CollectorLevel.Value());
        if (_layout.freeButton && row)
            _layout.freeButton->SetLeftText(std::to_string(row->Collector.Time) +
                                            words.Localize("shortMinutes"));
    }
    else if (!_ad)
    {
        SetShown(_layout.diamondButton, true);
        if (_layout.diamondButton)
            _layout.diamondButton->SetRightText(
                std::to_string(Model::Models::FarmPurchases::CollectorMinutesPrice));
    }
    else
    {
        SetShown(_layout.adButton, true);
        if (_layout.adButton)
            _layout.adButton->SetLeftText("+" + std::to_string(AdMinutes) + " " +
                                          words.Localize("shortMinutes"));
    }
}

// A running collector is left alone, so a late press neither restarts it nor drops the boost.
void CollectorWidget::TakeFreeCollector()
{
    Model::Models::FarmModel* farm = Farm();
    if (!farm || farm->Collector.Value() > 0)
        return;
    // A free start costs the boost in force: the multiplier returns to 1, and the boost cards
    // subscribed to it redraw. This happens before the collector starts, so the new run begins
    // without the boost.
    farm->FeedBoostMultiply.SetValue(1);
    AdsUtils::TryShowInterstitial("ad_interstitial_take_collector");
    if (auto* collector = Services() ? Services()->Collector() : nullptr)
        collector->TakeFreeCollector();
}

void CollectorWidget::TakeAdCollector()
{
    Engine::Ref<CollectorWidget> self(this);
    const char* kinds[] = {"sheep_trimmer", "egg_catcher", "milk_picker"};
    // Without a session the index is 0, and a farm number outside 0 to 2 also falls back to the
    // first name, so the array is never read past its end.
    const auto index = Session() ? static_cast<size_t>(Session()->ActiveFarm()) : 0;
    AdsUtils::ShowRewarded("ad_rewarded_double_collector_time", kinds[index < 3 ? index : 0],
                           [self]
                           {
                               if (!self)
                                   return;
                               // Sampled again before the minutes are added, so the redraw that
                               // follows the timer's change picks its button by the fresh value.
                               self->_ad = AdsUtils::ReadyAd;
                               // With a collector component the changed timer brings the redraw.
                               // Without one no time is added and nothing would notify, so Show is
                               // called by hand to apply the new _ad.
                               if (auto* collector =
                                       self->Services() ? self->Services()->Collector() : nullptr)
                               {
                                   collector->UpdateSettings();
                                   collector->IncrementCollectorTime(AdMinutes);
                               }
                               else if (self->Farm())
                                   self->Show(self->Farm()->Collector.Value());
                           });
}

void CollectorWidget::TakeDiamondCollector()
{
    Model::GameSession* session = Session();
    if (!session || !Farm())
        return;
    // resource check: diamonds for five collector minutes, hiding the shop while the convertor asks
    const auto result = Model::Models::FarmPurchases(*Farm(), session->User()).BuyCollectorMinutes();
    // The minutes are granted only after the purchase went through; a refused one leaves the timer
    // untouched.
    if (!result.Bought())
        return;
    if (auto* collector = Services() ? Services()->Collector() : nullptr)
        collector->TakeMoreCollector();
}

// SetLayout does not connect this handler, so the improve control has to be wired to it from
// outside.
void CollectorWidget::OnImproveButton()
{
    if (auto* modals = Services() ? Services()->Modals() : nullptr)
        modals->OpenModal(Modals::ImproveCollectorWindow);
}

} // namespace Orvelle::UI::Windows::Widgets
