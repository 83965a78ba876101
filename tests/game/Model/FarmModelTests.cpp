// The farm model's money, collector, cave, produce-placement and chapter-task rules, and its records.
#include "game/Components/Session/Save/SaveFarmModelData.h"
#include "game/Components/Session/Save/SaveMapping.h"
#include "game/Model/Models/FarmModel.h"
#include "game/fixtures/GameFixtures.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

using namespace Orvelle::Model;
using namespace Orvelle::Model::Data;
using namespace Orvelle::Model::Models;

namespace
{

// Checks the farm's rules on three levels: FarmModel with its money, timers, chapters and lists;
// the territories, animals and produce it holds; and the step from a saved record to a live model.
// The farm holds its territories and animals through shared pointers and recognises them by
// object, so the tests keep the pointers they add and look for those same objects later. Chapter
// tasks and the diamond animal's time come from the shared definitions, so tests that touch them
// open a DefsFixtureScope first. The other tests run on a bare farm.
std::shared_ptr<TerritoryData> Cell(TerritoriesType type, int x = 0, int y = 0, int level = 1)
{
    return std::make_shared<TerritoryData>(TerritoryPosition{x, y}, type, level, 0, 0, 0, false,
                                           TerritoriesType::Closed);
}

// How many pieces lie on a cell is what GetMinResourceTerritory compares, so the tests set
// fullness through this count.
void AddPieces(TerritoryData& cell, int count)
{
    for (int i = 0; i < count; ++i)
        cell.AddResource(std::make_shared<ResourceData>(1));
}

// The fields of a saved task that chapter loading reads.
struct SavedTask
{
    // SetCurrentPartTask accepts this test's own type as well as Task, so it reads these members
    // by name; renaming one here stops the test from compiling.
    std::string Id;
    int Progress = 0;
    bool AwardTaken = false;
    bool Done = false;
};

} // namespace

TEST(FarmModel, NewModelDefaults)
{
    FarmModel farm;
    EXPECT_EQ(farm.Money.Value(), 0u);
    EXPECT_EQ(farm.Part.Value(), 0);
    // 1 is the neutral factor, so a farm without a boost is unaffected by it.
    EXPECT_EQ(farm.FeedBoostMultiply.Value(), 1);
    EXPECT_TRUE(farm.FeedBoostAd());
    // No chapter is open yet, so no award is waiting; opening a chapter clears this flag.
    EXPECT_TRUE(farm.TakenPartAward());
    EXPECT_FALSE(farm.DiamondAnimalAd());
    EXPECT_FALSE(farm.DoubleCollectorTaken());
    EXPECT_TRUE(farm.Territories().empty());
    EXPECT_TRUE(farm.Animals().empty());
}

TEST(FarmModel, MoneyNeverGoesBelowZeroNorWrapsRound)
{
    struct Case
    {
        uint64_t money, take, left;
    };
    // 3 - 5 in unsigned arithmetic would wrap to nearly 2^64, so taking more than there is has to
    // leave 0.
    for (const Case c : {Case{5, 5, 0}, Case{3, 5, 0}, Case{10, 5, 5}, Case{0, 0, 0}})
    {
        FarmModel farm;
        farm.IncrementMoney(c.money, SoftIncomePlace::hand_collect);
        farm.DecrementMoney(c.take, SoftOutcomePlace::buy_animal);
        EXPECT_EQ(farm.Money.Value(), c.left) << c.money << " - " << c.take;
    }
    FarmModel rich;
    rich.IncrementMoney(std::numeric_limits<uint64_t>::max() - 1, SoftIncomePlace::sell_resource);
    // Adding 10 to a sum one below the maximum would wrap round to 8; the money stays at the
    // maximum instead.
    rich.IncrementMoney(10, SoftIncomePlace::sell_resource);
    EXPECT_EQ(rich.Money.Value(), std::numeric_limits<uint64_t>::max());
    // Having exactly the asked amount is enough.
    EXPECT_TRUE(rich.CheckEnoughMoney(std::numeric_limits<uint64_t>::max()));
    EXPECT_FALSE(FarmModel().CheckEnoughMoney(1));
}

