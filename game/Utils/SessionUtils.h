// Lookups of a farm's definitions and of its task count across chapters. The session root's forms
// (active farm) build on these.
#pragma once

#include "game/Model/Definitions/Settings/AnimalSettings.h"
#include "game/Model/Definitions/Settings/FarmPartSettings.h"
#include "game/Model/FarmType.h"

#include <vector>

namespace Orvelle::Model::Models
{
class FarmModel;
}

namespace Orvelle::Utils
{

class SessionUtils
{
public:
    // The farm's chapter rows; nullptr for a value outside the three farms.
    static const std::vector<Model::Definitions::Settings::FarmPartSettings>*
    GetFarmPartsSettings(Model::FarmType farm);
    // The farm's settings of breed type; nullptr for another farm value or a breed without settings.
    static const Model::Definitions::Settings::AnimalSettings* GetAnimalSettings(Model::FarmType farm,
                                                                                 int type);
    // The tasks of every chapter before the farm's current one, plus the current chapter's tasks that are
    // done and paid out.
    static int DoneTasksCount(const Model::Models::FarmModel& farm);
};

} // namespace Orvelle::Utils
