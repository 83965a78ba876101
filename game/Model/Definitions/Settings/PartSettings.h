// The chapter tables of the three farms; a table's length is that farm's number of chapters.
#pragma once

#include "game/Model/Definitions/Settings/FarmPartSettings.h"

#include <vector>

namespace Orvelle::Model::Definitions::Settings
{

struct PartSettings
{
    std::vector<FarmPartSettings> SheepFarm;
    std::vector<FarmPartSettings> ChickenFarm;
    std::vector<FarmPartSettings> CowFarm;
};

} // namespace Orvelle::Model::Definitions::Settings