TEST(FarmModel, CollectorTimeDoubleFlagAndBoostEnd)
{
    FarmModel farm;
    // The first call starts the collector. A second call while it is still running adds its time
    // and marks the double.
    farm.IncrementCollectorTime(60);
    EXPECT_FALSE(farm.DoubleCollectorTaken());
    farm.IncrementCollectorTime(60);
    EXPECT_TRUE(farm.DoubleCollectorTaken());
    EXPECT_EQ(farm.Collector.Value(), 120);

    FarmModel boosted;
    boosted.IncrementCollectorTime(1);
    boosted.IncrementCollectorTime(0); // running: marks the double
    boosted.FeedBoostMultiply.SetValue(3);
    // Reaching 0 ends the boost as well: the multiplier returns to 1 and the double mark is
    // cleared.
    boosted.DecrementCollectorTime(1);
    EXPECT_EQ(boosted.Collector.Value(), 0);
    EXPECT_EQ(boosted.FeedBoostMultiply.Value(), 1);
    EXPECT_FALSE(boosted.DoubleCollectorTaken());

    FarmModel overshoot;
    overshoot.IncrementCollectorTime(3);
    // 3 - 10 is held at 0, not stored as -7.
    overshoot.DecrementCollectorTime(10);
    EXPECT_EQ(overshoot.Collector.Value(), 0);
}

TEST(FarmModel, DiamondAnimalTimerAndAdvertisementFlag)
{
    Orvelle::Tests::DefsFixtureScope defs;
    FarmModel farm;
    // The flag is set while the timer stands at 0, a state the next decrement has to resolve.
    farm.TakeAdDiamondAnimal();
    farm.DecrementDiamondAnimalTime(1); // nothing left: the extra is offered again
    EXPECT_FALSE(farm.DiamondAnimalAd());
    EXPECT_EQ(farm.DiamondAnimalTime.Value(), 0);

    farm.ResetDiamondAnimalTime();
    // 900 is DiamondAnimalTime in the fixture's definitions.
    EXPECT_EQ(farm.DiamondAnimalTime.Value(), 900);
    farm.TakeAdDiamondAnimal();
    // 900 - 901 leaves -1 and the flag still set. The flag is cleared only by a later call that
    // finds no time left, so it goes one call after the timer has run out.
    farm.DecrementDiamondAnimalTime(901); // no floor while counting
    EXPECT_EQ(farm.DiamondAnimalTime.Value(), -1);
    EXPECT_TRUE(farm.DiamondAnimalAd());
    farm.DecrementDiamondAnimalTime(1);
    EXPECT_FALSE(farm.DiamondAnimalAd());
}

TEST(FarmModel, FreeSoftTimerStopsAtZeroAndBoostsClear)
{
    FarmModel farm;
    farm.FreeSoftTimer.SetValue(4);
    farm.DecrementFreeSoftTimer(10);
    EXPECT_EQ(farm.FreeSoftTimer.Value(), 0);
    // A stored timer below zero and the longest offline time: no wrap round to a huge timer.
    farm.FreeSoftTimer.SetValue(-5);
    // -5 - 2147483647 is below the smallest int, so a plain int subtraction would overflow before
    // a floor at 0 could apply.
    farm.DecrementFreeSoftTimer(std::numeric_limits<int>::max());
    EXPECT_EQ(farm.FreeSoftTimer.Value(), 0);
    // A new farm starts with this flag set, so the check below sees it being cleared.
    farm.ClearBoosts();
    EXPECT_FALSE(farm.FeedBoostAd());
}

TEST(FarmModel, GetMinResourceTerritory)
{
    {
        FarmModel farm;
        auto six = Cell(TerritoriesType::Grass);
        auto seven = Cell(TerritoriesType::Water);
        AddPieces(*six, 6);
        AddPieces(*seven, 7);
        // The fuller cell is added first, so choosing by order instead of by count would give the
        // wrong one.
        farm.AddTerritory(seven);
        farm.AddTerritory(six);
        // Six pieces already count as full. Passing true lifts that limit, and the cell with the
        // fewest pieces wins.
        EXPECT_EQ(farm.GetMinResourceTerritory(false), nullptr); // all full
        EXPECT_EQ(farm.GetMinResourceTerritory(true), six);      // a diamond goes on the least full
    }
    {
        FarmModel farm;
        auto repository = Cell(TerritoriesType::Repository); // empty, but not a pasture or pond
        auto a = Cell(TerritoriesType::Grass), b = Cell(TerritoriesType::Water),
             c = Cell(TerritoriesType::Grass);
        AddPieces(*a, 2);
        AddPieces(*b, 1);
        AddPieces(*c, 1);
        // The order added decides ties: a has two pieces, b and c one each, and b comes before c.
        for (const auto& t : {repository, a, b, c})
            farm.AddTerritory(t);
        EXPECT_EQ(farm.GetMinResourceTerritory(false), b); // earliest among equals
    }
    {
        FarmModel farm;
        farm.AddTerritory(Cell(TerritoriesType::House));
        // Even with the limit lifted a house is no place for produce, so the result is null and
        // callers have to check it.
        EXPECT_EQ(farm.GetMinResourceTerritory(true), nullptr);
    }
}

