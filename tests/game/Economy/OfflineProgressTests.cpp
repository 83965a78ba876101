// Offline progress: the worked absences, the collector's share and its rounding, the chicken farm's eggs,
// the diamond chicken, full cells, the cow repository overshoot and the catch-up after a suspension or pause.
#include "game/Components/Session/Economy/AutoProgressComponent.h"
#include "game/Model/GameSession.h"
#include "game/Model/Models/UserModel.h"
#include "tests/game/Economy/EconomyFixture.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/System.h"

#include <gtest/gtest.h>

namespace Orvelle::Tests
{
namespace
{

using Components::Session::AutoProgressComponent;
using Model::FarmType;
using Model::Data::TerritoriesType;
using Model::Models::FarmModel;

// Works on a bare FarmModel without a world or session, since ProgressFarm needs nothing but the
// farm and the installed definitions. SetUp does not install them: each test first edits defs and
// then calls Install.
class OfflineProgress : public ::testing::Test
{
protected:
    // A fixed seed makes random draws the same on each run, whichever tests ran before.
    void SetUp() override { Engine::Random::Seed(7); }
    DefsReset reset;
    EconomyDefs defs;
    FarmModel farm;
};

// Without collector time nothing is carried off, so each ordinary gauge stops at one full unit.
// Growth 20 over 7200 s would add 144000 to the first sheep's 100, yet it ends at 1000.
TEST_F(OfflineProgress, SheepWithoutCollectorEndsFullAndStoresNothing)
{
    defs.Install();
    Open(farm, FarmType::Sheep);
    AddTerritory(farm, 0, TerritoriesType::Grass, 1, 1000);
    AddTerritory(farm, 1, TerritoriesType::Water, 1, 1000);
    auto repository = AddTerritory(farm, 2, TerritoriesType::Repository, 1, 3, 30);
    auto sheep = AddAnimal(farm, "a", 1, 100);
    auto other = AddAnimal(farm, "b", 2, 0);
    auto diamond = AddAnimal(farm, "d", 0, 200);

    AutoProgressComponent::ProgressFarm(farm, 7200);

    EXPECT_EQ(sheep->Volume.Value(), 1000);
    EXPECT_EQ(other->Volume.Value(), 1000);
    EXPECT_EQ(diamond->Volume.Value(), 200); // diamond animals do not progress on this farm
    EXPECT_EQ(repository->Volume.Value(), 3);
    EXPECT_EQ(repository->Money.Value(), 30);
}

// The sheep starts at 500 and gains 600 * 20 = 12000 while the collector runs: 12 units leave and
// 500 remain. The other 3000 s fill the gauge to 1000. With room for 5 units, the rest is not
// stored and the gauge is full all the same.
TEST_F(OfflineProgress, SheepWithCollectorTimeStoresItsUnits)
{
    // Collector 600 s of 3600 s, growth 20: 12 units; the collector is then out, so the boost is back to 1.
    struct Case
    {
        int maxRepository;
        int expectedVolume;
    };
    for (const Case c : {Case{40, 12}, Case{5, 5}})
    {
        defs.maxRepository = c.maxRepository;
        defs.Install();
        FarmModel sheepFarm;
        Open(sheepFarm, FarmType::Sheep);
        sheepFarm.Collector.SetValue(600);
        // A boost of 3 changes neither the 12 units nor their price of 10 each; it is set to show
        // that it falls back to 1 when the collector runs out.
        sheepFarm.FeedBoostMultiply.SetValue(3);
        auto repository = AddTerritory(sheepFarm, 0, TerritoriesType::Repository, 1);
        auto sheep = AddAnimal(sheepFarm, "a", 1, 500);

        AutoProgressComponent::ProgressFarm(sheepFarm, 3600);

        EXPECT_EQ(sheepFarm.Collector.Value(), 0);
        EXPECT_EQ(sheepFarm.FeedBoostMultiply.Value(), 1);
        EXPECT_EQ(sheep->Volume.Value(), 1000);
        EXPECT_EQ(repository->Volume.Value(), c.expectedVolume) << c.maxRepository;
        EXPECT_EQ(repository->Money.Value(), c.expectedVolume * 10) << c.maxRepository;
    }
}

// The rate is rounded before it is multiplied by the time: 2 * 1000 s is 2000 on the gauge, two
// units. Rounding the half up would give a rate of 3 and three units.
TEST_F(OfflineProgress, AlarmRoundsTheSlowedRateHalfToEven)
{
    // Growth 25 at 10 percent: 2.5 rounds to 2 units per 1000 s of collector time; without alarm 25.
    defs.breeds = {{0, 0, 0, 0}, {1, 25, 0, 5}};
    defs.badPercent = 10;
    for (const bool alarm : {true, false})
    {
        defs.Install();
        FarmModel sheepFarm;
        Open(sheepFarm, FarmType::Sheep);
        sheepFarm.Collector.SetValue(5000);
        auto repository = AddTerritory(sheepFarm, 0, TerritoriesType::Repository, 1);
        // The water cell is the one difference between the two runs. The breed drinks, so without
        // water it is in alarm and grows at the reduced rate.
        if (!alarm)
            AddTerritory(sheepFarm, 1, TerritoriesType::Water, 1, 1000);
        AddAnimal(sheepFarm, "a", 1);

        AutoProgressComponent::ProgressFarm(sheepFarm, 1000);

        EXPECT_EQ(repository->Volume.Value(), alarm ? 2 : 25) << alarm;
    }
}

// The two prices show that each animal's count is rounded by itself. Scaling the total, 11 * 2/8 =
// 2.75, would also give 3 units, but would not tell which ones; 1 * 7 + 2 * 100 = 207 does.
TEST_F(OfflineProgress, CollectorShareScalesAndRoundsEachCount)
{
    // Speed 0.2 moves the produce of 2 animals; with 8 the counts are scaled by 2/8: 5 -> 1, 6 -> Round(1.5)
    // = 2.
    defs.speed = 0.2f;
    defs.maxRepository = 1000;
    defs.breeds = {{0, 0, 0, 0}, {7, 5, 0, 0}, {100, 6, 0, 0}, {1, 0, 0, 0}};
    defs.Install();
    Open(farm, FarmType::Sheep);
    farm.Collector.SetValue(5000);
    auto repository = AddTerritory(farm, 0, TerritoriesType::Repository, 1);
    auto five = AddAnimal(farm, "five", 1);
    AddAnimal(farm, "six", 2);
    // These six do not grow, so they store nothing, but they count among the 8 animals that share
    // the collector and so lower the share of the other two.
    for (int i = 0; i < 6; ++i)
        AddAnimal(farm, "idle" + std::to_string(i), 3);

    AutoProgressComponent::ProgressFarm(farm, 1000);

    EXPECT_EQ(repository->Volume.Value(), 3);
    EXPECT_EQ(repository->Money.Value(), 1 * 7 + 2 * 100);
    EXPECT_EQ(five->Volume.Value(), 0); // everything it made was stored, nothing waits on it
}

// Animals are served in the order they were added: the first stores both units, the second one.
// Its other unit stays on it as a full gauge of 1000, in contrast to the test above, where the
// part beyond the collector's share does not wait.
TEST_F(OfflineProgress, UnitsWithoutRoomWaitOnTheirAnimal)
{
    defs.maxRepository = 3;
    defs.Install();
    Open(farm, FarmType::Sheep);
    farm.Collector.SetValue(5000);
    auto repository = AddTerritory(farm, 0, TerritoriesType::Repository, 1);
    auto first = AddAnimal(farm, "a", 1);  // 2 units in 100 s
    auto second = AddAnimal(farm, "b", 1); // 2 units, only one fits

    AutoProgressComponent::ProgressFarm(farm, 100);

    EXPECT_EQ(repository->Volume.Value(), 3);
    EXPECT_EQ(first->Volume.Value(), 0);
    EXPECT_EQ(second->Volume.Value(), 1000);
}

// On the cow farm a unit fills the repository by its worth, price 4 times boost 2, and not by one
// as on the sheep farm. Growth 2 over 1000 s gives two units, so the boost raises the worth and
// not the number.
TEST_F(OfflineProgress, CowRepositoryOvershootsOnceThenTheNextTakesOver)
{
    // Room 5 and a unit worth 8: the first unit goes in (3 over, evened out at the end), the next moves on.
    defs.breeds = {{0, 0, 0, 0}, {4, 2, 0, 0}};
    defs.maxRepository = 40;
    defs.Install();
    Open(farm, FarmType::Cow);
    farm.Collector.SetValue(5000);
    farm.FeedBoostMultiply.SetValue(2);
    auto first = AddTerritory(farm, 0, TerritoriesType::Repository, 1, 35, 0);
    auto second = AddTerritory(farm, 1, TerritoriesType::Repository, 1, 0, 0);
    AddAnimal(farm, "cow", 1);

    AutoProgressComponent::ProgressFarm(farm, 1000); // 2 units

    // 35 + 8 = 43 is cut to the limit of 40, while the money keeps the full 8 of the unit.
    EXPECT_EQ(first->Volume.Value(), 40);
    EXPECT_EQ(first->Money.Value(), 8);
    EXPECT_EQ(second->Volume.Value(), 8);
    EXPECT_EQ(second->Money.Value(), 8);
    EXPECT_EQ(farm.FeedBoostMultiply.Value(), 2); // the collector still runs
}

// A chicken farm where eggs the collector does not take are laid on the grass and water cells, so
// the tests check the cells as well as the repository.
class ChickenOffline : public OfflineProgress
{
protected:
    // Idle chickens do not grow but count when the collector's capacity is shared out, so speed
    // and their number together set the share. The collector gets 5000 s, longer than the absences
    // used here.
    void Build(float speed, int idleChickens)
    {
        defs.speed = speed;
        defs.maxRepository = 100;
        defs.breeds = {{0, 1000, 0, 0}, {5, 5, 0, 0}, {1, 0, 0, 0}};
        defs.Install();
        Open(farm, FarmType::Chicken);
        farm.Collector.SetValue(5000);
        grass = AddTerritory(farm, 0, TerritoriesType::Grass, 1, 1000);
        water = AddTerritory(farm, 1, TerritoriesType::Water, 1, 1000);
        repository = AddTerritory(farm, 2, TerritoriesType::Repository, 1);
        AddAnimal(farm, "layer", 1); // 5 eggs in 1000 s
        for (int i = 0; i < idleChickens; ++i)
            AddAnimal(farm, "idle" + std::to_string(i), 2);
    }
    // An egg's type is the breed of its chicken: 1 for the layer, 0 for a diamond egg. Build must
    // have run, since both cell pointers are null before it.
    size_t LaidOfType(int type) const
    {
        size_t count = 0;
        for (const auto& cell : {grass, water})
            for (const auto& item : cell->Resources())
                count += item->Type == type ? 1 : 0;
        return count;
    }

