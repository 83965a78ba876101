// A saved farm (an object record): money, chapter, levels, timers and flags, then the chapter's task
// progress, the animals and the territories. The free-money timer is kept in the stored settings instead.
#pragma once

#include <cstdint>
#include <vector>

#include "game/Components/Session/Save/SaveAnimalData.h"
#include "game/Components/Session/Save/SaveTaskData.h"
#include "game/Components/Session/Save/SaveTerritoryData.h"
#include "game/Model/FarmType.h"

namespace Orvelle::Model::Models
{
class FarmModel;
}

namespace Orvelle::Components::Session
{

struct SaveFarmModelData
{
    Model::FarmType Type = Model::FarmType::Sheep;
    std::uint64_t Money = 0;
    int Part = 0;
    int Fair = 0;
    int Collector = 0;
    int CollectorLevel = 0;
    int DiamondAnimalTime = 0;
    bool DiamondAnimalAd = false;
    bool TakenPartAward = false;
    bool DoubleCollectorTaken = false;
    bool FeedBoostAd = false;
    int FeedBoostMultiply = 0;
    int Tutorial = 0;
    std::vector<SaveTaskData> PartTasks;
    std::vector<SaveAnimalData> Animals;
    std::vector<SaveTerritoryData> Territories;

    SaveFarmModelData() = default;
    explicit SaveFarmModelData(const Model::Models::FarmModel& model);
    static std::vector<SaveTaskData> PrepateTasks(const Model::Models::FarmModel& model);
    static std::vector<SaveAnimalData> PrepareAnimalData(const Model::Models::FarmModel& model);
    static std::vector<SaveTerritoryData> PrepareTerritoryData(const Model::Models::FarmModel& model);

    friend bool operator==(const SaveFarmModelData&, const SaveFarmModelData&) = default;
};

} // namespace Orvelle::Components::Session