TEST(FarmModel, ListsHoldEachObjectOnceAndSnapshotsSurviveChanges)
{
    FarmModel farm;
    auto cell = Cell(TerritoriesType::Grass);
    farm.AddTerritory(cell);
    // Adding the same object again is ignored; otherwise the farm would count one cell twice.
    farm.AddTerritory(cell);
    EXPECT_EQ(farm.Territories().size(), 1u);

    auto replacement = Cell(TerritoriesType::Water, 1);
    auto other = Cell(TerritoriesType::Grass, 2);
    farm.AddTerritory(other);
    farm.UpdateTerritory(cell, replacement);
    // An update takes the old cell out and appends the new one, so {cell, other} becomes {other,
    // replacement}. An index into the list does not stay valid across an update.
    EXPECT_EQ(farm.Territories(), (std::vector<std::shared_ptr<TerritoryData>>{other, replacement}));
    // The new cell is added only in exchange for one that is held, so a stale pointer cannot make
    // the list grow.
    farm.UpdateTerritory(cell, Cell(TerritoriesType::Grass, 9)); // no longer held: nothing
    EXPECT_EQ(farm.Territories().size(), 2u);

    auto animal = std::make_shared<AnimalData>("a1", 1, 0, 0);
    farm.AddAnimal(animal);
    farm.AddAnimal(animal);
    const auto snapshot = farm.Animals();
    farm.RemoveAnimal(animal);
    EXPECT_EQ(snapshot.size(), 1u);
    EXPECT_TRUE(farm.Animals().empty());
    EXPECT_FALSE(farm.MaxAnimalCount());
    // The list is empty here, so it ends with exactly MaxAnimals entries; the check is already
    // true at the limit, not only above it.
    for (int i = 0; i < FarmModel::MaxAnimals; ++i)
        farm.AddAnimal(std::make_shared<AnimalData>(std::to_string(i), 1, 0, 0));
    EXPECT_TRUE(farm.MaxAnimalCount());
}

TEST(FarmModel, RemovingResourcesByObjectAndById)
{
    FarmModel farm;
    auto a = Cell(TerritoriesType::Grass), b = Cell(TerritoriesType::Water);
    farm.AddTerritory(a);
    farm.AddTerritory(b);
    // One object on two cells: removal by object has to take it from both.
    auto shared = std::make_shared<ResourceData>(1);
    a->AddResource(shared);
    b->AddResource(shared);
    auto first = std::make_shared<ResourceData>(2);
    auto twin = std::make_shared<ResourceData>(2);
    // The twin is a different object with the same id. Removal by id stops at the first match, and
    // cell a was added to the farm before cell b.
    twin->Id = first->Id;
    a->AddResource(first);
    b->AddResource(twin);

    farm.RemoveResource(shared);
    EXPECT_FALSE(a->HoldsResource(shared.get()));
    EXPECT_FALSE(b->HoldsResource(shared.get()));

    farm.RemoveResourceById(first->Id); // only the first match goes
    EXPECT_FALSE(a->HoldsResource(first.get()));
    EXPECT_TRUE(b->HoldsResource(twin.get()));
}

TEST(FarmModel, TutorialCompletedPerFarm)
{
    struct Case
    {
        FarmType type;
        int tutorial;
        bool done;
    };
    // The sheep farm's tutorial ends at step 100, those of the other two at step 10. A farm type
    // without a tutorial counts as completed even at 0.
    for (const Case c : {Case{FarmType::Sheep, 99, false}, Case{FarmType::Sheep, 100, true},
                         Case{FarmType::Chicken, 9, false}, Case{FarmType::Chicken, 10, true},
                         Case{FarmType::Cow, 10, true}, Case{static_cast<FarmType>(7), 0, true}})
    {
        FarmModel farm;
        farm.Type = c.type;
        farm.IncrementTutorial(c.tutorial);
        EXPECT_EQ(farm.TutorialCompleted(), c.done) << static_cast<int>(c.type) << " at " << c.tutorial;
    }
}

