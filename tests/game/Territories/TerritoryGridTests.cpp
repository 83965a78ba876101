// The territory grid of a farm scene: lookups, where a bought animal goes, forest pictures, lock badges,
// fences, the completion of a bought cell, taps, and the stages and bands of improvable territories.
#include "FieldFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/Components/Territories/ClosedTerritory.h"
#include "game/Components/Territories/GrassTerritory.h"
#include "game/Components/Territories/ImprovedTerritory.h"
#include "game/Components/Territories/LockTerritoryComponent.h"
#include "game/Components/Territories/NotPurchasedTerritory.h"
#include "game/Components/Territories/RepositoryTerritory.h"
#include "game/Layouts/Farm/FarmLayout.h"
#include "game/Utils/Cameras/FollowPointController.h"

namespace Orvelle::Tests
{
namespace
{

using namespace Components::Territories;
using Engine::Vec2;
using Layouts::Farm::FarmLayout;
using UI::Windows::Modals;

// Columns grow to the right and rows grow downwards, so cell (x, y) has its centre at (x * S, -y *
// S).
constexpr float S = FarmLayout::CellSize;

class TerritoryGrid : public FieldWorld
{
protected:
    // Row 0: cave, pen, house; row 1: repository, water, grass; rows 2-3: forests.
    void Basic()
    {
        // The order of these calls matters: the farm keeps the cells in it, so the pasture has
        // index 5, and lookups that prefer the earliest cell follow it too.
        Cell(0, 0, TerritoriesType::Cave, 0, 0);
        Cell(1, 0, TerritoriesType::Merging, 0, 0);
        Cell(2, 0, TerritoriesType::House, 0, 0);
        // Level 2 puts the repository above the pond and the pasture, both at 1, which the test of
        // the lowest level relies on.
        Cell(0, 1, TerritoriesType::Repository, 2, 0);
        Cell(1, 1, TerritoriesType::Water, 1);
        Cell(2, 1, TerritoriesType::Grass, 1);
        for (int y = 2; y < 4; ++y)
            for (int x = 0; x < 3; ++x)
                Cell(x, y, TerritoriesType::Closed, 0, 0);
    }
    // Takes a height in world units, so row y is reached with -y * S. The x is fixed over column
    // 1.
    void PutFollowPointAt(float y)
    {
        auto* follow = world.FindObjectOfType<Utils::Cameras::FollowPointController>();
        ASSERT_NE(follow, nullptr);
        follow->GetTransform().SetPosition({S, y});
    }
    // A piece that is missing and a piece that is switched off both count as no fence.
    static bool Fence(Territory* t, const char* name)
    {
        Engine::Transform* piece = t->GetGameObject()->Find(name);
        return piece && piece->GetGameObject()->ActiveSelf();
    }
};

// Checks the way from a point to a cell as well as the lookups by type and by data, all on the
// same basic grid.
TEST_F(TerritoryGrid, PointsFindTheirCellsByTheGridsRoundingAndNothingOutsideTheGrid)
{
    Basic();
    Build();
    // Beside plain centres, the cases probe the borders. A point exactly half a cell to the right
    // still belongs to column 0, and 0.01 further it belongs to column 1. Vertically, 0.01 inside
    // the half stays in row 0 and 0.01 below it falls into row 1.
    struct Case
    {
        Vec2 point;
        int x, y;
    } cases[] = {{{0, 0}, 0, 0},
                 {{S, -S}, 1, 1},
                 {{2 * S, -3 * S}, 2, 3},
                 {{S / 2, 0}, 0, 0},
                 {{S / 2 + 0.01f, 0}, 1, 0},
                 {{0, S / 2 - 0.01f}, 0, 0},
                 {{0, -S / 2 - 0.01f}, 0, 1}};
    for (const Case& c : cases)
    {
        Territory* t = spawner->GetTerritoryFromPosition(c.point);
        ASSERT_NE(t, nullptr) << c.point.x << "," << c.point.y;
        EXPECT_EQ(t->Position.X, c.x) << c.point.x << "," << c.point.y;
        EXPECT_EQ(t->Position.Y, c.y) << c.point.x << "," << c.point.y;
    }
    // One column left of the grid, one row above it and one row below its last row, 3. Each must
    // give null and not the nearest cell.
    EXPECT_EQ(spawner->GetTerritoryFromPosition(Vec2{-S, 0}), nullptr);
    EXPECT_EQ(spawner->GetTerritoryFromPosition(Vec2{0, S}), nullptr);
    EXPECT_EQ(spawner->GetTerritoryFromPosition(Vec2{0, -4 * S}), nullptr);

    EXPECT_EQ(spawner->GetTerritoryByType(TerritoriesType::Water), At(1, 1));
    EXPECT_EQ(spawner->GetTerritoryByType(TerritoriesType::Factory), nullptr);
    // Index 5 is the pasture, the sixth cell that Basic adds.
    EXPECT_EQ(spawner->GetTerritoryFromData(*farm->Territories()[5]), At(2, 1));
    EXPECT_EQ(At(2, 1)->GetTransform().Position().x, 2 * S);
    EXPECT_EQ(At(2, 1)->GetTransform().Position().y, -S);

    const auto allowed = spawner->GetAllowedTerritories();
    ASSERT_EQ(allowed.size(), 2u); // pond and pasture, not the repository
    EXPECT_EQ(allowed[0], At(1, 1));
    EXPECT_EQ(allowed[1], At(2, 1));
}

// The cave, the pen, the house and the forests are at level 0 and would win every search if they
// took part, so the results also show that such kinds are left out.
TEST_F(TerritoryGrid, LowerLevelTerritoryIsTheLowestBelowTheLevelEarliestAmongEquals)
{
    Basic(); // repository 2, water 1, grass 1
    Build();
    // The pond and the pasture share level 1, and the pond was added first.
    EXPECT_EQ(spawner->GetLowerLevelTerritory(3), At(1, 1));
    // The level must be strictly below the limit: the repository at 2 no longer counts here, and
    // with a limit of 1 nothing is left.
    EXPECT_EQ(spawner->GetLowerLevelTerritory(2), At(1, 1));
    EXPECT_EQ(spawner->GetLowerLevelTerritory(1), nullptr);
}

TEST_F(TerritoryGrid, ABoughtAnimalGoesToThePastureOrPondAtOrAboveTheCameraWithinSevenRows)
{
    // A single column of ten rows, all forest except for one pasture in row 1. The camera stands
    // over column 1, which is empty, so its own column does not limit the search.
    for (int y = 0; y < 10; ++y)
        Cell(2, y, y == 1 ? TerritoriesType::Grass : TerritoriesType::Closed, y == 1 ? 1 : 0);
    Build();
    // The camera over the last row but one: probes walk up rows 8, 7, ..., 2 and give up.
    PutFollowPointAt(-8 * S);
    // A failed search gives (0, 0), so the height alone tells a hit in row 1, at -S, from a miss.
    EXPECT_EQ(spawner->GetTerritoryForAnimalSpawn().x, 0.0f);
    EXPECT_EQ(spawner->GetTerritoryForAnimalSpawn().y, 0.0f);
    // Over row 7: the seventh probe reaches the pasture of row 1.
    PutFollowPointAt(-7 * S);
    EXPECT_EQ(spawner->GetTerritoryForAnimalSpawn().y, -S);
    // Over empty space above the grid.
    PutFollowPointAt(2 * S);
    // The probes go upwards only, so from above the grid they never come down to the pasture.
    EXPECT_EQ(spawner->GetTerritoryForAnimalSpawn().y, 0.0f);
}

// The house takes the first count although it shows no forest, so the forest made in step i is
// spawn i + 1. Its picture is (i + 1) % 8: step 6 gives 7, step 7 wraps to 0 and step 9 gives 2.
TEST_F(TerritoryGrid, ForestPicturesFollowTheCounterOfEverySpawnWhateverTheKind)
{
    Cell(0, 0, TerritoriesType::House, 0, 0); // first call: counter 1
    for (int i = 1; i < 10; ++i)
        Cell(i % 3, i / 3, TerritoriesType::Closed, 0, 0);
    Build();
    for (int i = 1; i < 10; ++i)
    {
        auto* forest = KindAt<ClosedTerritory>(i % 3, i / 3);
        ASSERT_NE(forest, nullptr);
        EXPECT_EQ(forest->ForestSprite().name, FarmLayout::Forest((i + 1) % 8)) << "spawn " << i + 1;
    }
    // Ten spawns leave the counter at 10 % 8 = 2.
    EXPECT_EQ(spawner->Forest(), 10 % 8);
}

TEST_F(TerritoryGrid, LockBadgesGoAtTheirChapterAndOnlyUnlockedForestsAreForSale)
{
    Cell(0, 1, TerritoriesType::Closed, 0, 0); // no unlock entry
    Cell(0, 2, TerritoriesType::Closed, 0, 0); // unlocks at chapter 3
    farm->Part.SetValue(2);
    Build();
    // Looks the cell up anew on each call, so it also works after the rebuild. Switched-off badges
    // are included, so null means that the badge is really gone.
    auto badge = [&](int x, int y)
    { return At(x, y)->GetGameObject()->GetComponentInChildren<LockTerritoryComponent>(true); };
    ASSERT_NE(badge(0, 1), nullptr);
    // A cell without an unlock entry reports chapter 0, and its label ends in that digit. This 0
    // does not mean that it is open from the start.
    EXPECT_EQ(badge(0, 1)->Unlock(), 0);
    auto* label = badge(0, 1)->GetGameObject()->GetComponentInChildren<Engine::WorldText>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text().back(), '0');
    ASSERT_NE(badge(0, 2), nullptr);
    EXPECT_EQ(spawner->GetTerritoryForBuy(), nullptr);

