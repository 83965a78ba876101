/*
 * Gives a bought cell its use. Initialize shows the button for the planned use and stores both
 * prices; the three public setters all lead to Set, which picks the currency and sends the
 * purchase through the resource check. Two routes end in the same SetTerritory call, one paid by
 * price and one by advertisement.
 */
#include "game/UI/Windows/Field/SetTerritoryWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Model/Models/FarmModel.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/Utils/Utility.h"

namespace Orvelle::UI::Windows
{

using Model::Data::TerritoriesType;
using Model::Models::Payment;

// Must be called before Initialize, which labels and shows these buttons. Missing ones are skipped
// there.
void SetTerritoryWindow::SetButtons(const Layout& layout)
{
    _pastureButton = layout.pastureButton;
    _waterButton = layout.waterButton;
    _repositoryButton = layout.repositoryButton;
    _closeButton = layout.closeButton;
}

void SetTerritoryWindow::Initialize()
{
    SetHeader(Localize("boughtLand"));
    _data = SelectedTerritory();
    auto purchases = Purchases();
    if (!_data || !purchases)
        return;
    // A plan for water, for example, leaves just the water button on. With any other plan the
    // three buttons keep the visibility they had.
    const TerritoriesType planned = purchases->PlannedUse(*_data);
    if (planned == TerritoriesType::Grass || planned == TerritoriesType::Water ||
        planned == TerritoriesType::Repository)
    {
        if (auto* b = _pastureButton.Get())
            b->GetGameObject()->SetActive(planned == TerritoriesType::Grass);
        if (auto* b = _waterButton.Get())
            b->GetGameObject()->SetActive(planned == TerritoriesType::Water);
        if (auto* b = _repositoryButton.Get())
            b->GetGameObject()->SetActive(planned == TerritoriesType::Repository);
    }
    _moneyPrice = purchases->SetMoneyPrice();
    _diamondsPrice = purchases->SetDiamondPrice();

    struct Entry
    {
        Buttons::MeshProButton* button;
        const char* key;
        bool diamonds;
    };
    // The last field says whether the use costs diamonds. It must agree with the choice of
    // currency in Set, or a button would show one currency and charge another.
    const Entry entries[] = {{_pastureButton.Get(), "sowPasture", false},
                             {_waterButton.Get(), "installWater", false},
                             {_repositoryButton.Get(), "buildRepository", true}};
    for (const Entry& entry : entries)
    {
        if (!entry.button)
            continue;
        // A free set-up gets a single centred label, with no price, icon or shortage sign.
        if (purchases->FreeSetUp())
        {
            entry.button->SetCenterText(Localize(entry.key));
            continue;
        }
        entry.button->SetLeftText(Localize(entry.key));
        entry.button->SetRightText(entry.diamonds
                                       ? Utils::Utility::ShortNum(static_cast<uint64_t>(_diamondsPrice))
                                       : Utils::Utility::ShortNum(_moneyPrice));
        entry.button->SetIconSprite(entry.diamonds ? Buttons::ButtonIconType::Diamond
                                                   : MoneyIcon(FarmType()));
        MarkShortage(entry.button, entry.diamonds,
                     entry.diamonds ? static_cast<uint64_t>(_diamondsPrice) : _moneyPrice);
    }
    // Without a farm the close button is hidden too, the same as during the tutorial.
    if (auto* close = _closeButton.Get())
        close->GetGameObject()->SetActive(Farm() && Farm()->TutorialCompleted());
    // Stacking counts shown buttons, so it comes after their visibility is settled; a single one
    // sits at the column's middle.
    StackShown({_pastureButton.Get(), _waterButton.Get(), _repositoryButton.Get()}, _column);
}

void SetTerritoryWindow::Set(TerritoriesType use)
{
    if (!BeginAction() || !_data)
        return;
    auto data = _data;
    // This route uses the window, marking it through RunNow and closing it on success. The shared
    // pointer to the cell is copied so the purchase does not depend on _data.
    auto success = [this, data, use]
    {
        if (RunNow([data, use](auto& p) { return p.SetTerritory(*data, use, Payment::Price); }))
            Finish();
    };
    const bool diamonds = use == TerritoriesType::Repository;
    // The advertisement route is built with Deferred and captures just the cell and the use, not
    // this, because the reward can arrive after the window is gone.
    CheckAndRun(diamonds ? Components::Session::ResourceType::Diamond
                         : Components::Session::ResourceType::Money,
                diamonds ? static_cast<uint64_t>(_diamondsPrice) : _moneyPrice, success, TerritoryAction::Set,
                Deferred(GetGameObject()->GetWorld(), [data, use](auto& p)
                         { return p.SetTerritory(*data, use, Payment::Advertisement); }));
}

} // namespace Orvelle::UI::Windows