TEST(FarmModel, ChaptersAndTheirAward)
{
    Orvelle::Tests::DefsFixtureScope defs;
    FarmModel farm;
    farm.IncrementPart(3);
    // Opening chapters clears the flag a new farm starts with, so the award can be taken until
    // TakePartAward is called.
    EXPECT_FALSE(farm.TakenPartAward());
    // The opened chapter must equal the farm's number of chapters, not just reach it: 3 matches
    // the sheep farm's 3, but is not the last for the chicken farm's 2 or an unknown farm's 0.
    EXPECT_TRUE(farm.CheckLastPart(FarmType::Sheep)); // the fixture has 3 sheep chapters
    EXPECT_FALSE(farm.CheckLastPart(FarmType::Chicken));
    EXPECT_FALSE(farm.CheckLastPart(static_cast<FarmType>(5)));
    // Chapters up to the opened one count as unlocked; 4 is still ahead.
    EXPECT_TRUE(farm.CheckUnlockPart(3));
    EXPECT_FALSE(farm.CheckUnlockPart(4));
    farm.TakePartAward();
    EXPECT_TRUE(farm.TakenPartAward());

    FarmModel unopened;
    EXPECT_TRUE(unopened.CheckLastPart(static_cast<FarmType>(5))); // 0 chapters for an unknown farm
}

TEST(FarmModel, SetCurrentPartTaskTakesProgressFromSavesAndEverythingElseFromDefinitions)
{
    Orvelle::Tests::DefsFixtureScope defs;
    FarmModel farm;
    // Part is 0, so the list stays empty even though the saved id exists in chapter 1.
    EXPECT_TRUE(
        farm.SetCurrentPartTask(std::vector<SavedTask>{{"1-1", 1, false, false}}).empty()); // not opened yet

    farm.IncrementPart(1);
    // The saved order differs from the definitions on purpose: entries are matched by id, and the
    // result follows the order of the definitions.
    const std::vector<SavedTask> saved = {
        {"gone", 9, true, true}, // the definitions no longer have it
        {"1-2", 1, true, true},
        {"1-1", 1, false, false},
        {"1-1", 2, true, true}, // only the first entry with an id counts
    };
    const auto tasks = farm.SetCurrentPartTask(saved);
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0].Id, "1-1");
    // Progress 1 comes from the first "1-1" entry; taking the second would give 2 and a finished
    // task.
    EXPECT_EQ(tasks[0].Progress, 1);
    EXPECT_FALSE(tasks[0].Done);
    // The saved type has no count, text key or award, so from here on those values can come only
    // from the definitions.
    EXPECT_EQ(tasks[0].Count, 2);
    EXPECT_EQ(tasks[0].Locale, "task_buy_animal");
    EXPECT_EQ(tasks[1].Id, "1-2");
    EXPECT_TRUE(tasks[1].Done && tasks[1].AwardTaken);
    EXPECT_EQ(tasks[1].Award, 50);
    EXPECT_EQ(tasks[1].AwardType, Orvelle::Model::Definitions::Tasks::AwardType::Coin);
    EXPECT_EQ(tasks[2].Id, "1-3"); // new in the definitions: starts from its definition
    EXPECT_EQ(tasks[2].Progress, 0);
    EXPECT_EQ(tasks[2].Sort, 3);
    EXPECT_EQ(tasks[2].Award, 1); // authored defaults
    EXPECT_EQ(tasks[2].AwardType, Orvelle::Model::Definitions::Tasks::AwardType::Diamonds);

    farm.PartTasks = tasks;
    // Of the three tasks only "1-2" was saved as done.
    EXPECT_EQ(farm.DonePartTaskCount(), 1);

    FarmModel cow;
    // The farm's type picks the task list, so the same chapter number now leads to the cow farm's
    // tasks.
    cow.Type = FarmType::Cow;
    cow.IncrementPart(1);
    ASSERT_EQ(cow.SetCurrentPartTask(std::vector<SavedTask>{}).size(), 1u);
    EXPECT_EQ(cow.SetCurrentPartTask(std::vector<SavedTask>{})[0].Id, "w1-1");
    cow.IncrementPart(1); // beyond the cow farm's chapters: nothing rather than a bad read
    EXPECT_TRUE(cow.SetCurrentPartTask(std::vector<SavedTask>{}).empty());
}

