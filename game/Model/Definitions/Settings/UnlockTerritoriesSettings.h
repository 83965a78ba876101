// The unlock settings of the three farms' cells, searched by position.
#pragma once

#include "game/Model/Definitions/Settings/TerritoryUnlockSettings.h"

#include <vector>

namespace Orvelle::Model::Definitions::Settings
{

struct UnlockTerritoriesSettings
{
    std::vector<TerritoryUnlockSettings> SheepFarm;
    std::vector<TerritoryUnlockSettings> ChickenFarm;
    std::vector<TerritoryUnlockSettings> CowFarm;

    // The entry of that cell on that list, or nullptr.
    static const TerritoryUnlockSettings* Find(const std::vector<TerritoryUnlockSettings>& list,
                                               Data::TerritoryPosition position)
    {
        for (const auto& entry : list)
            if (entry.Position == position)
                return &entry;
        return nullptr;
    }
};

} // namespace Orvelle::Model::Definitions::Settings