    // No frame is stepped after the chapter changes, so the badge must already be detached within
    // the notification.
    farm->Part.SetValue(3);
    EXPECT_EQ(badge(0, 2), nullptr) << "the badge goes at the moment the chapter is reached";
    EXPECT_EQ(spawner->GetTerritoryForBuy(), At(0, 2));
    // Chapter 9 is far past the only entry's 3, and the badge without an entry still stays.
    farm->Part.SetValue(9);
    EXPECT_NE(badge(0, 1), nullptr) << "a cell without an unlock entry is never for sale";

    // The farm is in chapter 9 by now, so the forest that opens at 3 is built as unlocked without
    // any notification to remove its badge.
    Rebuild();
    backend.StepFrames(1);
    EXPECT_EQ(badge(0, 2), nullptr) << "built in a later chapter, the forest has no badge";
    EXPECT_EQ(spawner->GetTerritoryForBuy(), At(0, 2));
}

// The pasture has each kind of neighbour: forest on the left, nothing below, bought land above and
// water on the right. Only the first two call for a fence.
TEST_F(TerritoryGrid, FencesStandTowardsForestsAndTheEdgeOnly)
{
    Cell(1, 0, TerritoriesType::NotPurchased, 0, 0);
    Cell(0, 1, TerritoriesType::Closed, 0, 0);
    Cell(1, 1, TerritoriesType::Grass);
    Cell(2, 1, TerritoriesType::Water);
    Build();
    Territory* pasture = At(1, 1);
    EXPECT_TRUE(Fence(pasture, "FenceLeft"));
    EXPECT_TRUE(Fence(pasture, "FenceBottom"));
    EXPECT_FALSE(Fence(pasture, "FenceTop"));
    EXPECT_FALSE(Fence(pasture, "FenceRight"));
    // The bought land above: edge on top, left and right (nothing there), the pasture below.
    Territory* land = At(1, 0);
    EXPECT_TRUE(Fence(land, "FenceTop"));
    EXPECT_TRUE(Fence(land, "FenceLeft"));
    EXPECT_TRUE(Fence(land, "FenceRight"));
    EXPECT_FALSE(Fence(land, "FenceBottom"));
}

TEST_F(TerritoryGrid, ABoughtForestBecomesBoughtLandOnceWhenItsCountdownEnds)
{
    // A forest that has already been paid for: 2 seconds remain until it turns into bought land.
    auto forest = CellBought(0, 0, TerritoriesType::Closed, TerritoriesType::NotPurchased, 0, 0, 2, true);
    Cell(1, 0, TerritoriesType::Grass);
    Build();
    auto* display = At(0, 0)->GetGameObject()->Find("Countdown");
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->GetGameObject()->ActiveSelf());
    // While the forest stands, its neighbour is fenced against it. The same fence must be gone
    // after the change.
    EXPECT_TRUE(Fence(At(1, 0), "FenceLeft"));

