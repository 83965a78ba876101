/*
 * Offers a repository's content for sale in two ways that share the cell held in _data. The plain
 * sale runs at once through RunNow, while the multiplied one is prepared as a deferred action and
 * runs when the rewarded advertisement calls back, by which time the window may be gone.
 */
#include "game/UI/Windows/Field/MultiplyWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Components/Session/Services/AdsUtils.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/UI/Windows/ModalController.h"
#include "game/Utils/Utility.h"

namespace Orvelle::UI::Windows
{

using Components::Session::AdsUtils;
using Model::Models::FieldPurchases;

namespace
{

const char* SellKey(Model::FarmType farm)
{
    return farm == Model::FarmType::Chicken ? "sellEggs"
           : farm == Model::FarmType::Cow   ? "sellMilk"
                                            : "sellWool";
}

} // namespace

void MultiplyWindow::Initialize()
{
    SetHeader(Localize("multiplyTitle"));
    if (_layout.backArrow)
        _layout.backArrow->GetGameObject()->SetActive(Controller() && Controller()->HasPreviousWindow());
    _data = SelectedTerritory();
    const auto farm = FarmType();
    // The farm's enum value is the index into icons, so the layout must list the sprites in that
    // order; the size check covers a short list.
    const auto index = static_cast<size_t>(farm);
    if (_layout.icon && index < _layout.icons.size())
        _layout.icon->SetSprite(_layout.icons[index]);
    // A negative amount is raised to 0 before the cast, since -1 as uint64_t would become an
    // enormous price. No selected cell also counts as 0.
    const uint64_t money = _data ? static_cast<uint64_t>(std::max(_data->Money.Value(), 0)) : 0;
    // The large figure is the multiplied value and the sell button carries the plain one: with a
    // multiplier of 3, content worth 200 shows 600 here and 200 there.
    if (_layout.count)
        _layout.count->SetText(Utils::Utility::ShortNum(money * FieldPurchases::MultipliedSale));
    if (_layout.sellButton)
    {
        _layout.sellButton->SetIconSprite(MoneyIcon(farm));
        _layout.sellButton->SetRightText(Utils::Utility::ShortNum(money));
        _layout.sellButton->SetLeftText(Localize(SellKey(farm)));
    }
    if (_layout.adButton)
    {
        _layout.adButton->SetCenterText(Localize("multiplyAd"));
        _layout.adButton->GetGameObject()->SetActive(AdsUtils::ReadyAd);
    }
    // Has to follow the SetActive call above, because hidden buttons take no place in the column.
    StackShown({_layout.adButton, _layout.sellButton}, _column);
}

void MultiplyWindow::SellButton()
{
    if (!BeginAction() || !_data)
        return;
    auto data = _data;
    // A sale costs nothing, so it skips the resource check. The cell is passed a second time as
    // the place the coins fly from.
    if (RunNow([data](auto& p) { return p.SellRepository(*data); }, data))
        Finish();
}

void MultiplyWindow::OnClickButton()
{
    if (!BeginAction() || !_data)
        return;
    Engine::World& world = GetGameObject()->GetWorld();
    auto data = _data;
    auto sale = Deferred(
        world, [data](auto& p) { return p.SellRepository(*data, FieldPurchases::MultipliedSale); }, data);
    Engine::Ref<Engine::GameObject> self(GetGameObject());
    // The sale holds the cell but no window, so the reward is paid even if the window has closed.
    // Members are touched only after self is tested; MarkActed is needed because a deferred
    // action, unlike RunNow, does not mark the window.
    AdsUtils::ShowRewarded("ad_rewarded_soft_multiply", "take_ad_multiply",
                           [sale, self, this]
                           {
                               sale();
                               if (self)
                               {
                                   MarkActed();
                                   Finish();
                               }
                           });
}

} // namespace Orvelle::UI::Windows
