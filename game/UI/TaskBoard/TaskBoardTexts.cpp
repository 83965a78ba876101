/*
 * Turns a task's fields into display texts through the localization table, keeping no state
 * between calls.
 */
#include "game/UI/TaskBoard/TaskBoardTexts.h"

#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/Utils/Utility.h"

#include <algorithm>

namespace Orvelle::UI::TaskBoard
{

using Model::Definitions::Localization::LocalizationManager;
using Model::Definitions::Tasks::AwardType;
using Model::Definitions::Tasks::Task;

namespace
{

void ReplaceAll(std::string& text, const std::string& marker, const std::string& value)
{
    // The search goes on behind the inserted value, so a value that holds the marker can't loop
    // forever.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
}

} // namespace

std::string TaskBoardTexts::Title(const Task& task)
{
    std::string text = LocalizationManager::I().Localize(task.Locale);
    ReplaceAll(text, "$1", std::to_string(task.Count));
    ReplaceAll(text, "$2", std::to_string(task.State));
    return text;
}

std::string TaskBoardTexts::Progress(const Task& task, bool board)
{
    // With no progress, a Count of 0 reads "0 / 1" on the board and "0 / 0" on a card.
    const int target = board ? std::max(1, task.Count) : task.Count;
    return LocalizationManager::I().Localize("performed") + " " + std::to_string(task.Progress) + " / " +
           std::to_string(target);
}

std::string TaskBoardTexts::Award(const Task& task)
{
    // Clamped before the cast, as -1 would turn into a huge unsigned number.
    return Utils::Utility::ShortNum(static_cast<uint64_t>(std::max(task.Award, 0)));
}

int TaskBoardTexts::AwardIcon(const Task& task, Model::FarmType farm)
{
    // The farm's enum value is itself the index, so its order must match the coin pictures.
    return task.AwardType == AwardType::Diamonds ? DiamondIcon : static_cast<int>(farm);
}

} // namespace Orvelle::UI::TaskBoard