    forest->DecrementCooldown(1);
    // With 1 second left the cell is still a forest, so the change comes at 0 and not before.
    EXPECT_EQ(At(0, 0)->Type, TerritoriesType::Closed);
    forest->DecrementCooldown(1);
    // The data, the grid's object and the neighbour's fence are all checked before any frame runs:
    // the whole change happens within the call that ends the countdown.
    EXPECT_EQ(forest->Type(), TerritoriesType::NotPurchased);
    EXPECT_NE(KindAt<NotPurchasedTerritory>(0, 0), nullptr);
    EXPECT_EQ(spawner->GetTerritoryFromPosition(Vec2{0, 0}), At(0, 0))
        << "a point finds the cell that replaced it";
    EXPECT_EQ(spawner->GetTerritoryFromPosition(Vec2{S, 0}), At(1, 0));
    EXPECT_FALSE(Fence(At(1, 0), "FenceLeft")) << "fences are put up again after the change";
    backend.StepFrames(1);
    // A frame later there is still exactly one new cell, so the completion has not run a second
    // time.
    EXPECT_EQ(world.FindObjectsOfType<NotPurchasedTerritory>().size(), 1u);
    EXPECT_NE(world.Find("ChangeEffect"), nullptr);
}

// Completing the cell writes to the very value whose change started it, so the handler is entered
// again. Without protection against that, the cell would be replaced and the purchase reported
// twice.
TEST_F(TerritoryGrid, ACountdownReachingZeroThroughTwoNotificationsCompletesTheCellOnce)
{
    farm->Part.SetValue(4);
    auto land = CellBought(0, 0, TerritoriesType::NotPurchased, TerritoriesType::Water, 0, 0, 3, true);
    Model::Definitions::Tasks::Task buy;
    buy.Id = "buy";
    buy.Type = Model::Definitions::Tasks::TaskType::BuyTerritory;
    buy.State = static_cast<int>(TerritoriesType::Water);
    // A count of 3 leaves room for a second report, which would show as a progress of 2.
    buy.Count = 3;
    farm->PartTasks = {buy};
    Build();
    land->Cooldown.SetValue(-1); // -1, then the completion writes 0
    EXPECT_EQ(land->Type(), TerritoriesType::Water);
    // The farm is in chapter 4, so the new pond starts at level 3 and not at the 0 the land had.
    EXPECT_EQ(land->Level.Value(), 3) << "a new use starts one below the chapter";
    EXPECT_EQ(farm->PartTasks.front().Progress, 1) << "reported once";
    backend.StepFrames(1);
    EXPECT_EQ(world.FindObjectsOfType<ImprovedTerritory>().size(), 1u);
}

