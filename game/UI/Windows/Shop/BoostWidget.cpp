/*
 * Drives one feed boost card. Bind either freezes the card in its locked look or subscribes Show
 * to the farm's FeedBoostMultiply, and from then on the card is drawn from that one value. A press
 * is settled by FarmPurchases, while an advertisement's reward writes the multiplier itself; both
 * end in Boosted, which starts the collector if asked and reports the task. SetLayout has to come
 * before Bind, because Bind reads the parts, the multiplier and the opening chapter from the
 * copied layout.
 */
#include "game/UI/Windows/Shop/BoostWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Components/Session/Economy/CollectorComponent.h"
#include "game/Components/Session/Services/AdsUtils.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/Model/GameSession.h"
#include "game/Model/Models/FarmPurchases.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/Utils/TextCase.h"

#include <string>

namespace Orvelle::UI::Windows::Widgets
{

using Components::Session::AdsUtils;
using Model::Definitions::Localization::LocalizationManager;
using Model::Definitions::Tasks::TaskType;

namespace
{

void SetShown(Engine::GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

void SetShown(Engine::Component* component, bool shown)
{
    if (component)
        component->GetGameObject()->SetActive(shown);
}

// Asking whether an advertisement is available and showing it must name the same place, so both
// build the name here: multiplier 3 gives "ad_rewarded_boost_x3".
std::string AdPlace(int multiply)
{
    return "ad_rewarded_boost_x" + std::to_string(multiply);
}

} // namespace

void BoostWidget::SetLayout(const Layout& layout)
{
    _layout = layout;
    if (layout.button)
        layout.button->OnClick().Connect([this] { OnButtonClick(); });
    if (layout.adButton)
        layout.adButton->OnClick().Connect([this] { OnAdButtonClick(); });
}

void BoostWidget::Bind(Model::GameSession& session)
{
    auto& farm = *Farm();
    // A negative farm number becomes a huge index through the cast, so the one size test below
    // rejects both ends and the icon keeps its sprite.
    const auto index = static_cast<size_t>(session.ActiveFarm());
    if (_layout.icon && index < _layout.iconsArray.size())
        _layout.icon->SetSprite(_layout.iconsArray[index]);
    const auto& words = LocalizationManager::I();
    if (_layout.nameText)
        _layout.nameText->SetText(words.Localize("boosterName") + " x" + std::to_string(_layout.multiply));
    // With openLevel 3 a farm in part 2 is locked and one in part 3 is not. The locked path
    // returns before subscribing, so Show cannot bring the hidden buttons back.
    if (farm.Part.Value() < _layout.openLevel)
    {
        _locked = true;
        SetShown(_layout.button, false);
        SetShown(_layout.adButton, false);
        SetShown(_layout.activeBg, false);
        SetShown(_layout.outline, false);
        if (_layout.lockButton)
        {
            SetShown(_layout.lockButton, true);
            _layout.lockButton->SetRightText(std::to_string(_layout.openLevel) + " " +
                                             Utils::TextCase::ToUpper(words.Localize("part")));
        }
        return;
    }
    SetShown(_layout.lockButton, false);
    _trash.Retain(farm.FeedBoostMultiply.SubscribeAndInvoke([this](const int& v, const int&) { Show(v); }));
}

void BoostWidget::Show(int v)
{
    SetShown(_layout.outline, v == _layout.multiply);
    // An advertisement lifts the multiplier by one step only: at v = 1 the x2 card may offer it
    // and the x3 card may not. Readiness is sampled here, when the multiplier is shown, and not
    // followed afterwards.
    const bool adOffered = _layout.multiply == v + 1 && AdsUtils::ReadyAd &&
                           AdsUtils::IsRewardedAvailable(AdPlace(_layout.multiply));
    SetShown(_layout.adButton, adOffered);
    // A card at or below the multiplier in force counts as active. At v = 3 the x2 card shows
    // "activated x3" without the outline, and the x3 card shows the same text with it.
    const bool offered = v < _layout.multiply;
    SetShown(_layout.button, offered);
    SetShown(_layout.activeBg, !offered);
    if (offered && _layout.button)
    {
        if (_layout.price == 0)
            _layout.button->SetCenterText(LocalizationManager::I().Localize("pickUp"));
        else
            _layout.button->SetRightText(std::to_string(_layout.price));
    }
    if (!offered && _layout.activeText)
        _layout.activeText->SetText(LocalizationManager::I().Localize("activated") + " x" +
                                    std::to_string(v));
}

void BoostWidget::OnButtonClick()
{
    Model::GameSession* session = Session();
    if (!session || !Farm() || _locked)
        return;
    // resource check: diamonds for this boost, hiding the shop while the convertor asks
    const auto result = Model::Models::FarmPurchases(*Farm(), session->User())
                            .BuyBoost(_layout.multiply, _layout.price, _layout.openLevel);
    if (!result.Bought())
        return;
    Boosted(result.startCollector);
    // The spending task counts diamonds, so a boost that cost none reports only the boost task in
    // Boosted.
    if (auto* tasks = Services() ? Services()->Tasks() : nullptr; tasks && result.diamonds > 0)
        tasks->TryDoneTask(TaskType::SpendDiamonds, 0, result.diamonds, -1);
}

void BoostWidget::OnAdButtonClick()
{
    // The callback runs after the advertisement, when the card may be gone, so it holds a Ref it
    // can test instead of a bare this.
    Engine::Ref<BoostWidget> self(this);
    AdsUtils::ShowRewarded(AdPlace(_layout.multiply), "boost_x" + std::to_string(_layout.multiply),
                           [self]
                           {
                               if (!self || !self->Farm())
                                   return;
                               auto& farm = *self->Farm();
                               // Idleness is read before the multiplier is written, so nothing
                               // that reacts to the new multiplier can alter the answer. The
                               // maximum below keeps a higher boost: a x2 reward arriving while x3
                               // is in force leaves x3.
                               const bool idle = farm.Collector.Value() <= 0;
                               farm.FeedBoostMultiply.SetValue(
                                   std::max(farm.FeedBoostMultiply.Value(), self->_layout.multiply));
                               self->Boosted(idle);
                           });
}

void BoostWidget::Boosted(bool startCollector)
{
    // This goes straight to the collector component. CollectorWidget::TakeFreeCollector would
    // first set the multiplier back to 1 and undo the boost just given.
    if (startCollector)
        if (auto* collector = Services() ? Services()->Collector() : nullptr)
            collector->TakeFreeCollector();
    if (auto* tasks = Services() ? Services()->Tasks() : nullptr)
        tasks->TryDoneTask(TaskType::TakeFeedBoost, 0, 1, -1);
}

} // namespace Orvelle::UI::Windows::Widgets
