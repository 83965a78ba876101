/*
 * Fills the collectors' house window from the farm's current level and buys the next level with
 * the farm's money. Initialize stores the level and price it displays in _level and _moneyPrice,
 * and ImproveCollector later spends exactly those, so it relies on Initialize having run. The
 * level's state picks the view: a note at the maximum, a priced button when improvable, otherwise
 * a button naming the chapter to wait for.
 */
#include "game/UI/Windows/Field/ImproveCollectorWindow.h"

#include "engine/ui/Text.h"
#include "game/Model/Models/FarmModel.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/UI/Windows/Widgets/ImproveIconWidget.h"
#include "game/Utils/Utility.h"

#include <cstdio>

namespace Orvelle::UI::Windows
{

using Model::Models::LevelState;
using Widgets::ImproveIcons;

std::string ImproveCollectorWindow::General(float value)
{
    char text[32];
    // Whole values lose their fraction: 3 gives "3", 2.5 gives "2.5". From ten million up the form
    // turns to an exponent, 12345678 giving "1.234568e+07", which still fits the buffer.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

void ImproveCollectorWindow::Initialize()
{
    // Farm() is dereferenced further down without a check of its own, so this return must stay
    // ahead of it.
    auto purchases = Purchases();
    if (!purchases)
        return;
    const Model::FarmType farm = FarmType();
    if (_layout.icon)
        _layout.icon->SetIcon(farm == Model::FarmType::Chicken ? ImproveIcons::EggCollector
                              : farm == Model::FarmType::Cow   ? ImproveIcons::MilkCollector
                                                               : ImproveIcons::WoolCollector);
    SetHeader(Localize(farm == Model::FarmType::Chicken ? "eggCollector"
                       : farm == Model::FarmType::Cow   ? "milkCollector"
                                                        : "woolCollector"));
    _level = Farm()->CollectorLevel.Value();
    if (_layout.levelText)
        _layout.levelText->SetText(std::to_string(_level));
    // Collector figures are kept in the chapter records and looked up by level: at level 2 the
    // window compares Chapter(2) with Chapter(3). A null record leaves its texts as they were.
    const auto* current = purchases->Chapter(_level);
    const char* unit = farm == Model::FarmType::Chicken ? "unitChicken"
                       : farm == Model::FarmType::Cow   ? "unitCow"
                                                        : "unitSheep";
    if (_layout.speedText)
        _layout.speedText->SetText(Localize("speed") + ":");
    if (_layout.timeText)
        _layout.timeText->SetText(Localize("duration") + ":");
    if (current)
    {
        if (_layout.speedCurrent)
            _layout.speedCurrent->SetText(General(current->Collector.Speed) + " " + Localize(unit) + "/" +
                                          Localize("seconds"));
        if (_layout.timeCurrent)
            _layout.timeCurrent->SetText(std::to_string(current->Collector.Time) + " " + Localize("minutes"));
    }
    const LevelState state = purchases->CollectorState();
    const bool max = state == LevelState::Max;
    if (_layout.maxLevelNote)
        _layout.maxLevelNote->SetActive(max);
    if (_layout.infoContainer)
        _layout.infoContainer->SetActive(!max);
    // Nothing is left to buy, so the gains are blanked, both buttons stay as the template has them
    // and the price stays 0.
    if (max)
    {
        if (_layout.speedCount)
            _layout.speedCount->SetText("");
        if (_layout.timeCount)
            _layout.timeCount->SetText("");
        return;
    }
    const auto* next = purchases->Chapter(_level + 1);
    if (current && next)
    {
        // Both speeds are cut to whole hundredths before subtracting, which keeps float noise out
        // of the text: from 10 to 10.1 gives 1010 - 1000 = 10, shown as "+0.1", where a plain
        // float difference would print 0.1000004.
        const int speedStep =
            static_cast<int>(next->Collector.Speed * 100) - static_cast<int>(current->Collector.Speed * 100);
        if (_layout.speedCount)
            _layout.speedCount->SetText("+" + General(static_cast<float>(speedStep) / 100.0f));
        if (_layout.timeCount)
            _layout.timeCount->SetText("+" + std::to_string(next->Collector.Time - current->Collector.Time));
    }
    if (state == LevelState::Improvable)
    {
        _moneyPrice = purchases->CollectorPrice();
        if (auto* b = _layout.improveButton)
        {
            b->GetGameObject()->SetActive(true);
            b->SetRightText(Utils::Utility::ShortNum(_moneyPrice));
            b->SetLeftText(Localize("improve"));
            b->SetIconSprite(MoneyIcon(farm));
            MarkShortage(b, false, _moneyPrice);
        }
    }
    else if (auto* b = _layout.lockedButton)
    {
        b->GetGameObject()->SetActive(true);
        // The next chapter is the one that unlocks the level: a farm in part 3 shows chapter 4.
        b->SetRightText(ChapterLock(Farm()->Part.Value() + 1));
        b->SetLeftText(Localize("improve"));
        b->SetIconSprite(Buttons::ButtonIconType::Lock);
    }
}

void ImproveCollectorWindow::ImproveCollector()
{
    if (!BeginAction())
        return;
    const int level = _level;
    // The empty last argument means this purchase has no advertisement route. If RunNow fails,
    // Finish is skipped and the window stays open.
    CheckAndRun(Components::Session::ResourceType::Money, _moneyPrice,
                [this, level]
                {
                    if (RunNow([level](auto& p) { return p.ImproveCollector(level); }))
                        Finish();
                },
                TerritoryAction::None, {});
}

} // namespace Orvelle::UI::Windows