TEST_F(TerritoryGrid, ACountdownThatRanOutWhileAwayCompletesWhenTheFieldIsBuilt)
{
    // The cell is bought and its cooldown is already 0, so no change of the value will ever come.
    // Building the field has to notice this and complete it.
    auto forest = CellBought(0, 0, TerritoriesType::Closed, TerritoriesType::NotPurchased, 0, 0, 0, true);
    Model::Definitions::Tasks::Task buy;
    buy.Id = "buy";
    buy.Type = Model::Definitions::Tasks::TaskType::BuyTerritory;
    // The task is matched by the kind the cell becomes, not by the forest it was.
    buy.State = static_cast<int>(TerritoriesType::NotPurchased);
    buy.Count = 3;
    farm->PartTasks = {buy};
    Build();
    EXPECT_EQ(forest->Type(), TerritoriesType::NotPurchased);
    EXPECT_EQ(farm->PartTasks.front().Progress, 1);
    EXPECT_NE(KindAt<NotPurchasedTerritory>(0, 0), nullptr);
}

// Each obstacle is tried while the other is absent, so an empty queue can be blamed on one cause.
TEST_F(TerritoryGrid, TapsOpenTheKindsWindowOnlyWhenTheCameraRestsAndTheFirstTutorialIsDone)
{
    world.RegisterTemplate("UI/BuyTerritoryWindow",
                           [](Engine::World& w, Engine::Transform* parent)
                           {
                               auto* o = w.CreateObject("BuyTerritoryWindow", parent);
                               o->SetTag("Window");
                               return o;
                           });
    Cell(0, 0, TerritoriesType::Closed, 0, 0);
    Cell(1, 0, TerritoriesType::House, 0, 0);
    Build();
    auto* modal = world.FindObjectOfType<UI::Windows::ModalController>();
    ASSERT_NE(modal, nullptr);

    Utils::Cameras::InterfaceState::Of(world).Moving = true;
    At(0, 0)->OnTap();
    EXPECT_TRUE(modal->Queue().empty());
    Utils::Cameras::InterfaceState::Of(world).Moving = false;
    farm->Tutorial.SetValue(50);
    At(0, 0)->OnTap();
    EXPECT_TRUE(modal->Queue().empty());

    farm->Tutorial.SetValue(100);
    At(0, 0)->OnTap();
    ASSERT_EQ(modal->Queue().size(), 1u);
    EXPECT_EQ(modal->Queue().back(), Modals::BuyTerritoryWindow);
    // The tap also selects the cell in the session, as the same shared object that the farm holds.
    EXPECT_EQ(session->SelectedTerritory, farm->Territories()[0]);
    // Emptied so that the last check sees only what the tap on the house adds.
    modal->ClearQueue();
    At(1, 0)->OnTap(); // no template for the collector window yet: nothing opens
    EXPECT_TRUE(modal->Queue().empty());
}

