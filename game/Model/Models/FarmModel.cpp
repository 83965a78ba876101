/*
 * Applies the rules for changing one farm's cells, animals, money, chapter and timers. Additions
 * to the lists ignore null and objects already held, and money stops at either end of its range
 * instead of wrapping. The timers do not run by themselves: the caller passes the time that has
 * gone by. Part counts chapters from 1 and is checked against the tables of DefsFacade before it
 * is used as an index.
 */
#include "game/Model/Models/FarmModel.h"

#include "game/Model/Definitions/DefsFacade.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Orvelle::Model::Models
{

using Data::TerritoriesType;

namespace
{

// Compares addresses, not contents: two separate objects with equal fields count as different
// items.
template <class T> bool Holds(const std::vector<std::shared_ptr<T>>& list, const T* item)
{
    return std::any_of(list.begin(), list.end(), [item](const auto& held) { return held.get() == item; });
}

} // namespace

bool FarmModel::TutorialCompleted() const
{
    // Step 10 finishes the tutorial on the chicken and cow farms but not on the sheep farm, which
    // needs 100. A type outside the enum counts as completed.
    switch (Type)
    {
    case FarmType::Sheep:
        return Tutorial.Value() >= 100;
    case FarmType::Chicken:
    case FarmType::Cow:
        return Tutorial.Value() >= 10;
    }
    return true;
}

int FarmModel::DonePartTaskCount() const
{
    // A finished task whose award is still waiting is not counted.
    return static_cast<int>(std::count_if(PartTasks.begin(), PartTasks.end(),
                                          [](const auto& t) { return t.Done && t.AwardTaken; }));
}

void FarmModel::AddTerritory(std::shared_ptr<Data::TerritoryData> territory)
{
    if (territory && !Holds(_territories, territory.get()))
        _territories.push_back(std::move(territory));
}

// The replacement goes to the end of the list, not into the old slot, which matters to
// GetMinResourceTerritory because it prefers earlier cells on a tie. If `old` is not held, `next`
// is dropped; if `next` is null or already held, the list only gets shorter.
void FarmModel::UpdateTerritory(const std::shared_ptr<Data::TerritoryData>& old,
                                std::shared_ptr<Data::TerritoryData> next)
{
    auto it = std::find(_territories.begin(), _territories.end(), old);
    if (it == _territories.end())
        return;
    _territories.erase(it);
    AddTerritory(std::move(next));
}

void FarmModel::RemoveResource(const std::shared_ptr<Data::ResourceData>& resource)
{
    for (const auto& territory : _territories)
        territory->RemoveResource(resource);
}

void FarmModel::RemoveResourceById(const std::string& id)
{
    for (const auto& territory : _territories)
        for (const auto& resource : territory->Resources())
            if (resource->Id == id)
            {
                territory->RemoveResource(resource);
                // Ends both loops at once, before the inner one could step on through a list the
                // removal may have changed. Only the first match is removed.
                return;
            }
}

void FarmModel::AddAnimal(std::shared_ptr<Data::AnimalData> animal)
{
    if (animal && !Holds(_animals, animal.get()))
        _animals.push_back(std::move(animal));
}

void FarmModel::RemoveAnimal(const std::shared_ptr<Data::AnimalData>& animal)
{
    std::erase(_animals, animal);
}

void FarmModel::IncrementMoney(uint64_t value, SoftIncomePlace)
{
    const uint64_t money = Money.Value();
    // The headroom is worked out before adding, because the sum itself could wrap. With money 5
    // below the maximum, adding 10 exceeds the room of 5 and the maximum is stored.
    const uint64_t room = std::numeric_limits<uint64_t>::max() - money;
    Money.SetValue(value > room ? std::numeric_limits<uint64_t>::max() : money + value);
}

void FarmModel::DecrementMoney(uint64_t value, SoftOutcomePlace)
{
    const uint64_t money = Money.Value();
    // Spending 50 out of 30 stores 0 and reports nothing, so a caller that needs the full price
    // paid must compare first.
    Money.SetValue(value < money ? money - value : 0);
}

void FarmModel::IncrementPart(int value)
{
    Part.SetValue(Part.Value() + value);
    // The flag belongs to the current chapter, so a new chapter starts with its award untaken.
    _takenPartAward = false;
}

bool FarmModel::CheckLastPart(FarmType activeFarm) const
{
    const auto chapters = Definitions::DefsFacade::I().FarmParts(activeFarm).size();
    // With 12 chapters, Part 12 is the last. The sign is tested first because a negative Part
    // would turn into a huge size_t. The table comes from the argument, not from this model's
    // Type.
    return Part.Value() >= 0 && static_cast<size_t>(Part.Value()) == chapters;
}

void FarmModel::IncrementCollectorTime(int value)
{
    // Tested before the addition: afterwards a first grant on an empty timer would look like a
    // second one.
    if (Collector.Value() > 0)
        _doubleCollectorTaken = true;
    Collector.SetValue(Collector.Value() + value);
}

void FarmModel::DecrementCollectorTime(int value)
{
    // 5 less 8 gives -3, which the next statement lifts to 0; a value already negative skips the
    // subtraction and is lifted too.
    if (Collector.Value() > 0)
        Collector.SetValue(Collector.Value() - value);
    Collector.SetValue(std::max(Collector.Value(), 0));
    // Done on every call that ends at 0, so the feed multiplier does not outlast the collector's
    // time.
    if (Collector.Value() == 0)
    {
        _doubleCollectorTaken = false;
        FeedBoostMultiply.SetValue(1);
    }
}

void FarmModel::ResetDiamondAnimalTime()
{
    DiamondAnimalTime.SetValue(Definitions::DefsFacade::I().GeneralSettings().DiamondAnimalTime);
}

void FarmModel::DecrementDiamondAnimalTime(int value)
{
    // The ad flag is cleared by the first call after the time has run out, not by the one that
    // uses it up. A long step may go below zero: 10 less 60 stores -50, and later calls leave it
    // there.
    if (DiamondAnimalTime.Value() > 0)
        DiamondAnimalTime.SetValue(static_cast<int>(
            std::clamp<int64_t>(int64_t{DiamondAnimalTime.Value()} - value, std::numeric_limits<int>::min(),
                                std::numeric_limits<int>::max())));
    else
        _diamondAnimalAd = false;
}

void FarmModel::DecrementFreeSoftTimer(int time)
{
    // In 64 bits: a stored timer below zero minus a long offline time would wrap round in int.
    FreeSoftTimer.SetValue(static_cast<int>(
        std::clamp<int64_t>(int64_t{FreeSoftTimer.Value()} - time, 0, std::numeric_limits<int>::max())));
}

std::shared_ptr<Data::TerritoryData> FarmModel::GetMinResourceTerritory(bool diamond) const
{
    std::shared_ptr<Data::TerritoryData> best;
    for (const auto& territory : _territories)
    {
        if (territory->Type() != TerritoriesType::Grass && territory->Type() != TerritoriesType::Water)
            continue;
        // Strictly fewer: among equal counts the earlier cell stays.
        if (!best || territory->ResourceCount() < best->ResourceCount())
            best = territory;
    }
    // `best` holds the fewest resources, so if it is full, every grass and water cell is. Only a
    // diamond request may then still get a cell.
    if (best && (best->ResourceCount() < MaxResourcesPerTerritory || diamond))
        return best;
    return nullptr;
}

const std::vector<Definitions::Tasks::Task>* FarmModel::CurrentPartDefinitions() const
{
    const int part = Part.Value();
    if (part <= 0)
        return nullptr;
    const auto& defs = Definitions::DefsFacade::I();
    // Farms other than the chicken and cow farms read the sheep farm's chapters.
    const FarmType farm = (Type == FarmType::Cow || Type == FarmType::Chicken) ? Type : FarmType::Sheep;
    const auto& chapters = defs.FarmTasks(farm);
    // Part equal to the table's length is still valid, as the index is one lower: Part 3 reads
    // element 2. The check above has already ruled out zero and negative values, so the cast keeps
    // the number.
    if (static_cast<size_t>(part) > chapters.size())
        return nullptr;
    return &chapters[static_cast<size_t>(part - 1)].Tasks;
}

} // namespace Orvelle::Model::Models
