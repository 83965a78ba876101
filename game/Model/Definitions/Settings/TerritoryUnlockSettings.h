// When a grid cell can be bought or used, and the kind it is meant to become.
#pragma once

#include "game/Model/Data/TerritoriesType.h"
#include "game/Model/Data/TerritoryPosition.h"

namespace Orvelle::Model::Definitions::Settings
{

struct TerritoryUnlockSettings
{
    Data::TerritoryPosition Position;
    int PartUnlock = 0;
    Data::TerritoriesType Type = Data::TerritoriesType::Closed;
};

} // namespace Orvelle::Model::Definitions::Settings
