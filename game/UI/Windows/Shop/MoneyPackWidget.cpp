/*
 * Shows one diamond pack with the money it would bring and carries out the exchange when its
 * button is pressed. The price shown and the price paid both come from FarmPurchases with the same
 * stored count. Bind and SetCount may come in either order, since whichever is later draws the
 * pack. A successful exchange then feeds the tasks, starts the animation and closes the shop, in
 * that order.
 */
#include "game/UI/Windows/Shop/MoneyPackWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Components/Animations/MoneyAnimation.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Model/GameSession.h"
#include "game/Model/Models/FarmPurchases.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/UI/Windows/BasicWindow.h"
#include "game/Utils/Utility.h"

#include <string>

namespace Orvelle::UI::Windows::Widgets
{

using Model::Definitions::Tasks::TaskType;
using Model::Models::FarmPurchases;

void MoneyPackWidget::SetLayout(const Layout& layout)
{
    _layout = layout;
    _buyButton = layout.buyButton;
    _moneyCount = layout.moneyCount;
    _image = layout.image;
    _shopWindow = layout.shopWindow;
    if (_buyButton)
        _buyButton->OnClick().Connect([this] { ExchangeDiamonds(); });
}

void MoneyPackWidget::SetCount(int count)
{
    _count = count;
    // Show dereferences the farm and the session, so before binding the count is only stored; Bind
    // draws it later.
    if (Bound())
        Show();
}

void MoneyPackWidget::Bind(Model::GameSession& session)
{
    const auto farm = static_cast<size_t>(session.ActiveFarm());
    // A farm without a sprite of its own leaves the image unchanged.
    if (_image && farm < _layout.sprites.size())
        _image->SetSprite(_layout.sprites[farm]);
    Show();
}

void MoneyPackWidget::Show()
{
    if (_buyButton)
        _buyButton->SetRightText(std::to_string(_count));
    if (_moneyCount)
        _moneyCount->SetText(
            Utils::Utility::ShortNum(FarmPurchases(*Farm(), Session()->User()).ExchangeMoney(_count)));
}

void MoneyPackWidget::ExchangeDiamonds()
{
    Model::GameSession* session = Session();
    if (!session || !Farm())
        return;
    // resource check: diamonds for this pack, hiding the shop while the convertor asks
    const auto result = FarmPurchases(*Farm(), session->User()).ExchangeDiamonds(_count);
    // An exchange that didn't happen must not advance tasks, start the animation or close the
    // shop.
    if (!result.Bought())
        return;
    // One exchange advances two tasks: one by the money gained, the other by the diamonds spent.
    if (auto* tasks = Services() ? Services()->Tasks() : nullptr)
    {
        tasks->TryDoneTask(TaskType::ExchangeDiamonds, 0, Utils::Utility::GetIntMoney(result.money), -1);
        tasks->TryDoneTask(TaskType::SpendDiamonds, 0, result.diamonds, -1);
    }
    if (auto* animation = Services() ? Services()->MoneyAnimation() : nullptr)
        animation->StartAnimation(static_cast<Components::Animations::FlyingType>(session->ActiveFarm()));
    if (_shopWindow)
        _shopWindow->OnCloseWindow();
}

} // namespace Orvelle::UI::Windows::Widgets