    std::shared_ptr<Model::Data::TerritoryData> grass, water, repository;
};

// The share is rounded down here, while the sheep farm rounds to the nearest. Two eggs at price 5
// give 10 money; the other three go to grass, water and grass again, which makes 2 and 1.
TEST_F(ChickenOffline, ShareOfFiftyStoresTwoOfFiveEggsAndLaysTheRest)
{
    Build(0.2f, 3); // capacity 2 of 4 chickens: share 50, Floor(2.5) = 2
    AutoProgressComponent::ProgressFarm(farm, 1000);

    EXPECT_EQ(repository->Volume.Value(), 2);
    EXPECT_EQ(repository->Money.Value(), 10);
    EXPECT_EQ(LaidOfType(1), 3u);
    EXPECT_EQ(grass->ResourceCount(), 2u); // the emptier cell first, the earlier among equals
    EXPECT_EQ(water->ResourceCount(), 1u);
}

// Six eggs fill a cell for ordinary eggs. They are of type 2, so they do not disturb the counts of
// types 0 and 1. The layer's five eggs find no place and are gone, while the diamond eggs are laid
// beyond the limit.
TEST_F(ChickenOffline, FullCellsLoseOrdinaryEggsButTakeDiamondEggs)
{
    Build(1.0f, 0);
    // Replaces the 5000 s that Build has set, so this must come after it.
    farm.Collector.SetValue(0); // nothing goes to the repository
    for (const auto& cell : {grass, water})
        for (int i = 0; i < 6; ++i)
            cell->AddResource(std::make_shared<Model::Data::ResourceData>(2));
    AddAnimal(farm, "gem", 0, 0, 0); // 1000 per second: three diamond eggs over the absence, then it leaves

    AutoProgressComponent::ProgressFarm(farm, 1000);

    EXPECT_EQ(LaidOfType(1), 0u);
    EXPECT_EQ(LaidOfType(0), 3u);
    EXPECT_EQ(repository->Volume.Value(), 0);
}

// With 2 given and 4 units due, one more diamond reaches three and the rest goes beyond it: one
// egg is laid and the chicken leaves. With 0 given and exactly 3 due, all three are laid and it
// stays, since three is reached but not passed.
TEST_F(ChickenOffline, DiamondChickenLeavesWhenItsThirdDiamondIsPassed)
{
    struct Case
    {
        int diamondsGiven;
        int growth; // per second; 1 s away
        size_t laid;
        bool stays;
    };
    for (const Case c : {Case{2, 4000, 1, false}, Case{0, 3000, 3, true}})
    {
        defs.breeds = {{0, c.growth, 0, 0}, {1, 0, 0, 0}};
        defs.Install();
        FarmModel chickens;
        Open(chickens, FarmType::Chicken);
        auto cell = AddTerritory(chickens, 0, TerritoriesType::Grass, 1, 1000);
        auto gem = AddAnimal(chickens, "gem", 0, 0, c.diamondsGiven);

        AutoProgressComponent::ProgressFarm(chickens, 1);

        EXPECT_EQ(cell->ResourceCount(), c.laid) << c.diamondsGiven;
        EXPECT_EQ(chickens.AnimalCount(), c.stays ? 1u : 0u) << c.diamondsGiven;
        // The farm may have dropped the chicken by now; the pointer from AddAnimal still holds it.
        EXPECT_EQ(gem->Diamond(), c.diamondsGiven); // the count itself is not changed offline
    }
}

// Growth alone would give all five chickens the same gauge, as they start alike. Values spread
// between 0 and 999 therefore come from the random source.
TEST_F(OfflineProgress, ChickenGaugesAfterTheCollectorAreDrawnFromTheSeededSource)
{
    defs.Install();
    // Seeds the source and builds a new farm on each call, so that the result depends on the seed
    // alone and calls can be compared.
    auto gauges = [&](uint64_t seed)
    {
        Engine::Random::Seed(seed);
        FarmModel chickens;
        Open(chickens, FarmType::Chicken);
        for (int i = 0; i < 5; ++i)
            AddAnimal(chickens, std::to_string(i), 1, 1000);
        AutoProgressComponent::ProgressFarm(chickens, 60);
        std::vector<int> values;
        for (const auto& animal : chickens.Animals())
        {
            EXPECT_GE(animal->Volume.Value(), 0);
            EXPECT_LE(animal->Volume.Value(), 999);
            values.push_back(animal->Volume.Value());
        }
        return values;
    };
    // The first line shows that the draw repeats, the second that it follows the seed; one
    // differing gauge among the five is enough for that.
    EXPECT_EQ(gauges(11), gauges(11));
    EXPECT_NE(gauges(11), gauges(12));
}

// The free-reward timers run for all three farms, while cell cooldowns and growth need a farm that
// is opened and past its first tutorial. The chicken farm fails the first condition and the cow
// farm the second, and both keep their cooldown of 300.
TEST_F(OfflineProgress, TimersRunForEveryFarmButOnlyOpenedFarmsProduce)
{
    defs.Install();
    Model::Models::UserModel user;
    user.TakeFreeDiamondTime.SetValue(100);
    FarmModel sheep, chicken, cow;
    Open(sheep, FarmType::Sheep);
    chicken.Type = FarmType::Chicken; // chapter 0: not opened
    Open(cow, FarmType::Cow);
    cow.Tutorial.SetValue(9); // first tutorial not done
    for (FarmModel* farm : {&sheep, &chicken, &cow})
    {
        farm->FreeSoftTimer.SetValue(500);
        AddTerritory(*farm, 0, TerritoriesType::NotPurchased).get()->Cooldown.SetValue(300);
        AddAnimal(*farm, "a", 1, 0);
    }

    // An absence of zero or of negative length must leave the timers alone; subtracting -50 would
    // lengthen them.
    AutoProgressComponent::Progress(user, sheep, chicken, cow, 0);
    AutoProgressComponent::Progress(user, sheep, chicken, cow, -50);
    EXPECT_EQ(user.TakeFreeDiamondTime.Value(), 100);

    AutoProgressComponent::Progress(user, sheep, chicken, cow, 200);
    // 100 - 200 stops at 0 and does not go negative.
    EXPECT_EQ(user.TakeFreeDiamondTime.Value(), 0);
    for (FarmModel* farm : {&sheep, &chicken, &cow})
        EXPECT_EQ(farm->FreeSoftTimer.Value(), 300);
    EXPECT_EQ(sheep.Territories()[0]->Cooldown.Value(), 100);
    EXPECT_EQ(chicken.Territories()[0]->Cooldown.Value(), 300);
    EXPECT_EQ(cow.Territories()[0]->Cooldown.Value(), 300);
    // 200 s at growth 20 are 4000, held at one full unit of 1000 because no collector runs.
    EXPECT_EQ(sheep.Animals()[0]->Volume.Value(), 1000);
    EXPECT_EQ(chicken.Animals()[0]->Volume.Value(), 0);
    EXPECT_EQ(cow.Animals()[0]->Volume.Value(), 0);
}

// A year is 31536000 s. At growth 1000 that is over 31 billion on one gauge, far beyond 32 bits,
// and each cow makes 31536000 units worth a million each, so the intermediate results need a wider
// type.
TEST_F(OfflineProgress, AYearAwayFillsEveryRepositoryWithoutOverflow)
{
    defs.breeds = {{0, 1000, 0, 0}, {1000000, 1000, 0, 0}};
    defs.maxRepository = 1000000;
    defs.Install();
    Open(farm, FarmType::Cow);
    farm.Collector.SetValue(365 * 86400);
    auto repository = AddTerritory(farm, 0, TerritoriesType::Repository, 1);
    for (int i = 0; i < 50; ++i)
        AddAnimal(farm, std::to_string(i), 1);

    AutoProgressComponent::ProgressFarm(farm, 365 * 86400);

    // A single unit is worth 1000000 and fills the repository exactly. The many others find no
    // room, and each cow is left with one full gauge.
    EXPECT_EQ(repository->Volume.Value(), 1000000);
    EXPECT_EQ(repository->Money.Value(), 1000000);
    for (const auto& animal : farm.Animals())
        EXPECT_EQ(animal->Volume.Value(), 1000);
}

// Each tick compares the clock with the one before it. A gap of up to five seconds counts as
// normal play, and only a longer one is treated as an absence.
TEST(AutoProgressTick, CatchesUpOnlyAfterAGapOfMoreThanFiveSeconds)
{
    DefsReset reset;
    EconomyDefs{}.Install();
    Engine::Log::Quiet(true);
    int64_t now = 1'000'000;
    // The lambda reads now by reference, so changing the variable moves the clock at once. The
    // override has to be removed before the variable goes out of scope, which is done at the end,
    // after the world is gone.
    Engine::System::SetUnixTimeOverride([&] { return now; });
    {
        Engine::World world;
        Engine::HeadlessBackend backend(world);
        auto* object = world.CreateObject("Session");
        auto* session = object->AddComponent<Model::GameSession>(); // no server: it stays unloaded
        auto* progress = object->AddComponent<AutoProgressComponent>();
        progress->SetGameSession(session);
        backend.Step();
        session->SheepFarm().FreeSoftTimer.SetValue(100);

        now += 5;
        progress->TickTimer();
        EXPECT_EQ(session->SheepFarm().FreeSoftTimer.Value(), 100);
        now += 6;
        progress->TickTimer();
        // The six seconds since the last tick are caught up, not eleven: the first tick moved the
        // reference even though it caught nothing up.
        EXPECT_EQ(session->SheepFarm().FreeSoftTimer.Value(), 94);
        now -= 30; // a clock set back catches nothing up
        progress->TickTimer();
        EXPECT_EQ(session->SheepFarm().FreeSoftTimer.Value(), 94);

        // The countdown to the new day follows the time asleep, down to 0 and no further.
        session->TimeToNewDay.SetValue(1000);
        now += 600;
        progress->TickTimer();
        // The tick after the clock was set back took the earlier time as its new reference, so the
        // full 600 s count: 1000 - 600 = 400. Measured from the older time it would be 570 s and
        // leave 430.
        EXPECT_EQ(session->TimeToNewDay.Value(), 400);
        now += 86400;
        progress->TickTimer();
        EXPECT_EQ(session->TimeToNewDay.Value(), 0);
    }
    Engine::System::SetUnixTimeOverride(nullptr);
    Engine::Log::Quiet(false);
}

// A pause is measured from its start to the return and has no five-second limit, unlike the gap
// between ticks. The return also moves the reference of the next tick, so the same time is not
// taken off twice.
TEST(AutoProgressTick, AReturnFromAPauseCatchesUpTheTimeAwayAtOnceAndOnlyOnce)
{
    DefsReset reset;
    EconomyDefs{}.Install();
    Engine::Log::Quiet(true);
    int64_t now = 1'000'000;
    Engine::System::SetUnixTimeOverride([&] { return now; });
    {
        Engine::World world;
        Engine::HeadlessBackend backend(world);
        auto* object = world.CreateObject("Session");
        auto* session = object->AddComponent<Model::GameSession>();
        auto* progress = object->AddComponent<AutoProgressComponent>();
        progress->SetGameSession(session);
        backend.Step();
        session->SheepFarm().FreeSoftTimer.SetValue(5000);
        session->TimeToNewDay.SetValue(4000);

        // Before the load the models are blank: a pause then is the start-up's business.
        world.SetPaused(true);
        now += 100;
        world.SetPaused(false);
        EXPECT_EQ(session->SheepFarm().FreeSoftTimer.Value(), 5000);

        // From here on a pause counts. The tick takes up the time passed so far, and both timers
        // are set again after it so that the numbers below start from known values.
        session->MarkLoaded();
        progress->TickTimer();
        session->SheepFarm().FreeSoftTimer.SetValue(5000);
        session->TimeToNewDay.SetValue(4000);
        // This second lies between the last tick and the pause. It must not be caught up: the
        // timer goes to 5000 - 3 = 4997 and not to 4996.
        now += 1;
        world.SetPaused(true);
        now += 3;
        world.SetPaused(false);
        // Caught up within the return itself, before any routine of the next frame, and to the second: a
        // short pause counts too, and the time since the last tick was played live.
        EXPECT_EQ(session->SheepFarm().FreeSoftTimer.Value(), 4997);
        EXPECT_EQ(session->TimeToNewDay.Value(), 3997);

        world.SetPaused(true);
        now += 3600;
        world.SetPaused(false);
        // 4997 - 3600 = 1397, and the countdown to the new day likewise goes from 3997 to 397.
        EXPECT_EQ(session->SheepFarm().FreeSoftTimer.Value(), 1397);
        EXPECT_EQ(session->TimeToNewDay.Value(), 397);
        // The tick after the return has nothing left to catch up.
        now += 1;
        // If the return had not moved the reference, this tick would see 1 + 3 + 3600 + 1 = 3605 s
        // since the last one and take the pause off again.
        progress->TickTimer();
        EXPECT_EQ(session->SheepFarm().FreeSoftTimer.Value(), 1397);
    }
    Engine::System::SetUnixTimeOverride(nullptr);
    Engine::Log::Quiet(false);
}

} // namespace
} // namespace Orvelle::Tests
