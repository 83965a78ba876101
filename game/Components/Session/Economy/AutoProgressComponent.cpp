#include "game/Components/Session/Economy/AutoProgressComponent.h"

#include "game/Components/Session/Economy/FarmBalance.h"
#include "game/Components/Session/Economy/ResourceProgressData.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"
#include "game/Model/Models/FarmModel.h"
#include "game/Model/Models/UserModel.h"

#include "engine/system/Random.h"
#include "engine/system/System.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Orvelle::Components::Session
{

using Model::FarmType;
using Model::Data::AnimalData;
using Model::Data::ResourceData;
using Model::Data::TerritoriesType;
using Model::Data::TerritoryData;
using Model::Definitions::DefsFacade;
using Model::Models::FarmModel;

namespace
{

// Nearest integer, ties to the even one (2.5 gives 2, 3.5 gives 4).
int64_t RoundHalfEven(float value)
{
    return static_cast<int64_t>(std::nearbyint(static_cast<double>(value)));
}

int ClampToInt(int64_t value)
{
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int SlowPercent(FarmType farm)
{
    const auto& general = DefsFacade::I().GeneralSettings();
    switch (farm)
    {
    case FarmType::Sheep:
        return general.SheepBadPercent;
    case FarmType::Chicken:
        return general.ChickenBadPercent;
    case FarmType::Cow:
        return general.CowBadPercent;
    }
    return 0;
}

// Growth per second while away: in alarm the breed's growth scaled by the slow-down percentage, rounded, at
// least 1. Unlike the online rule this rounds a float and does not spare the diamond breed.
int64_t OfflineRate(int growth, bool alarm, int slow)
{
    if (!alarm)
        return growth;
    const float scaled = static_cast<float>(growth) / 100.0f * static_cast<float>(slow);
    return std::max<int64_t>(1, RoundHalfEven(scaled));
}

// The collectors of one level move Speed x 10 animals' produce; a farm with more animals gets that share.
float CollectorCapacity(const FarmModel& farm)
{
    const auto* row = DefsFacade::I().PartRow(farm.Type, farm.CollectorLevel.Value());
    return row ? row->Collector.Speed * 10.0f : 0.0f;
}

// A repository being filled: working values, written back once at the end.
struct RepositorySlot
{
    TerritoryData* territory;
    int64_t max;
    int64_t volume;
    int64_t money;
};

std::vector<RepositorySlot> Repositories(const FarmModel& farm)
{
    std::vector<RepositorySlot> slots;
    for (const auto& territory : farm.Territories())
    {
        if (territory->Type() != TerritoriesType::Repository)
            continue;
        // A repository whose level the definitions do not know is left alone.
        const auto* row = DefsFacade::I().PartRow(farm.Type, territory->Level.Value());
        if (!row)
            continue;
        slots.push_back({territory.get(), row->Territory.MaxRepositoryVolume, territory->Volume.Value(),
                         territory->Money.Value()});
    }
    return slots;
}

// Writes the working values back, no repository above its maximum.
void StoreRepositories(const std::vector<RepositorySlot>& slots)
{
    for (const auto& slot : slots)
    {
        slot.territory->Money.SetValue(ClampToInt(slot.money));
        slot.territory->Volume.SetValue(ClampToInt(std::min(slot.volume, std::max<int64_t>(slot.max, 0))));
    }
}

int64_t UnitValue(FarmType farm, int breed, int boost)
{
    const auto* settings = DefsFacade::I().Animal(farm, breed);
    const int64_t price = settings ? std::max(settings->ResourcePrice, 0) : 0;
    return price * std::max(boost, 0);
}

// The gauge of an animal that made less than one unit while the collector ran.
void GrowPartly(AnimalData& animal, int64_t d)
{
    if (d + animal.Volume.Value() > AnimalData::FullVolume)
        animal.Volume.SetValue(AnimalData::FullVolume);
    else
        animal.Volume.SetValue(ClampToInt(animal.Volume.Value() + d));
}

// For each id, the first animal of the farm that carries it (ids are meant to be unique, but a damaged save
// may repeat one). Built once per computation so that placing leftovers costs one lookup each.
std::unordered_map<std::string_view, AnimalData*>
FirstAnimals(const std::vector<std::shared_ptr<AnimalData>>& animals)
{
    std::unordered_map<std::string_view, AnimalData*> first;
    first.reserve(animals.size());
    for (const auto& animal : animals)
        first.emplace(animal->Id(), animal.get());
    return first;
}

// Sheep and cow farms: produce made while the collector ran goes to the repositories in animal order as far
// as they have room; whatever is left waits on its animal, which is then full.
void ProgressSheepOrCow(FarmModel& farm, int64_t a, bool alarm, int slow)
{
    const DefsFacade& defs = DefsFacade::I();
    const bool cow = farm.Type == FarmType::Cow;
    const bool collectorOut = farm.Collector.Value() == 0;

    std::vector<ResourceProgressData> records;
    for (const auto& animal : farm.Animals())
    {
        if (animal->Type() == 0)
            continue; // diamond animals wait for the player
        const auto* breed = defs.Animal(farm.Type, animal->Type());
        if (!breed)
            continue;
        const int64_t d = OfflineRate(breed->ResourceGrowth, alarm, slow) * a;
        const auto units = static_cast<int64_t>(std::floor(static_cast<float>(d) / 1000.0f));
        if (units == 0)
            GrowPartly(*animal, d);
        if (collectorOut)
            animal->Volume.SetValue(AnimalData::FullVolume);
        records.push_back({animal->Id(), animal->Type(), units});
    }

    const float capacity = CollectorCapacity(farm);
    const auto n = static_cast<float>(farm.AnimalCount());
    if (capacity < n)
    {
        // Count x capacity / N, in the order the designers' sheet computes it.
        const float share = 100.0f / ((100.0f / capacity) * n / 100.0f);
        for (auto& record : records)
            if (record.Count > 0)
                record.Count = RoundHalfEven(share * (static_cast<float>(record.Count) / 100.0f));
    }

    // The units in record order fill the repositories in grid order. Room only shrinks, so once one unit
    // finds none, no later one does: every record can be taken as a whole run.
    auto slots = Repositories(farm);
    const int boost = farm.FeedBoostMultiply.Value();
    size_t current = 0;
    for (auto& record : records)
    {
        const int64_t value = UnitValue(farm.Type, record.Type, boost);
        while (record.Count > 0 && current < slots.size())
        {
            RepositorySlot& slot = slots[current];
            if (slot.volume >= slot.max)
            {
                ++current;
                continue;
            }
            const int64_t room = slot.max - slot.volume;
            int64_t units = record.Count;
            if (!cow)
                units = std::min(units, room);
            else if (value > 0)
                units = std::min(units, (room + value - 1) / value); // the last one may pass the maximum
            slot.volume += cow ? units * value : units;
            slot.money += units * value;
            record.Count -= units;
        }
    }
    StoreRepositories(slots);

    const auto animals = farm.Animals();
    const auto first = FirstAnimals(animals);
    for (const auto& record : records)
        if (record.Count > 0)
            if (auto found = first.find(record.Id); found != first.end())
                found->second->Volume.SetValue(AnimalData::FullVolume);
}

// Chicken farm: eggs made while the collector ran go to the repositories up to the collector's share; the
// rest is laid on the pastures and ponds, six to a cell. A diamond chicken lays its diamond eggs over the
// whole absence and leaves after its third.
void ProgressChicken(FarmModel& farm, int64_t t, int64_t a, bool alarm, int slow)
{
    const DefsFacade& defs = DefsFacade::I();
    const bool collectorOut = farm.Collector.Value() == 0;

    std::vector<ResourceProgressData> records;
    for (const auto& animal : farm.Animals())
    {
        const auto* breed = defs.Animal(farm.Type, animal->Type());
        if (!breed)
            continue;
        const int64_t rate = OfflineRate(breed->ResourceGrowth, alarm, slow);
        const int64_t d = rate * a;
        const auto units = static_cast<int64_t>(std::floor(static_cast<float>(d) / 1000.0f));
        if (units == 0)
            GrowPartly(*animal, d);
        if (collectorOut)
            animal->Volume.SetValue(Engine::Random::Range(0, AnimalData::FullVolume));
        if (animal->Type() != 0)
        {
            records.push_back({animal->Id(), animal->Type(), units});
            continue;
        }
        auto diamonds = static_cast<int64_t>(std::floor(static_cast<float>(rate * t) / 1000.0f));
        bool leaving = false;
        if (diamonds > 0 && diamonds + animal->Diamond() > 3)
        {
            diamonds = std::min(3 - animal->Diamond(), 3);
            leaving = true;
        }
        records.push_back({animal->Id(), 0, diamonds});
        if (leaving)
            farm.RemoveAnimal(animal);
    }

    std::vector<ResourceProgressData*> eggs;
    for (auto& record : records)
    {
        if (record.Count <= 0)
            continue;
        if (record.Type != 0)
        {
            eggs.push_back(&record);
            continue;
        }
        // Diamond eggs are laid even on a full cell; at most three per animal.
        for (int64_t i = 0; i < record.Count; ++i)
            if (auto territory = farm.GetMinResourceTerritory(true))
                territory->AddResource(std::make_shared<ResourceData>(0.0f, 0.0f, 0));
    }

    const float capacity = CollectorCapacity(farm);
    const auto n = static_cast<float>(farm.AnimalCount());
    float share = 100.0f;
    if (capacity < n)
        share = 100.0f / ((100.0f / capacity) * n / 100.0f);
    int64_t total = 0;
    for (const auto* egg : eggs)
        total += egg->Count;
    int64_t taken = total;
    if (share < 100.0f)
        taken = static_cast<int64_t>(std::floor(share * (static_cast<float>(total) / 100.0f)));

    auto slots = Repositories(farm);
    const int boost = farm.FeedBoostMultiply.Value();
    size_t current = 0;
    for (auto* egg : eggs)
    {
        if (taken <= 0)
            break;
        // The first `taken` eggs of the list, whether or not they find room.
        int64_t considered = std::min(taken, egg->Count);
        taken -= considered;
        if (a < 1)
            continue;
        const int64_t value = UnitValue(farm.Type, egg->Type, boost);
        // The egg's record is the first one with its animal's id.
        ResourceProgressData* owner = egg;
        for (auto* other : eggs)
            if (other->Id == egg->Id)
            {
                owner = other;
                break;
            }
        int64_t stored = 0;
        while (considered > 0 && current < slots.size())
        {
            RepositorySlot& slot = slots[current];
            if (slot.volume >= slot.max)
            {
                ++current;
                continue;
            }
            const int64_t units = std::min(considered, slot.max - slot.volume);
            slot.volume += units;
            slot.money += units * value;
            considered -= units;
            stored += units;
        }
        owner->Count = std::max<int64_t>(owner->Count - stored, 0);
    }
    StoreRepositories(slots);

    // What is left is laid on the field until no cell has room; the remaining eggs are lost.
    for (const auto* egg : eggs)
    {
        for (int64_t i = 0; i < egg->Count; ++i)
        {
            auto territory = farm.GetMinResourceTerritory(false);
            if (!territory)
                return;
            territory->AddResource(std::make_shared<ResourceData>(0.0f, 0.0f, egg->Type));
        }
    }
}

} // namespace

void AutoProgressComponent::Progress(Model::Models::UserModel& user, FarmModel& sheepFarm,
                                     FarmModel& chickenFarm, FarmModel& cowFarm, int offlineTime)
{
    if (offlineTime <= 0)
        return;
    user.DecrementFreeDiamondTime(offlineTime);
    FarmModel* farms[] = {&sheepFarm, &chickenFarm, &cowFarm};
    for (FarmModel* farm : farms)
        farm->DecrementFreeSoftTimer(offlineTime);
    for (FarmModel* farm : farms)
        if (farm->Part.Value() > 0 && farm->TutorialCompleted())
            ProgressFarm(*farm, offlineTime);
}

void AutoProgressComponent::ProgressFarm(FarmModel& farm, int offlineTime)
{
    if (offlineTime <= 0)
        return;
    farm.DecrementDiamondAnimalTime(offlineTime);
    for (const auto& territory : farm.Territories())
        territory->DecrementCooldown(offlineTime);
    const int64_t a = std::min(farm.Collector.Value(), offlineTime);
    farm.DecrementCollectorTime(offlineTime);

    FarmBalance balance(farm);
    balance.CalculateBalance();
    const bool alarm = balance.Alarm.Value();
    const int slow = SlowPercent(farm.Type);

    // A collector time that was negative worked no second.
    const int64_t worked = std::max<int64_t>(a, 0);
    if (farm.Type == FarmType::Chicken)
        ProgressChicken(farm, offlineTime, worked, alarm, slow);
    else
        ProgressSheepOrCow(farm, worked, alarm, slow);
}

} // namespace Orvelle::Components::Session

namespace Orvelle::Components::Session
{

void AutoProgressComponent::SetGameSession(Model::GameSession* gameSession)
{
    _gameSession = gameSession;
}

void AutoProgressComponent::Awake()
{
    if (!_gameSession)
        _gameSession = GetComponent<Model::GameSession>();
}

void AutoProgressComponent::Start()
{
    // The first tick never catches up: the start-up catch-up comes from the server's offline seconds.
    _autoprogressTime = Engine::System::UnixTime();
}

void AutoProgressComponent::Progress(int offlineTime)
{
    Model::GameSession* session = _gameSession.Get();
    if (!session)
        return;
    Progress(session->User(), session->SheepFarm(), session->ChickenFarm(), session->CowFarm(), offlineTime);
}

void AutoProgressComponent::TickTimer()
{
    const int64_t now = Engine::System::UnixTime();
    if (_autoprogressTime + _timeOffset < now)
        CatchUp(now - _autoprogressTime);
    _autoprogressTime = now;
}

void AutoProgressComponent::OnApplicationPause(bool paused)
{
    // Before the load the models are the blank defaults: the start-up catches up with the server's seconds.
    Model::GameSession* session = _gameSession.Get();
    if (!session || !session->IsLoad())
        return;
    const int64_t now = Engine::System::UnixTime();
    if (paused)
    {
        _pausedAt = now;
        return;
    }
    if (_pausedAt == 0)
        return;
    // Nothing ran while the game slept: the whole time away is caught up here, before any collector, gauge
    // or tick goes on, so the farm the player comes back to is the one the time away made.
    CatchUp(now - _pausedAt);
    _pausedAt = 0;
    _autoprogressTime = now;
}

void AutoProgressComponent::CatchUp(int64_t seconds)
{
    if (seconds <= 0)
        return;
    const int gap = static_cast<int>(std::min<int64_t>(seconds, std::numeric_limits<int>::max()));
    Progress(gap);
    // The day went on while the game slept: the countdown to the new day is caught up too (to 0 at most, so
    // the next tick starts the new day), or a day away would go unnoticed for a day of play.
    if (Model::GameSession* session = _gameSession.Get())
        session->TimeToNewDay.SetValue(std::max(0, session->TimeToNewDay.Value() - gap));
}

} // namespace Orvelle::Components::Session
