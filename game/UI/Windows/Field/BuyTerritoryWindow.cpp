/*
 * Offers the selected territory for money, or names the chapter it still waits for. Initialize
 * reads the cell once and keeps it with its price. BuyTerritory works from those kept values, so
 * it depends on Initialize having run, and leaves the balance check, the purchase and the closing
 * to the base window.
 */
#include "game/UI/Windows/Field/BuyTerritoryWindow.h"

#include "engine/core/GameObject.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/Utils/Utility.h"

namespace Orvelle::UI::Windows
{

using Model::Models::Payment;

void BuyTerritoryWindow::SetButtons(const Layout& layout)
{
    _buyButton = layout.buyButton;
    _lockedButton = layout.lockedButton;
}

void BuyTerritoryWindow::Initialize()
{
    SetHeader(Localize("buyTerritory"));
    _data = SelectedTerritory();
    auto purchases = Purchases();
    if (!_data || !purchases)
        return;
    // The chapter is kept for both outcomes, while _moneyPrice stays 0 for a cell that is still
    // locked.
    _partUnlock = purchases->UnlockPart(*_data);
    if (purchases->Unlocked(*_data))
    {
        _moneyPrice = purchases->BuyPrice();
        if (auto* button = _buyButton.Get())
        {
            button->GetGameObject()->SetActive(true);
            button->SetRightText(Utils::Utility::ShortNum(_moneyPrice));
            button->SetLeftText(Localize("buyTerritory"));
            button->SetIconSprite(MoneyIcon(FarmType()));
            MarkShortage(button, false, _moneyPrice);
        }
    }
    else if (auto* button = _lockedButton.Get())
    {
        button->GetGameObject()->SetActive(true);
        button->SetRightText(ChapterLock(_partUnlock));
        button->SetLeftText(Localize("buyTerritory"));
        button->SetIconSprite(Buttons::ButtonIconType::Lock);
    }
}

void BuyTerritoryWindow::BuyTerritory()
{
    if (!BeginAction() || !_data)
        return;
    // Both routes hold their own shared pointer to the cell. The advertisement route also takes
    // the world and not this window, so it can run after the window has closed.
    auto data = _data;
    auto success = [this, data]
    {
        if (RunNow([data](auto& p) { return p.BuyTerritory(*data, Payment::Price); }))
            Finish();
    };
    CheckAndRun(Components::Session::ResourceType::Money, _moneyPrice, success, TerritoryAction::Buy,
                Deferred(GetGameObject()->GetWorld(),
                         [data](auto& p) { return p.BuyTerritory(*data, Payment::Advertisement); }));
}

} // namespace Orvelle::UI::Windows