TEST_F(TerritoryGrid, FillStagesAndLevelBandsPickTheDrawnPicture)
{
    auto pasture = Cell(0, 0, TerritoriesType::Grass, 4, 249);
    auto repository = Cell(1, 0, TerritoriesType::Repository, 1, 29);
    Build();
    auto* grass = KindAt<ImprovedTerritory>(0, 0);
    auto* store = KindAt<RepositoryTerritory>(1, 0);
    ASSERT_NE(grass, nullptr);
    ASSERT_NE(store, nullptr);
    int full = 0, notFull = 0, improved = 0;
    // The counters are connected after Build, so whatever is reported while the scene is made is
    // not counted.
    auto c1 = store->OnFullRepository().Connect([&] { ++full; });
    auto c2 = store->OnNotFullRepository().Connect([&] { ++notFull; });
    auto c3 = grass->OnImprovement().Connect([&] { ++improved; });

    // The expected stages match volume / 250 cut to a whole number, with 3 as the highest: 249
    // gives 0, 749 gives 2, and 1000 gives 3 rather than 4. The step back to 0 shows that the
    // picture also follows a falling volume.
    struct Case
    {
        int volume, stage;
    } grassCases[] = {{249, 0}, {250, 1}, {749, 2}, {750, 3}, {1000, 3}, {0, 0}};
    for (const Case& c : grassCases)
    {
        pasture->Volume.SetValue(c.volume);
        EXPECT_EQ(grass->Stage(), c.stage) << c.volume;
        EXPECT_EQ(grass->Renderer()->GetSprite().name, FarmLayout::Stage("grass", 0, c.stage)) << c.volume;
    }
    EXPECT_EQ(improved, 0) << "building with a level is no improvement";
    // The last case left the pasture empty, so it is filled again to reach stage 3 before the
    // level changes.
    pasture->Volume.SetValue(1000);
    pasture->Level.SetValue(5);
    EXPECT_EQ(improved, 1);
    // Level 4 was drawn with band 0 and level 5 is the first of band 1, while the stage stays the
    // same.
    EXPECT_EQ(grass->Renderer()->GetSprite().name, FarmLayout::Stage("grass", 1, 3));
    auto* label = grass->LevelText()->GetComponentInChildren<Engine::WorldText>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "5");
    EXPECT_TRUE(grass->LevelText()->ActiveSelf());
    pasture->Level.SetValue(17);
    EXPECT_EQ(grass->Renderer()->GetSprite().name, FarmLayout::Stage("grass", FarmLayout::LevelBands - 1, 3))
        << "levels past the last band keep the last band";

    // The repository is measured against the 40 from the definitions: 30 is three quarters, so it
    // shows stage 3 without being full.
    repository->Volume.SetValue(30);
    EXPECT_EQ(store->Stage(), 3);
    EXPECT_EQ(full, 0);
    repository->Volume.SetValue(40);
    EXPECT_EQ(full, 1);
    // Dropping to 39 must not report full again. The other signal has fired at least twice by now,
    // once for 30 and once for 39.
    repository->Volume.SetValue(39);
    EXPECT_EQ(full, 1);
    EXPECT_GE(notFull, 2);
}

} // namespace
} // namespace Orvelle::Tests
