/*
 * Shows money and diamonds through two counters that work alike. Bind fills them with the current
 * values and subscribes; each later change goes through Change, which either starts a count-up or
 * shows the value at once. Update advances a running count-up through Step, which is also what
 * writes the label.
 */
#include "game/UI/Bars/MoneyBarWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Model/GameSession.h"
#include "game/UI/Bars/HudServices.h"
#include "game/UI/Windows/ModalController.h"
#include "game/UI/Windows/Shop/ShopTabs.h"
#include "game/Utils/Utility.h"

#include <algorithm>

namespace Orvelle::UI::Bars
{

using Utils::Utility;

void MoneyBarWidget::SetLayout(const Layout& layout)
{
    _layout = layout;
    _moneyText = layout.moneyText;
    _diamondText = layout.diamondText;
    // The icon's number is the index into the sprites; a list too short for it leaves the image as
    // it was.
    const auto icon = static_cast<size_t>(layout.currentIcon);
    if (layout.moneyIcon && icon < layout.icons.size())
        layout.moneyIcon->SetSprite(layout.icons[icon]);
}

void MoneyBarWidget::Bind(Model::GameSession& session)
{
    auto& farm = *Farm();
    auto& diamonds = session.User().Diamonds;
    const uint64_t money = farm.Money.Value();
    const uint64_t gems = static_cast<uint64_t>(std::max(diamonds.Value(), 0));
    // All three values start equal, so the first display appears at once instead of counting up
    // from zero.
    _money = Counter{money, money, money};
    _diamonds = Counter{gems, gems, gems};
    Step(_money, _moneyText.Get(), 0);
    Step(_diamonds, _diamondText.Get(), 0);
    _trash.Retain(farm.Money.Subscribe([this](const uint64_t& now, const uint64_t& before)
                                       { Change(_money, now, before, _onMoneyIncrement); }));
    _trash.Retain(diamonds.Subscribe(
        [this](const int& now, const int& before)
        {
            Change(_diamonds, static_cast<uint64_t>(std::max(now, 0)),
                   static_cast<uint64_t>(std::max(before, 0)), _onDiamondIncrement);
        }));
}

void MoneyBarWidget::Change(Counter& counter, uint64_t now, uint64_t before, Engine::Signal<int>& rise)
{
    if (now > before)
    {
        // Counting restarts from the number on the label, so a second rise in mid-count doesn't
        // jump. That number hasn't passed the old target, which keeps target - from from wrapping
        // below zero.
        counter.from = counter.shown;
        counter.target = now;
        counter.elapsed = 0;
        counter.counting = true;
        // A rise of 2 emits 2, a rise of 250 emits 3. The cap is taken before the cast, so a huge
        // rise can't overflow the int.
        rise.Emit(static_cast<int>(std::min<uint64_t>(now - before, 3)));
        return;
    }
    // A fall also ends a running count-up, because the fresh Counter has counting off.
    counter = Counter{now, now, now};
    Step(counter, &counter == &_money ? _moneyText.Get() : _diamondText.Get(), 0);
}

void MoneyBarWidget::Step(Counter& counter, Engine::Text* text, float delta)
{
    if (counter.counting)
    {
        counter.elapsed += delta;
        const float t =
            _layout.countSeconds > 0 ? std::min(counter.elapsed / _layout.countSeconds, 1.0f) : 1.0f;
        // From 100 to 200 with countSeconds 0.5, the label reads 150 after 0.25 s. At the end the
        // target itself is taken, so rounding of large sums can't leave a wrong final number.
        const double span = static_cast<double>(counter.target - counter.from);
        counter.shown = t >= 1.0f ? counter.target : counter.from + static_cast<uint64_t>(span * t);
        counter.counting = t < 1.0f;
    }
    if (text)
        text->SetText(Utility::ShortNum(counter.shown));
}

void MoneyBarWidget::Update()
{
    if (!Bound())
        return;
    const float delta = GetGameObject()->GetWorld().DeltaTime();
    if (_money.counting)
        Step(_money, _moneyText.Get(), delta);
    if (_diamonds.counting)
        Step(_diamonds, _diamondText.Get(), delta);
}

void MoneyBarWidget::OpenShop(int tab)
{
    Model::Models::FarmModel* farm = Farm();
    if (!farm || !farm->TutorialCompleted() || !Services() || !Services()->Modals())
        return;
    Services()->Modals()->OpenModal(Windows::Modals::ShopWindow, static_cast<Windows::ShopTabs>(tab));
}

void MoneyBarWidget::OpenDiamondTab()
{
    OpenShop(static_cast<int>(Windows::ShopTabs::Diamond));
}

void MoneyBarWidget::OpenMoneyTab()
{
    OpenShop(static_cast<int>(Windows::ShopTabs::Money));
}

} // namespace Orvelle::UI::Bars
