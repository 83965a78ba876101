/*
 * Answers questions about one farm from the shared definitions, screening the farm value first for
 * chapter and breed lookups. The task count adds whole earlier chapters to the farm's own count
 * for the current one.
 */
#include "game/Utils/SessionUtils.h"

#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Models/FarmModel.h"

#include <algorithm>

namespace Orvelle::Utils
{

using Model::FarmType;

namespace
{

bool IsFarm(FarmType farm)
{
    return farm == FarmType::Sheep || farm == FarmType::Chicken || farm == FarmType::Cow;
}

} // namespace

const std::vector<Model::Definitions::Settings::FarmPartSettings>*
SessionUtils::GetFarmPartsSettings(FarmType farm)
{
    return IsFarm(farm) ? &Model::Definitions::DefsFacade::I().FarmParts(farm) : nullptr;
}

const Model::Definitions::Settings::AnimalSettings* SessionUtils::GetAnimalSettings(FarmType farm, int type)
{
    return IsFarm(farm) ? Model::Definitions::DefsFacade::I().Animal(farm, type) : nullptr;
}

int SessionUtils::DoneTasksCount(const Model::Models::FarmModel& farm)
{
    const auto& chapters = Model::Definitions::DefsFacade::I().FarmTasks(farm.Type);
    // Part counts from 1, so part 3 takes chapters 0 and 1. Clamping at 0 before the cast keeps a
    // part of 0 from wrapping to a huge size_t.
    const size_t before = std::min(chapters.size(), static_cast<size_t>(std::max(farm.Part.Value() - 1, 0)));
    size_t count = 0;
    for (size_t i = 0; i < before; ++i)
        count += chapters[i].Tasks.size();
    return static_cast<int>(count) + farm.DonePartTaskCount();
}

} // namespace Orvelle::Utils