TEST(TerritoryData, LevelsTypesAndCooldown)
{
    auto cell = Cell(TerritoriesType::Grass, 0, 0, 2);
    // The argument is the highest level: level 2 may still rise, and after the step to 3 the
    // answer is no.
    EXPECT_TRUE(cell->CheckImprove(3));
    cell->ImproveLevel();
    EXPECT_FALSE(cell->CheckImprove(3));
    EXPECT_EQ(cell->Volume.Value(), TerritoryData::FullVolume); // improving refills pasture

    // Turning a cell into a repository starts it afresh: the level drops from 3 to 1, and the full
    // pasture volume must not become stored goods.
    cell->SetType(TerritoriesType::Repository);
    EXPECT_EQ(cell->Type(), TerritoriesType::Repository);
    EXPECT_EQ(cell->Level.Value(), 1);
    EXPECT_EQ(cell->Volume.Value(), 0);
    EXPECT_EQ(cell->Money.Value(), 0);
    cell->Volume.SetValue(30);
    // This also raises the level from 1 to 2, the value the house below still has.
    cell->ImproveLevel(); // a repository keeps what it stores
    EXPECT_EQ(cell->Volume.Value(), 30);

    cell->SetType(TerritoriesType::House); // other kinds change nothing else
    EXPECT_EQ(cell->Level.Value(), 2);
    EXPECT_EQ(cell->Volume.Value(), 30);

    // Setting the bought type also marks the cell as bought; there is no separate call for the
    // flag.
    cell->SetBoughtType(TerritoriesType::Water);
    EXPECT_TRUE(cell->Bought());
    EXPECT_EQ(cell->BoughtType(), TerritoriesType::Water);

    cell->DecrementCooldown(5); // nothing pending: stays 0
    EXPECT_EQ(cell->Cooldown.Value(), 0);
    cell->IncrementCooldown(3);
    // 3 - 5 is held at 0.
    cell->DecrementCooldown(5);
    EXPECT_EQ(cell->Cooldown.Value(), 0);
}

TEST(TerritoryData, CopyGivesItsResourcesNewIds)
{
    // After the position and type come level 4, volume 500, money 7 and cooldown 9. They all
    // differ, so two values swapped in copying would be noticed.
    TerritoryData source(TerritoryPosition{2, 3}, TerritoriesType::Water, 4, 500, 7, 9, true,
                         TerritoriesType::Grass);
    source.AddResource(std::make_shared<ResourceData>(1.5f, 2.5f, 3));
    // The copy builds its own pieces from the place and type of the source's, with a new id, not
    // collected and with the timer at 0. With shared ids, RemoveResourceById could take the piece
    // from the wrong cell.
    TerritoryData copy(source);
    EXPECT_EQ(copy.Position(), (TerritoryPosition{2, 3}));
    EXPECT_EQ(copy.Type(), TerritoriesType::Water);
    EXPECT_TRUE(copy.Bought());
    EXPECT_EQ(copy.BoughtType(), TerritoriesType::Grass);
    EXPECT_EQ(copy.Level.Value(), 4);
    EXPECT_EQ(copy.Volume.Value(), 500);
    EXPECT_EQ(copy.Money.Value(), 7);
    EXPECT_EQ(copy.Cooldown.Value(), 9);
    ASSERT_EQ(copy.Resources().size(), 1u);
    const auto& piece = *copy.Resources()[0];
    EXPECT_NE(piece.Id, source.Resources()[0]->Id);
    EXPECT_EQ(piece.X, 1.5f);
    EXPECT_EQ(piece.Y, 2.5f);
    EXPECT_EQ(piece.Type, 3);
    EXPECT_FALSE(piece.Collected.Value());
    EXPECT_EQ(piece.Timer, 0.0f);
}

TEST(AnimalData, ThirdDiamondLetsTheAnimalGo)
{
    AnimalData animal("id", 0, 1000, 0);
    EXPECT_FALSE(animal.IncrementAndCheckDiamonds());
    EXPECT_FALSE(animal.IncrementAndCheckDiamonds());
    // True comes with the third diamond, and the count stays at 3: the call does not start it
    // again.
    EXPECT_TRUE(animal.IncrementAndCheckDiamonds());
    EXPECT_EQ(animal.Diamond(), 3);
    animal.CollectVolume();
    EXPECT_EQ(animal.Volume.Value(), 0);
}

