// The tasks of one chapter.
#pragma once

#include "game/Model/Definitions/Tasks/Task.h"

#include <vector>

namespace Orvelle::Model::Definitions::Tasks
{

struct PartTask
{
    std::vector<Task> Tasks;
};

} // namespace Orvelle::Model::Definitions::Tasks
