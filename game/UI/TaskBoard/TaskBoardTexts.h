// The texts and award picture of a task, shared by the board and its cards: the title with "$1" standing for
// the target count and "$2" for the qualifier, the progress "performed 1 / 3", the short award amount.
#pragma once

#include "game/Model/Definitions/Tasks/Task.h"
#include "game/Model/FarmType.h"

#include <string>

namespace Orvelle::UI::TaskBoard
{

class TaskBoardTexts
{
public:
    // Index of the diamond picture among the award pictures (0 to 2 are the farms' coins).
    static constexpr int DiamondIcon = 3;

    static std::string Title(const Model::Definitions::Tasks::Task& task);
    // The board counts to at least 1 so that "0 / 0" never shows; a card shows the target as it is.
    static std::string Progress(const Model::Definitions::Tasks::Task& task, bool board);
    static std::string Award(const Model::Definitions::Tasks::Task& task);
    static int AwardIcon(const Model::Definitions::Tasks::Task& task, Model::FarmType farm);
};

} // namespace Orvelle::UI::TaskBoard
