// The farm record from a live farm: its values, then tasks, animals and territories in list order.
#include "game/Components/Session/Save/SaveFarmModelData.h"

#include "game/Model/Models/FarmModel.h"

namespace Orvelle::Components::Session
{

// Copies the values out of the live farm once, so later changes to the farm do not reach the
// record. The three lists come last and are built by the static helpers below.
SaveFarmModelData::SaveFarmModelData(const Model::Models::FarmModel& model)
    : Type(model.Type), Money(model.Money.Value()), Part(model.Part.Value()), Fair(model.Fair.Value()),
      Collector(model.Collector.Value()), CollectorLevel(model.CollectorLevel.Value()),
      DiamondAnimalTime(model.DiamondAnimalTime.Value()), DiamondAnimalAd(model.DiamondAnimalAd()),
      TakenPartAward(model.TakenPartAward()), DoubleCollectorTaken(model.DoubleCollectorTaken()),
      FeedBoostAd(model.FeedBoostAd()), FeedBoostMultiply(model.FeedBoostMultiply.Value()),
      Tutorial(model.Tutorial.Value()), PartTasks(PrepateTasks(model)), Animals(PrepareAnimalData(model)),
      Territories(PrepareTerritoryData(model))
{
}

std::vector<SaveTaskData> SaveFarmModelData::PrepateTasks(const Model::Models::FarmModel& model)
{
    // The iterator pair picks the vector's range constructor, which makes one SaveTaskData from
    // each element and skips none.
    return {model.PartTasks.begin(), model.PartTasks.end()};
}

std::vector<SaveAnimalData> SaveFarmModelData::PrepareAnimalData(const Model::Models::FarmModel& model)
{
    std::vector<SaveAnimalData> animals;
    for (const auto& animal : model.Animals())
    {
        // Empty slots are left out, which closes the gaps: slots {A, null, B} are saved as {A, B},
        // so a saved index is not a slot index.
        if (animal)
        {
            animals.emplace_back(*animal);
        }
    }
    return animals;
}

std::vector<SaveTerritoryData> SaveFarmModelData::PrepareTerritoryData(const Model::Models::FarmModel& model)
{
    std::vector<SaveTerritoryData> territories;
    for (const auto& territory : model.Territories())
    {
        // As with the animals, an empty slot leaves no placeholder in the record.
        if (territory)
        {
            territories.emplace_back(*territory);
        }
    }
    return territories;
}

} // namespace Orvelle::Components::Session
