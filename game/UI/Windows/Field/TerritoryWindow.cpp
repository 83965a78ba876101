/*
 * Shows one pasture, pond or repository and buys its next level. The cell's type drives nearly
 * everything in Initialize: header, picture, panel or note, and the currency, which is diamonds
 * for a repository and the farm's money otherwise. The cell, level and prices stored there are
 * what ImproveTerritory uses later. ChangeTerritory passes the same cell on to another window.
 */
#include "game/UI/Windows/Field/TerritoryWindow.h"

#include "engine/ui/Text.h"
#include "game/Model/Models/FarmModel.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/UI/Windows/ModalController.h"
#include "game/UI/Windows/Widgets/ImproveIconWidget.h"
#include "game/Utils/Utility.h"

namespace Orvelle::UI::Windows
{

using Model::Data::TerritoriesType;
using Model::Models::LevelState;
using Model::Models::Payment;
using Widgets::ImproveIcons;

void TerritoryWindow::SetParts(const Layout& layout)
{
    _layout = layout;
}

void TerritoryWindow::Initialize()
{
    _data = SelectedTerritory();
    auto purchases = Purchases();
    if (!_data || !purchases)
        return;
    const TerritoriesType type = _data->Type();
    _level = _data->Level.Value();
    const bool repository = type == TerritoriesType::Repository;
    const char* header = type == TerritoriesType::Grass   ? "pasture"
                         : type == TerritoriesType::Water ? "water"
                         : repository                     ? "repository"
                                                          : nullptr;
    // "$1" in the header text is replaced by the cell's level. A type outside the three gets an
    // empty header instead of a lookup with a null key.
    SetHeader(header ? ReplaceLevel(Localize(header), _level) : std::string());
    if (_layout.icon)
    {
        // Grass is the fallback picture; for a repository it is replaced by the one for the farm's
        // product.
        ImproveIcons icon = type == TerritoriesType::Water ? ImproveIcons::Water : ImproveIcons::Grass;
        if (repository)
            icon = FarmType() == Model::FarmType::Chicken ? ImproveIcons::EggRepository
                   : FarmType() == Model::FarmType::Cow   ? ImproveIcons::MilkRepository
                                                          : ImproveIcons::WoolRepository;
        _layout.icon->SetIcon(icon);
    }
    // The panel and the description both start hidden in the template, so turning on one of them
    // is enough.
    if (repository)
    {
        if (_layout.repositoryWidget)
            _layout.repositoryWidget->SetActive(true);
    }
    else
    {
        if (_layout.textInfoGo)
            _layout.textInfoGo->SetActive(true);
        if (_layout.textNote)
            _layout.textNote->SetText(
                Localize(type == TerritoriesType::Water ? "descriptionWater" : "descriptionGrass"));
    }
    if (_layout.changeButton)
        _layout.changeButton->SetCenterText(Localize(type == TerritoriesType::Grass ? "exchangePastureBtn"
                                                     : type == TerritoriesType::Water
                                                         ? "exchangeWaterBtn"
                                                         : "exchangeRepositoryBtn"));
    if (_layout.levelText)
        _layout.levelText->SetText(std::to_string(_level));

    const LevelState state = purchases->ImproveState(*_data);
    // The header, level and change button are already filled by now, so a cell at the maximum can
    // still change its use. Both prices stay 0 and neither level button appears.
    if (state == LevelState::Max)
        return;
    if (state == LevelState::Improvable)
    {
        // Both prices are read although the button shows one, since DiamondsPrice() and
        // MoneyPrice() expose them to the repository panel.
        _diamondsPrice = purchases->ImproveDiamondPrice(*_data);
        _moneyPrice = purchases->ImproveMoneyPrice(*_data);
        if (auto* b = _layout.improveButton)
        {
            b->GetGameObject()->SetActive(true);
            b->SetRightText(repository ? Utils::Utility::ShortNum(static_cast<uint64_t>(_diamondsPrice))
                                       : Utils::Utility::ShortNum(_moneyPrice));
            b->SetLeftText(Localize("improve"));
            b->SetIconSprite(repository ? Buttons::ButtonIconType::Diamond : MoneyIcon(FarmType()));
            // The flag and the amount must name the same currency as the text and icon above,
            // otherwise the sign would compare the price with the wrong balance.
            MarkShortage(b, repository, repository ? static_cast<uint64_t>(_diamondsPrice) : _moneyPrice);
        }
    }
    else if (auto* b = _layout.lockedButton)
    {
        b->GetGameObject()->SetActive(true);
        // The farm's next chapter allows the level: in part 1 the button names chapter 2.
        b->SetRightText(ChapterLock(Farm()->Part.Value() + 1));
        b->SetLeftText(Localize("improve"));
        b->SetIconSprite(Buttons::ButtonIconType::Lock);
    }
}

void TerritoryWindow::ImproveTerritory()
{
    if (!BeginAction() || !_data)
        return;
    auto data = _data;
    // The level the player saw is copied, so both the paid and the advertisement purchase ask for
    // the step from that level, whatever happens to the window afterwards.
    const int level = _level;
    auto success = [this, data, level]
    {
        if (RunNow([data, level](auto& p) { return p.ImproveTerritory(*data, level, Payment::Price); }))
            Finish();
    };
    const bool repository = data->Type() == TerritoriesType::Repository;
    // If the price can be paid, success runs at once and closes the window when the purchase goes
    // through. The deferred action is the alternative and holds the cell and level without the
    // window.
    CheckAndRun(
        repository ? Components::Session::ResourceType::Diamond : Components::Session::ResourceType::Money,
        repository ? static_cast<uint64_t>(_diamondsPrice) : _moneyPrice, success, TerritoryAction::Improve,
        Deferred(GetGameObject()->GetWorld(), [data, level](auto& p)
                 { return p.ImproveTerritory(*data, level, Payment::Advertisement); }));
}

void TerritoryWindow::ChangeTerritory()
{
    // BeginAction is not called, so going to the other window does not use up this window's one
    // action. The cell travels as the argument.
    if (auto* controller = Controller())
        controller->OpenModal(Modals::ChangeTerritoryWindow, _data);
}

} // namespace Orvelle::UI::Windows
