/*
 * Shows the fair's level and buys the next one with the farm's money. Initialize stores the level
 * and price, and ImproveFarmFair hands both to the purchase, so what is bought matches what was
 * shown. At the maximum level neither button is turned on.
 */
#include "game/UI/Windows/Field/MergingWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Model/Models/FarmModel.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/Utils/Utility.h"

namespace Orvelle::UI::Windows
{

using Model::Models::LevelState;

void MergingWindow::Initialize()
{
    // Set before the purchases are checked, so the window has its title even when there is no farm
    // to show.
    SetHeader(Localize("fair"));
    auto purchases = Purchases();
    if (!purchases)
        return;
    _fair = Farm()->Fair.Value();
    if (_layout.levelText)
        _layout.levelText->SetText(std::to_string(_fair));
    const LevelState state = purchases->FairState();
    if (_layout.noteText)
    {
        const char* note = FarmType() == Model::FarmType::Chicken ? "improveChickenFair"
                           : FarmType() == Model::FarmType::Cow   ? "improveCowFair"
                                                                  : "improveSheepFair";
        _layout.noteText->SetText(Localize(state == LevelState::Max ? "maxFairLevel" : note));
    }
    if (state == LevelState::Max)
        return;
    // Read ahead of the branch, so MoneyPrice() also answers for a level that is still locked.
    _moneyPrice = purchases->FairPrice();
    if (state == LevelState::Improvable)
    {
        if (auto* b = _layout.improveButton)
        {
            b->GetGameObject()->SetActive(true);
            b->SetRightText(Utils::Utility::ShortNum(_moneyPrice));
            b->SetLeftText(Localize("improve"));
            b->SetIconSprite(MoneyIcon(FarmType()));
            MarkShortage(b, false, _moneyPrice);
        }
    }
    else if (auto* b = _layout.lockedButton)
    {
        b->GetGameObject()->SetActive(true);
        // The chapter comes from the purchases and not from the farm's part plus one, as the fair
        // follows its own cap.
        b->SetRightText(ChapterLock(purchases->FairUnlockPart()));
        // Any "$1" in the text becomes the level being waited for: a fair at 2 shows 3. A text
        // without the mark is unchanged.
        b->SetLeftText(ReplaceLevel(Localize("improve"), _fair + 1));
        b->SetIconSprite(Buttons::ButtonIconType::Lock);
    }
}

void MergingWindow::ImproveFarmFair()
{
    if (!BeginAction())
        return;
    const int fair = _fair;
    CheckAndRun(Components::Session::ResourceType::Money, _moneyPrice,
                [this, fair]
                {
                    // The level is passed by value from the time the window was filled; a refused
                    // purchase leaves the window open.
                    if (RunNow([fair](auto& p) { return p.ImproveFair(fair); }))
                        Finish();
                },
                TerritoryAction::None, {});
}

} // namespace Orvelle::UI::Windows
