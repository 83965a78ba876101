// The game definitions: every tuning number of the game in one read-only data set, loaded once by name on
// first use (data/DefsFacade.json) and shared by everything. Lookups are by farm, chapter, level and breed.
//
// Where the file is found: ORVELLE_DEFS (a file), else ORVELLE_ASSETS_DIR/DefsFacade.json, else the data
// folder of the source tree. A missing or damaged file is a DefsError naming the file and the member; the
// game cannot start without its definitions.
#pragma once

#include "game/Model/Definitions/DefsError.h"
#include "game/Model/Definitions/Settings/AnimalsSettings.h"
#include "game/Model/Definitions/Settings/BasicTerritories.h"
#include "game/Model/Definitions/Settings/GeneralSettings.h"
#include "game/Model/Definitions/Settings/PackagesSettings.h"
#include "game/Model/Definitions/Settings/PartSettings.h"
#include "game/Model/Definitions/Settings/UnlockTerritoriesSettings.h"
#include "game/Model/Definitions/Tasks/FarmsTasks.h"
#include "game/Model/FarmType.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvelle::Model::Definitions
{

class DefsFacade
{
public:
    // The loaded definitions; the first call loads them (and throws DefsError when it cannot).
    static const DefsFacade& I();
    // Installs definitions (tests, tools); nullptr makes the next I() load the file again.
    static void SetInstance(std::unique_ptr<DefsFacade> instance);
    // How many times I() has read the file in this process.
    static int LoadCount();
    // The file I() reads.
    static std::filesystem::path DefaultPath();

    // Parse a data set. Missing members (or null) keep their defaults and unknown members are ignored; a
    // wrong type, a number out of range or an unknown enumeration number is a DefsError that names the
    // member ("PartsSettings.SheepFarm[3].Collector.Speed").
    static std::unique_ptr<DefsFacade> LoadFromFile(const std::filesystem::path& path);
    static std::unique_ptr<DefsFacade> LoadFromText(std::string_view text,
                                                    const std::string& origin = "text");

    const Settings::PartSettings& PartsSettings() const { return _partsSettings; }
    const Tasks::FarmsTasks& Tasks() const { return _tasks; }
    const Settings::PackagesSettings& PackagesSettings() const { return _packagesSettings; }
    const Settings::GeneralSettings& GeneralSettings() const { return _generalSettings; }
    const Settings::AnimalsSettings& AnimalsSettings() const { return _animalsSettings; }
    const Settings::UnlockTerritoriesSettings& UnlockTerritoriesSettings() const
    {
        return _unlockTerritoriesSettings;
    }
    const Settings::BasicTerritories& BasicTerritories() const { return _basicTerritories; }

    // Per-farm views; an empty list for a value outside the three farms.
    const std::vector<Settings::FarmPartSettings>& FarmParts(FarmType farm) const;
    const std::vector<Settings::AnimalSettings>& FarmAnimals(FarmType farm) const;
    const std::vector<Settings::TerritoryUnlockSettings>& FarmUnlocks(FarmType farm) const;
    const std::vector<std::shared_ptr<const Data::TerritoryData>>& FarmBasicTerritories(FarmType farm) const;
    const std::vector<Tasks::PartTask>& FarmTasks(FarmType farm) const;

    // Row n - 1 of the farm's chapter table, or nullptr when the table has no such row.
    const Settings::FarmPartSettings* PartRow(FarmType farm, int level) const;
    // The breed's settings, or nullptr.
    const Settings::AnimalSettings* Animal(FarmType farm, int breed) const;

private:
    friend struct DefsLoader;

    Settings::PartSettings _partsSettings;
    Tasks::FarmsTasks _tasks;
    Settings::PackagesSettings _packagesSettings;
    Settings::GeneralSettings _generalSettings;
    Settings::AnimalsSettings _animalsSettings;
    Settings::UnlockTerritoriesSettings _unlockTerritoriesSettings;
    Settings::BasicTerritories _basicTerritories;
};

} // namespace Orvelle::Model::Definitions