TEST(ResourceData, IdsAreTwentyFourGlyphsAndDifferEachTime)
{
    std::set<std::string> ids;
    for (int i = 0; i < 200; ++i)
    {
        ResourceData piece(1);
        ASSERT_EQ(piece.Id.size(), 24u);
        EXPECT_EQ(piece.Id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
        ids.insert(piece.Id);
    }
    // A set drops duplicates, so 200 entries mean that each drawn id was different.
    EXPECT_EQ(ids.size(), 200u);
}

TEST(FarmModel, LoadingASavedFarm)
{
    Orvelle::Tests::DefsFixtureScope defs;
    // Most values below differ from those of a new farm, so a member left out while loading shows
    // up in the checks.
    Orvelle::Components::Session::SaveFarmModelData data;
    data.Type = FarmType::Sheep;
    data.Money = 1234;
    data.Part = 1;
    data.Collector = 30;
    data.DiamondAnimalAd = true;
    data.TakenPartAward = false;
    data.DoubleCollectorTaken = true;
    data.FeedBoostAd = false; // not taken over: a loaded farm starts with the flag set
    // A stored multiplier of 0 is loaded as 1, so it cannot wipe out what it multiplies.
    data.FeedBoostMultiply = 0;
    data.Tutorial = 100;
    // Chapter 1 has three tasks, but the record knows only one of them and one that no longer
    // exists.
    data.PartTasks = {{}, {}};
    data.PartTasks[0].Id = "1-2";
    data.PartTasks[0].Done = true;
    data.PartTasks[1].Id = "gone";
    data.Animals.resize(2);
    data.Animals[0].Id = "sheep-a";
    data.Animals[0].Type = 2;
    data.Animals[1].Id = "sheep-b";
    data.Territories.resize(2);
    data.Territories[0].Position = {2, 1};
    data.Territories[0].Type = TerritoriesType::Grass;
    data.Territories[0].Level = 3;
    data.Territories[0].Resources.resize(1);
    data.Territories[0].Resources[0].Id = "saved-id";
    data.Territories[0].Resources[0].X = 4.5f;
    data.Territories[0].Resources[0].Type = 2;
    data.Territories[1].Type = TerritoriesType::Repository;

    const auto loadedFarm = Orvelle::Components::Session::ToModel(data);
    // The reference is valid only while loadedFarm owns the model, so the pointer is kept for the
    // whole test.
    FarmModel& farm = *loadedFarm;
    EXPECT_EQ(farm.Money.Value(), 1234u);
    EXPECT_EQ(farm.FeedBoostMultiply.Value(), 1);
    EXPECT_TRUE(farm.FeedBoostAd());
    EXPECT_TRUE(farm.DiamondAnimalAd());
    EXPECT_TRUE(farm.DoubleCollectorTaken());
    EXPECT_FALSE(farm.TakenPartAward());
    EXPECT_TRUE(farm.TutorialCompleted());
    ASSERT_EQ(farm.Animals().size(), 2u);
    EXPECT_EQ(farm.Animals()[0]->Id(), "sheep-a"); // animal ids are kept
    EXPECT_EQ(farm.Animals()[0]->Type(), 2);
    const auto cells = farm.Territories();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->Position(), (TerritoryPosition{2, 1}));
    EXPECT_EQ(cells[0]->Level.Value(), 3);
    EXPECT_EQ(cells[1]->Type(), TerritoriesType::Repository);
    ASSERT_EQ(cells[0]->Resources().size(), 1u);
    EXPECT_NE(cells[0]->Resources()[0]->Id, "saved-id"); // produce ids are drawn anew
    EXPECT_EQ(cells[0]->Resources()[0]->X, 4.5f);
    // The list again has the three tasks of the definitions: "gone" is dropped, "1-2" in second
    // place takes its saved state, and "1-1", absent from the record, starts as not done.
    ASSERT_EQ(farm.PartTasks.size(), 3u);
    EXPECT_TRUE(farm.PartTasks[1].Done);
    EXPECT_FALSE(farm.PartTasks[0].Done);
}
