// The state of one farm: money, chapter and its tasks, fair and collector levels, boost and offer timers,
// the grid of territories with the produce on them, and the animals. All three farms live and tick at
// once; every value the interface shows is an observable property that subscribers bind to, so a model is
// never copied.
#pragma once

#include "game/Model/Data/AnimalData.h"
#include "game/Model/Data/Properties/IntProperty.h"
#include "game/Model/Data/Properties/UlongProperty.h"
#include "game/Model/Data/ResourceData.h"
#include "game/Model/Data/TerritoryData.h"
#include "game/Model/Definitions/Tasks/Task.h"
#include "game/Model/FarmType.h"
#include "game/Model/Models/SoftIncomePlace.h"
#include "game/Model/Models/SoftOutcomePlace.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Orvelle::Model::Models
{

class FarmModel
{
public:
    static constexpr int MaxAnimals = 50;
    // A pasture or pond holding this many pieces of produce takes no more, except diamonds.
    static constexpr size_t MaxResourcesPerTerritory = 6;

    FarmModel() = default;
    FarmModel(const FarmModel&) = delete;
    FarmModel& operator=(const FarmModel&) = delete;

    // Snapshots: the caller may add or remove animals and territories while walking them.
    std::vector<std::shared_ptr<Data::AnimalData>> Animals() const { return _animals; }
    std::vector<std::shared_ptr<Data::TerritoryData>> Territories() const { return _territories; }
    // The territories themselves, for a walk that adds or removes none (a per-frame walk copies nothing).
    const std::vector<std::shared_ptr<Data::TerritoryData>>& TerritoriesInPlace() const
    {
        return _territories;
    }
    // The animals themselves, for a walk that adds or removes none.
    const std::vector<std::shared_ptr<Data::AnimalData>>& AnimalsInPlace() const { return _animals; }
    size_t AnimalCount() const { return _animals.size(); }

    bool MaxAnimalCount() const { return _animals.size() >= MaxAnimals; }
    // Sheep farm: Tutorial >= 100; chicken and cow farms: Tutorial >= 10.
    bool TutorialCompleted() const;
    // Tasks of the current chapter that are both done and paid out.
    int DonePartTaskCount() const;

    bool DiamondAnimalAd() const { return _diamondAnimalAd; }
    bool DoubleCollectorTaken() const { return _doubleCollectorTaken; }
    bool FeedBoostAd() const { return _feedBoostAd; }
    bool TakenPartAward() const { return _takenPartAward; }

    void AddTerritory(std::shared_ptr<Data::TerritoryData> territory);
    // Replaces old (if held) by next, which goes to the end of the list.
    void UpdateTerritory(const std::shared_ptr<Data::TerritoryData>& old,
                         std::shared_ptr<Data::TerritoryData> next);
    void RemoveResource(const std::shared_ptr<Data::ResourceData>& resource);
    // Removes the first piece with that id, territories and their pieces walked in order.
    void RemoveResourceById(const std::string& id);
    void AddAnimal(std::shared_ptr<Data::AnimalData> animal);
    void RemoveAnimal(const std::shared_ptr<Data::AnimalData>& animal);

    // The place only tags the change for whoever reports it; the model does nothing with it. Money
    // saturates at the largest amount instead of wrapping round.
    void IncrementMoney(uint64_t value, SoftIncomePlace place);
    // Taking more than the farm has empties it; purchases check CheckEnoughMoney first.
    void DecrementMoney(uint64_t value, SoftOutcomePlace place);
    bool CheckEnoughMoney(uint64_t value) const { return Money.Value() >= value; }

    void IncrementPart(int value);
    void TakePartAward() { _takenPartAward = true; }
    // The flags a save holds, put back on a loaded farm.
    void RestoreFlags(bool diamondAnimalAd, bool doubleCollectorTaken, bool takenPartAward)
    {
        _diamondAnimalAd = diamondAnimalAd;
        _doubleCollectorTaken = doubleCollectorTaken;
        _takenPartAward = takenPartAward;
    }
    // True when Part equals the number of chapters of the given farm (0 for an unknown farm).
    bool CheckLastPart(FarmType activeFarm) const;
    bool CheckUnlockPart(int lockPart) const { return Part.Value() >= lockPart; }
    void IncrementFairLevel(int value) { Fair.SetValue(Fair.Value() + value); }
    void IncrementTutorial(int value) { Tutorial.SetValue(Tutorial.Value() + value); }
    void IncrementCollectorLevel(int value) { CollectorLevel.SetValue(CollectorLevel.Value() + value); }
    // Adding to a running collector marks the double collector as taken.
    void IncrementCollectorTime(int value);
    // Never below 0; once the collector is out, the double collector and any feed boost end with it.
    void DecrementCollectorTime(int value);
    void ResetDiamondAnimalTime();
    // Counts the cave's wait down (no floor); once it is out, the advertisement extra is offered again.
    void DecrementDiamondAnimalTime(int value);
    void TakeAdDiamondAnimal() { _diamondAnimalAd = true; }
    void DecrementFreeSoftTimer(int time);
    void ClearBoosts() { _feedBoostAd = false; }

    // Where a new piece of produce goes: the pasture or pond with the fewest pieces (earlier first among
    // equals) while it holds fewer than six; a diamond piece goes there even when it is full. nullptr when
    // there is no such cell.
    std::shared_ptr<Data::TerritoryData> GetMinResourceTerritory(bool diamond) const;

    // The current chapter's tasks from the definitions, each carrying the saved progress of the entry with
    // the same Id (first match wins); saved entries no definition knows are dropped. Empty while Part <= 0
    // or when the definitions have no such chapter. Records need Id, Progress, AwardTaken and Done.
    template <class SavedTasks>
    std::vector<Definitions::Tasks::Task> SetCurrentPartTask(const SavedTasks& datas) const
    {
        std::vector<Definitions::Tasks::Task> tasks;
        const auto* definitions = CurrentPartDefinitions();
        if (!definitions)
            return tasks;
        tasks.reserve(definitions->size());
        for (const auto& definition : *definitions)
        {
            Definitions::Tasks::Task task(definition);
            auto saved = std::find_if(std::begin(datas), std::end(datas),
                                      [&](const auto& data) { return data.Id == task.Id; });
            if (saved != std::end(datas))
            {
                task.AwardTaken = saved->AwardTaken;
                task.Progress = saved->Progress;
                task.Done = saved->Done;
            }
            tasks.push_back(std::move(task));
        }
        return tasks;
    }

    FarmType Type = FarmType::Sheep;
    Data::Properties::UlongProperty Money;
    Data::Properties::IntProperty Part; // chapter from 1; 0 = not opened yet
    Data::Properties::IntProperty Fair;
    Data::Properties::IntProperty Collector; // seconds left; 0 = none running
    Data::Properties::IntProperty CollectorLevel;
    Data::Properties::IntProperty DiamondAnimalTime; // seconds until the cave gives again
    Data::Properties::IntProperty FeedBoostMultiply{1};
    Data::Properties::IntProperty Tutorial;
    Data::Properties::IntProperty FreeSoftTimer;
    std::vector<Definitions::Tasks::Task> PartTasks;

private:
    // The definitions of the current chapter, or nullptr.
    const std::vector<Definitions::Tasks::Task>* CurrentPartDefinitions() const;

    bool _diamondAnimalAd = false;
    bool _doubleCollectorTaken = false;
    bool _feedBoostAd = true;
    bool _takenPartAward = true;
    std::vector<std::shared_ptr<Data::TerritoryData>> _territories;
    std::vector<std::shared_ptr<Data::AnimalData>> _animals;
};

} // namespace Orvelle::Model::Models
