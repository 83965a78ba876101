// Small definitions and farms for the economy tests: every number a test depends on is set in the test.
#pragma once

#include "game/Model/Data/AnimalData.h"
#include "game/Model/Data/TerritoryData.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Models/FarmModel.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace Orvelle::Tests
{

// Filled by position, so the order of the fields matters: {10, 20, 0, 0} is price 10 and growth
// 20. A breed's index in the list is the number that AddAnimal takes.
struct Breed
{
    int price = 0;
    // Added to the animal's gauge per second; 1000 on the gauge make one unit, so growth 20 gives
    // a unit every 50 seconds.
    int growth = 0;
    int eating = 0;
    int drinking = 0;
};

// One chapter row and a few breeds, the same for all three farms unless a test edits the JSON.
struct EconomyDefs
{
    float speed = 1.0f;
    int regeneration = 10;
    int maxRepository = 40;
    int collectorTime = 5;
    // Percentage of the growth that remains while an animal lacks what it needs: growth 25 at 10
    // percent is 2.5 before rounding.
    int badPercent = 10;
    // Breed 0 is the diamond breed in the tests; ordinary animals start at 1.
    std::vector<Breed> breeds{{0, 50, 0, 0}, {10, 20, 0, 0}, {3, 25, 0, 0}};
    int rows = 5;

    // Builds a fresh document from the current fields on each call, so a field changed after
    // Install has no effect until Install is called again.
    nlohmann::json Json() const
    {
        nlohmann::json row = {
            {"Collector", {{"Time", collectorTime}, {"Speed", speed}}},
            {"Territory", {{"Regeneration", regeneration}, {"MaxRepositoryVolume", maxRepository}}}};
        // Created as an array on purpose: with rows at 0 a plain json value would stay null
        // instead of becoming an empty list.
        nlohmann::json parts = nlohmann::json::array();
        for (int i = 0; i < rows; ++i)
            parts.push_back(row);
        nlohmann::json animals = nlohmann::json::array();
        for (const auto& b : breeds)
            animals.push_back({{"ResourcePrice", b.price},
                               {"ResourceGrowth", b.growth},
                               {"Eating", b.eating},
                               {"Drinking", b.drinking}});
        return {
            {"GeneralSettings",
             {{"SheepBadPercent", badPercent},
              {"ChickenBadPercent", badPercent},
              {"CowBadPercent", badPercent}}},
            {"PartsSettings", {{"SheepFarm", parts}, {"ChickenFarm", parts}, {"CowFarm", parts}}},
            {"AnimalsSettings", {{"SheepFarm", animals}, {"ChickenFarm", animals}, {"CowFarm", animals}}}};
    }

    void Install() const { Install(Json()); }
    // Takes the JSON itself, for a test that edits the result of Json() first. The document goes
    // through text, so the definitions are read by LoadFromText and not assembled by hand.
    static void Install(const nlohmann::json& json)
    {
        Model::Definitions::DefsFacade::SetInstance(
            Model::Definitions::DefsFacade::LoadFromText(json.dump()));
    }
};

// Leaves the shipped definitions in place again after the test.
struct DefsReset
{
    // Being a destructor, this also runs when a failed ASSERT leaves the test early.
    ~DefsReset() { Model::Definitions::DefsFacade::SetInstance(nullptr); }
};

// Cells differ just in x, so a test gives each cell of a farm its own. The returned pointer shares
// the object with the caller, who can read the cell after the progress has run.
inline std::shared_ptr<Model::Data::TerritoryData> AddTerritory(Model::Models::FarmModel& farm, int x,
                                                                Model::Data::TerritoriesType type,
                                                                int level = 1, int volume = 0, int money = 0)
{
    auto territory = std::make_shared<Model::Data::TerritoryData>(Model::Data::TerritoryPosition{x, 0}, type,
                                                                  level, volume, money, 0, true, type);
    farm.AddTerritory(territory);
    return territory;
}

// The caller's pointer keeps the animal alive even if the farm lets it go, so its values can still
// be checked then.
inline std::shared_ptr<Model::Data::AnimalData>
AddAnimal(Model::Models::FarmModel& farm, const std::string& id, int breed, int volume = 0, int diamond = 0)
{
    auto animal = std::make_shared<Model::Data::AnimalData>(id, breed, volume, diamond);
    farm.AddAnimal(animal);
    return animal;
}

// An opened farm past its first tutorial.
inline void Open(Model::Models::FarmModel& farm, Model::FarmType type, int collectorLevel = 1)
{
    // The collector's level is set here but not its remaining time; a test that wants it running
    // sets Collector itself.
    farm.Type = type;
    farm.Part.SetValue(1);
    farm.Tutorial.SetValue(100);
    farm.CollectorLevel.SetValue(collectorLevel);
}

} // namespace Orvelle::Tests
