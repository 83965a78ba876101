// The per-second economy: balance, produce growth, collectors, regrowth, cooldowns and the hidden chicken
// farm's eggs.
#include "game/Components/Session/Economy/FarmAnimalVolume.h"
#include "game/Components/Session/Economy/FarmBalance.h"
#include "game/Components/Session/Economy/FarmCollector.h"
#include "game/Components/Session/Economy/FarmRecoveryTerritory.h"
#include "game/Components/Session/Economy/IncrementResourceTimerComponent.h"
#include "game/Components/Session/Economy/OfflineCreateResourceComponent.h"
#include "game/Components/Session/Economy/UpdateCooldownComponent.h"
#include "tests/game/Economy/EconomyFixture.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace Orvelle::Tests
{
namespace
{

using namespace Components::Session;
using Model::FarmType;
using Model::Data::TerritoriesType;
using Model::Models::FarmModel;

// Exercises the steps of the per-second economy one at a time on a farm built by hand, with no
// running session behind them. Each test fills in the definition table and installs it, opens a
// farm of one type, adds cells and animals, then calls a step and reads the model's observable
// values. Definitions go in before the farm is opened. The steps work on the farm passed to them,
// and growth also reads the balance through a pointer, so the balance has to be calculated first.
// Only the pause between collections needs a world with a clock.
class Online : public ::testing::Test
{
protected:
    DefsReset reset;
    EconomyDefs defs;
    FarmModel farm;
};

TEST_F(Online, BalanceFlagsWhatIsShort)
{
    defs.regeneration = 10;
    struct Case
    {
        const char* name;
        int grassCells, waterCells, waterLevel, eating, drinking, animals;
        bool grassShort, waterShort;
    };
    // Supply is 10 for each cell of level 1. Two animals eating 5 need exactly 10 and are not
    // short, while one animal eating 11 is, so the comparison is strict. With no animals, a need
    // of 0 against a supply of 0 raises nothing either.
    const Case cases[] = {
        {"no pond", 1, 0, 1, 1, 1, 1, false, true},
        {"no animals", 0, 0, 1, 5, 5, 0, false, false},
        {"equal is enough", 1, 1, 1, 5, 5, 2, false, false},
        {"one more is short", 1, 1, 1, 11, 0, 1, true, false},
        {"a pond of level 0 regrows nothing", 1, 1, 0, 0, 1, 1, false, true},
    };
    for (const auto& c : cases)
    {
        // Both breeds get the same appetite, so alternating them below does not change the total
        // need. The row index is the breed number, and 0 is the diamond breed.
        defs.breeds = {{0, 0, c.eating, c.drinking}, {0, 0, c.eating, c.drinking}};
        defs.Install();
        // A new farm for each case, otherwise cells and animals of earlier cases would add to the
        // supply and the need.
        FarmModel model;
        Open(model, FarmType::Sheep);
        for (int i = 0; i < c.grassCells; ++i)
            AddTerritory(model, i, TerritoriesType::Grass, 1, 0);
        for (int i = 0; i < c.waterCells; ++i)
            AddTerritory(model, 10 + i, TerritoriesType::Water, c.waterLevel, 0);
        for (int i = 0; i < c.animals; ++i)
            AddAnimal(model, std::to_string(i), i % 2); // the diamond breed counts too

        FarmBalance balance(model);
        balance.CalculateBalance();

        EXPECT_EQ(balance.NotEnoughtGrass.Value(), c.grassShort) << c.name;
        EXPECT_EQ(balance.NotEnoughtWater.Value(), c.waterShort) << c.name;
        EXPECT_EQ(balance.Alarm.Value(), c.grassShort || c.waterShort) << c.name;
        // Owning a pond is not enough: at level 0 it gives no recovery, so the cell count and the
        // level are both checked.
        EXPECT_EQ(balance.HasWaterRecovery(), c.waterCells > 0 && c.waterLevel > 0) << c.name;
    }
}

TEST_F(Online, AlarmSubscribersSeeFalseThenTrueEverySecond)
{
    defs.breeds = {{0, 0, 0, 1}};
    defs.Install();
    Open(farm, FarmType::Sheep);
    AddAnimal(farm, "a", 0);
    FarmBalance balance(farm);
    std::vector<bool> seen;
    auto handle = balance.Alarm.Subscribe([&](const bool& value, const bool&) { seen.push_back(value); });
    balance.CalculateBalance();
    balance.CalculateBalance();
    // The alarm starts false, so the first calculation only reports true. The second one resets it
    // to false before raising it again, and subscribers see both changes. A listener must not take
    // that brief false as the end of the shortage.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

TEST(OnlineGrowth, SlowDownUsesIntegerDivisionAndSparesTheDiamondBreed)
{
    struct Case
    {
        int growth, breed, percent;
        bool alarm;
        int expected;
    };
    // The growth is divided by 100 before it is multiplied: 250 at 30 percent gives 2 * 30 = 60,
    // not 75, and 199 at 50 percent gives 50, not 99. Growth below 100 would come out as 0 and is
    // raised to 1. The last two cases keep the full 250, one for breed 0 and one because there is
    // no alarm.
    for (const Case c : {Case{250, 1, 30, true, 60}, Case{199, 1, 50, true, 50}, Case{80, 1, 70, true, 1},
                         Case{25, 1, 10, true, 1}, Case{250, 0, 30, true, 250}, Case{250, 1, 30, false, 250}})
        EXPECT_EQ(FarmAnimalVolume::Growth(c.growth, c.breed, c.alarm, c.percent), c.expected) << c.growth;
}

TEST_F(Online, GrowthWaitsForTheTutorialGateAndCapsAtFull)
{
    // Animals grow by 10 and need no food or water, so no alarm slows them and the gate alone
    // decides between 995 and 1000.
    defs.breeds = {{0, 10, 0, 0}, {0, 10, 0, 0}};
    defs.Install();
    struct Case
    {
        FarmType type;
        int tutorial;
        int part;
        bool grows;
    };
    // Sheep start growing at tutorial step 40 and chickens at step 10, so each is tried one step
    // below and exactly on its limit. The cow is the case with part 0.
    for (const Case c : {Case{FarmType::Sheep, 39, 1, false}, Case{FarmType::Sheep, 40, 1, true},
                         Case{FarmType::Chicken, 9, 1, false}, Case{FarmType::Chicken, 10, 1, true},
                         Case{FarmType::Cow, 10, 0, false}})
    {
        FarmModel model;
        Open(model, c.type);
        model.Part.SetValue(c.part);
        model.Tutorial.SetValue(c.tutorial);
        AddTerritory(model, 0, TerritoriesType::Grass, 1, 1000);
        AddTerritory(model, 1, TerritoriesType::Water, 1, 1000);
        auto nearly = AddAnimal(model, "a", 1, 995);
        auto full = AddAnimal(model, "b", 1, 1000);
        FarmBalance balance(model);
        balance.CalculateBalance();
        FarmAnimalVolume growth(model, &balance);

        growth.IncrementAnimalsVolume();

        // 995 + 10 would be 1005, so growth must stop at 1000.
        EXPECT_EQ(nearly->Volume.Value(), c.grows ? 1000 : 995) << c.tutorial;
        EXPECT_EQ(full->Volume.Value(), 1000);
    }
}

TEST_F(Online, NothingGrowsWithoutAPond)
{
    defs.breeds = {{0, 10, 0, 0}, {0, 10, 0, 0}};
    defs.Install();
    Open(farm, FarmType::Sheep);
    AddTerritory(farm, 0, TerritoriesType::Grass, 1, 1000);
    // The diamond breed is spared the slow-down, yet it must stay at 0 here too. Nobody drinks, so
    // no alarm is raised and the slow-down plays no part in this result.
    auto diamond = AddAnimal(farm, "d", 0);
    FarmBalance balance(farm);
    balance.CalculateBalance();
    FarmAnimalVolume growth(farm, &balance);
    growth.IncrementAnimalsVolume();
    EXPECT_EQ(diamond->Volume.Value(), 0);
}

TEST_F(Online, RegrowthCapsAtFullAndCooldownsStopAtZero)
{
    defs.regeneration = 10;
    defs.Install();
    Open(farm, FarmType::Sheep);
    auto nearly = AddTerritory(farm, 0, TerritoriesType::Grass, 1, 995);
    auto full = AddTerritory(farm, 1, TerritoriesType::Water, 1, 1000);
    // Level 99 must neither fail nor regrow anything: the cell keeps its 10.
    auto unknownLevel = AddTerritory(farm, 2, TerritoriesType::Grass, 99, 10);
    auto plot = AddTerritory(farm, 3, TerritoriesType::NotPurchased);
    plot->Cooldown.SetValue(1);
    int notified = 0;
    // A full cell must not notify, or its listeners would be woken every second for a value that
    // has not changed.
    auto handle = full->Volume.Subscribe([&](const int&, const int&) { ++notified; });

    FarmRecoveryTerritory recovery(farm);
    recovery.RecoveryTerritories();
    UpdateCooldownComponent::DecrementTerritoryCooldown(farm);
    // The first call takes the cooldown from 1 to 0; this second one proves that it does not go
    // below zero.
    UpdateCooldownComponent::DecrementTerritoryCooldown(farm);

    EXPECT_EQ(nearly->Volume.Value(), 1000);
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(unknownLevel->Volume.Value(), 10);
    EXPECT_EQ(plot->Cooldown.Value(), 0);
}

TEST_F(Online, CollectorTakesFullProduceIntoTheFirstRepositoryWithRoom)
{
    defs.breeds = {{50, 0, 0, 0}, {4, 0, 0, 0}};
    defs.maxRepository = 10;
    defs.Install();
    Open(farm, FarmType::Cow);
    farm.Collector.SetValue(100);
    farm.FeedBoostMultiply.SetValue(2);
    // This repository comes first but is already at the limit of 10, so the collector has to pass
    // over it to the next one.
    auto full = AddTerritory(farm, 0, TerritoriesType::Repository, 1, 10);
    auto repository = AddTerritory(farm, 1, TerritoriesType::Repository, 1, 5);
    auto diamond = AddAnimal(farm, "d", 0, 1000);
    auto cow = AddAnimal(farm, "c", 1, 1000);
    FarmCollector collector(farm);

    EXPECT_TRUE(collector.TryCollect());
    EXPECT_EQ(cow->Volume.Value(), 0);
    // One collection pays the breed's 4 times the feed boost of 2. The money is credited in full
    // even though the volume beside it is cut off at the limit.
    EXPECT_EQ(repository->Money.Value(), 8);
    EXPECT_EQ(repository->Volume.Value(), 10); // 5 + 8, capped
    EXPECT_EQ(full->Money.Value(), 0);
    EXPECT_FALSE(collector.TryCollect()); // no room left, and the diamond cow is never milked
    EXPECT_EQ(diamond->Volume.Value(), 1000);

    // Room is made and the cow is full again, so the missing collector time is the only thing left
    // that can stop the collection.
    repository->Volume.SetValue(0);
    farm.Collector.SetValue(0);
    cow->Volume.SetValue(1000);
    EXPECT_FALSE(collector.TryCollect()); // no collector time
}

TEST_F(Online, EggCatcherWaitsTenSecondsAndLeavesDiamondEggs)
{
    defs.breeds = {{50, 0, 0, 0}, {3, 0, 0, 0}};
    defs.Install();
    Open(farm, FarmType::Chicken);
    farm.Collector.SetValue(100);
    auto cell = AddTerritory(farm, 0, TerritoriesType::Grass, 1, 1000);
    auto repository = AddTerritory(farm, 1, TerritoriesType::Repository, 1);
    auto egg = std::make_shared<Model::Data::ResourceData>(1);
    auto diamond = std::make_shared<Model::Data::ResourceData>(0);
    // The diamond egg is far past the ten seconds and lies first in the cell, so only its breed
    // can keep it from being taken.
    diamond->Timer = 100.0f;
    cell->AddResource(diamond);
    cell->AddResource(egg);
    FarmCollector collector(farm);

    IncrementResourceTimerComponent::UpdateTimer(farm.Territories(), 5.0f);
    EXPECT_FALSE(collector.TryCollect());
    IncrementResourceTimerComponent::UpdateTimer(farm.Territories(), 5.0f);
    EXPECT_FALSE(collector.TryCollect()); // exactly 10 s is not older than 10 s
    IncrementResourceTimerComponent::UpdateTimer(farm.Territories(), 0.02f);
    EXPECT_TRUE(collector.TryCollect());

    EXPECT_TRUE(egg->Collected.Value());
    // The collected egg has left the cell and the diamond one remains.
    EXPECT_EQ(cell->ResourceCount(), 1u);
    EXPECT_EQ(repository->Volume.Value(), 1);
    EXPECT_EQ(repository->Money.Value(), 3);
}

// Runs one collector routine the way the session's collector component does.
class RoutineHost : public Engine::Component
{
public:
    // Borrowed, not owned. It must be set before the first step of the world, because Start uses
    // it without a check.
    FarmCollector* collector = nullptr;

protected:
    void Start() override { StartRoutine(collector->StartRoutine()); }
};

TEST_F(Online, CollectorPausesOneOverSpeedBetweenCollections)
{
    defs.speed = 0.5f;
    defs.Install();
    Open(farm, FarmType::Sheep);
    farm.Collector.SetValue(100);
    AddTerritory(farm, 0, TerritoriesType::Repository, 1);
    auto first = AddAnimal(farm, "a", 1, 1000);
    auto second = AddAnimal(farm, "b", 1, 1000);
    FarmCollector collector(farm);
    // The pause is one divided by the speed: 1 / 0.5 = 2 seconds.
    EXPECT_FLOAT_EQ(collector.Delay(), 2.0f);

    Engine::World world;
    Engine::HeadlessBackend backend(world, 0.1f);
    auto* host = world.CreateObject("Collector")->AddComponent<RoutineHost>();
    host->collector = &collector;
    // The first collection happens at once, without waiting for the pause, and takes one animal
    // only.
    backend.Step();
    EXPECT_EQ(first->Volume.Value(), 0);
    EXPECT_EQ(second->Volume.Value(), 1000);
    backend.RunSeconds(1.8);
    EXPECT_EQ(second->Volume.Value(), 1000);
    // After 1.8 seconds the pause was still running; another 0.3 makes 2.1 and passes the 2 second
    // mark. The margins on both sides keep the 0.1 second steps from deciding the result.
    backend.RunSeconds(0.3);
    EXPECT_EQ(second->Volume.Value(), 0);
}

TEST_F(Online, HiddenChickenFarmLaysTheEggsOfFullChickens)
{
    defs.Install();
    Open(farm, FarmType::Chicken);
    auto cell = AddTerritory(farm, 0, TerritoriesType::Grass, 1, 1000);
    auto hen = AddAnimal(farm, "hen", 1, 1000);
    auto waiting = AddAnimal(farm, "waiting", 1, 999);
    // Full, of the diamond breed, and with two diamonds already given, so the next one is its
    // last.
    auto gem = AddAnimal(farm, "gem", 0, 1000, 2);

    OfflineCreateResourceComponent::CreateEggs(farm);

    // One egg from the hen and one from the diamond chicken. The one at 999 is not full and lays
    // nothing.
    EXPECT_EQ(cell->ResourceCount(), 2u);
    EXPECT_EQ(hen->Volume.Value(), 0);
    EXPECT_EQ(waiting->Volume.Value(), 999);
    EXPECT_EQ(farm.AnimalCount(), 2u); // the diamond chicken left after its third diamond
    // The test's shared pointer keeps the animal readable after it has left the farm.
    EXPECT_EQ(gem->Diamond(), 3);
}

} // namespace
} // namespace Orvelle::Tests
