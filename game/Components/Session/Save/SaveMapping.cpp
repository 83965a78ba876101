/*
 * Rebuilds live models from a saved session and flattens a live session into a record again.
 * Loading works from the outside in: a farm record creates its farm, which creates its
 * territories, which create their produce, each level through its own ToModel overload. Every call
 * returns a new object that is handed over only once it is filled. Saving goes through ToRecord,
 * which leaves the copying to the constructors of the record types. A member added to a record
 * therefore needs a line here to come back on load, besides its entry in SaveShape.
 */
#include "game/Components/Session/Save/SaveMapping.h"

#include "game/Model/Data/AnimalData.h"
#include "game/Model/Data/ResourceData.h"
#include "game/Model/Data/TerritoryData.h"
#include "game/Model/GameSession.h"
#include "game/Model/Models/FarmModel.h"
#include "game/Model/Models/UserModel.h"

#include <algorithm>

namespace Orvelle::Components::Session
{

std::shared_ptr<Model::Data::AnimalData> ToModel(const SaveAnimalData& data)
{
    // Volume is passed before Diamond here, while SaveShape lists Diamond first; follow the
    // constructor, not the stored order.
    return std::make_shared<Model::Data::AnimalData>(data.Id, data.Type, data.Volume, data.Diamond);
}

std::shared_ptr<Model::Data::ResourceData> ToModel(const SaveResourceData& data)
{
    // The saved Id is not passed on. After a load and another save the piece has the same place
    // and type but another id, so the two records do not compare equal.
    return std::make_shared<Model::Data::ResourceData>(data.X, data.Y, data.Type);
}

std::shared_ptr<Model::Data::TerritoryData> ToModel(const SaveTerritoryData& data)
{
    // The constructor takes Bought before BoughtType, the reverse of the record's own order.
    auto territory =
        std::make_shared<Model::Data::TerritoryData>(data.Position, data.Type, data.Level, data.Volume,
                                                     data.Money, data.Cooldown, data.Bought, data.BoughtType);
    for (const auto& resource : data.Resources)
        territory->AddResource(ToModel(resource));
    return territory;
}

std::unique_ptr<Model::Models::FarmModel> ToModel(const SaveFarmModelData& data)
{
    auto farm = std::make_unique<Model::Models::FarmModel>();
    farm->Type = data.Type;
    farm->Money.SetValue(data.Money);
    farm->Part.SetValue(data.Part);
    farm->Fair.SetValue(data.Fair);
    farm->Collector.SetValue(data.Collector);
    farm->CollectorLevel.SetValue(data.CollectorLevel);
    farm->DiamondAnimalTime.SetValue(data.DiamondAnimalTime);
    // Keeps the multiplier from wiping out what it multiplies: a stored 0 or -2 becomes 1, a
    // stored 3 stays 3. std::max deduces a single type from both arguments, so the record's field
    // has to remain an int.
    farm->FeedBoostMultiply.SetValue(std::max(1, data.FeedBoostMultiply));
    // Three flags go in by position, in another order than SaveShape stores them: swapping two
    // would compile and load the wrong flags.
    farm->RestoreFlags(data.DiamondAnimalAd, data.DoubleCollectorTaken, data.TakenPartAward);
    farm->Tutorial.SetValue(data.Tutorial);
    for (const auto& territory : data.Territories)
        farm->AddTerritory(ToModel(territory));
    for (const auto& animal : data.Animals)
        farm->AddAnimal(ToModel(animal));
    // Stays below the lines that set Type and Part, since the tasks wanted are those of the farm's
    // current chapter. The saved records hold only id, progress and two flags; the returned list
    // is what the farm keeps.
    farm->PartTasks = farm->SetCurrentPartTask(data.PartTasks);
    return farm;
}

std::unique_ptr<Model::Models::UserModel> ToModel(const SaveUserData& data)
{
    auto user = std::make_unique<Model::Models::UserModel>();
    user->Id = data.Id;
    user->Test = data.Test;
    user->Hash = data.Hash;
    user->Tutorials = data.Tutorials;
    user->Diamonds.SetValue(data.Diamonds);
    user->TakeFreeDiamondTime.SetValue(data.TakeFreeDiamondTime);
    user->TakenFreeDiamonds.SetValue(data.TakenFreeDiamonds);
    user->TakenDailyAward = data.TakenDailyAward;
    user->Build = data.Build;
    user->Counter = data.Counter;
    user->Starterpack = data.Starterpack;
    user->CurrentDay = data.CurrentDay;
    user->Newbie = data.Newbie;
    return user;
}

SaveSession ToRecord(const Model::GameSession& session)
{
    SaveSession record;
    record.ActiveFarm = session.ActiveFarm();
    // Replaces the whole farm record, including the Type that the SaveSession constructor had
    // filled in, so the type saved is the one the live farm reports.
    record.SheepFarm = SaveFarmModelData(session.SheepFarm());
    record.ChickenFarm = SaveFarmModelData(session.ChickenFarm());
    record.CowFarm = SaveFarmModelData(session.CowFarm());
    // The local file's write time has to be put in after this call by whoever needs it.
    record.SaveTime = 0;
    record.User = SaveUserData(session.User());
    return record;
}

} // namespace Orvelle::Components::Session
