// The breeds of the three farms, indexed by breed (0 is the diamond animal).
#pragma once

#include "game/Model/Definitions/Settings/AnimalSettings.h"

#include <vector>

namespace Orvelle::Model::Definitions::Settings
{

struct AnimalsSettings
{
    std::vector<AnimalSettings> SheepFarm;
    std::vector<AnimalSettings> ChickenFarm;
    std::vector<AnimalSettings> CowFarm;
};

} // namespace Orvelle::Model::Definitions::Settings
