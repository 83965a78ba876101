// One row of a farm's chapter table: row n - 1 serves chapter n, territory level n and collector level n.
#pragma once

#include "game/Model/Definitions/Settings/CollectorSettings.h"
#include "game/Model/Definitions/Settings/TerritorySettings.h"

namespace Orvelle::Model::Definitions::Settings
{

struct FarmPartSettings
{
    CollectorSettings Collector;
    TerritorySettings Territory;
    int Exchange = 0; // farm money paid for one diamond at this chapter
};

} // namespace Orvelle::Model::Definitions::Settings
