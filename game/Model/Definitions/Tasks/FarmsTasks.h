// The chapters' tasks of each farm: element n - 1 serves chapter n.
#pragma once

#include "game/Model/Definitions/Tasks/PartTask.h"

#include <vector>

namespace Orvelle::Model::Definitions::Tasks
{

struct FarmsTasks
{
    std::vector<PartTask> SheepTasks;
    std::vector<PartTask> ChickenTasks;
    std::vector<PartTask> CowTasks;
};

} // namespace Orvelle::Model::Definitions::Tasks
