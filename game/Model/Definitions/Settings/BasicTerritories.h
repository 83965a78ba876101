// The starting grid of each farm, in order. Farms copy these cells before changing them.
#pragma once

#include "game/Model/Data/TerritoryData.h"

#include <memory>
#include <vector>

namespace Orvelle::Model::Definitions::Settings
{

struct BasicTerritories
{
    std::vector<std::shared_ptr<const Data::TerritoryData>> SheepFarm;
    std::vector<std::shared_ptr<const Data::TerritoryData>> ChickenFarm;
    std::vector<std::shared_ptr<const Data::TerritoryData>> CowFarm;
};

} // namespace Orvelle::Model::Definitions::Settings
