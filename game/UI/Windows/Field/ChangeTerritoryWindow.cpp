/*
 * Offers to turn the selected cell into one of three uses and carries out the chosen change.
 * Initialize prices the buttons, shows those the purchase rules permit and stacks them. The public
 * setters all lead to Set, which checks the resource, changes the model, redraws the cell and then
 * closes the window.
 */
#include "game/UI/Windows/Field/ChangeTerritoryWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Components/Territories/TerritorySpawner.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/UI/Windows/Field/FieldWindowContext.h"
#include "game/UI/Windows/ModalController.h"
#include "game/Utils/Utility.h"

namespace Orvelle::UI::Windows
{

using Model::Data::TerritoriesType;

void ChangeTerritoryWindow::SetButtons(const Layout& layout)
{
    _layout = layout;
}

void ChangeTerritoryWindow::Initialize()
{
    // The arrow shows only when there is an earlier window to go back to; without a controller it
    // is hidden.
    if (_layout.backArrow)
        _layout.backArrow->GetGameObject()->SetActive(Controller() && Controller()->HasPreviousWindow());
    SetHeader(Localize("boughtLand"));
    _data = SelectedTerritory();
    auto purchases = Purchases();
    if (!_data || !purchases)
        return;
    _moneyPrice = purchases->ChangeMoneyPrice();
    _diamondsPrice = purchases->ChangeDiamondPrice();
    struct Entry
    {
        Buttons::MeshProButton* button;
        const char* key;
        TerritoriesType use;
    };
    const Entry entries[] = {{_layout.pastureButton, "exchangeGrass", TerritoriesType::Grass},
                             {_layout.waterButton, "exchangeWater", TerritoriesType::Water},
                             {_layout.repositoryButton, "exchangeRepository", TerritoriesType::Repository}};
    for (const Entry& entry : entries)
    {
        if (!entry.button)
            continue;
        // A repository costs diamonds and the other two cost the farm's money. Set repeats this
        // choice when charging, so the two places must agree.
        const bool diamonds = entry.use == TerritoriesType::Repository;
        entry.button->SetLeftText(Localize(entry.key));
        entry.button->SetRightText(diamonds ? std::to_string(_diamondsPrice)
                                            : Utils::Utility::ShortNum(_moneyPrice));
        entry.button->SetIconSprite(diamonds ? Buttons::ButtonIconType::Diamond : MoneyIcon(FarmType()));
        MarkShortage(entry.button, diamonds, diamonds ? static_cast<uint64_t>(_diamondsPrice) : _moneyPrice);
        // Visibility has to be settled for every button before StackShown, which gives places only
        // to active ones.
        entry.button->GetGameObject()->SetActive(Model::Models::FieldPurchases::CanChange(*_data, entry.use));
    }
    StackShown({_layout.pastureButton, _layout.waterButton, _layout.repositoryButton}, _column);
}

void ChangeTerritoryWindow::Set(TerritoriesType use)
{
    if (!BeginAction() || !_data)
        return;
    auto data = _data;
    auto success = [this, data, use]
    {
        // The cell is passed a second time as the starting point for flying coins, in case the
        // change earns money. A refused change leaves the window open and the field untouched.
        if (!RunNow([data, use](auto& p) { return p.ChangeTerritory(*data, use); }, data))
            return;
        // The spawner redraws from the cell's data, so this has to follow the model change.
        if (auto* spawner = Context().territories.Get())
            spawner->UpdateTerritory(data);
        Finish();
    };
    const bool diamonds = use == TerritoriesType::Repository;
    CheckAndRun(
        diamonds ? Components::Session::ResourceType::Diamond : Components::Session::ResourceType::Money,
        diamonds ? static_cast<uint64_t>(_diamondsPrice) : _moneyPrice, success, TerritoryAction::None, {});
}

} // namespace Orvelle::UI::Windows
