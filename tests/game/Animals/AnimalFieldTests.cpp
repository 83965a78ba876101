// Animals on a headless farm field: spreading over pastures, aiming and the field's edges, tap against drag,
// free and pen merges under the fair, tap harvests and the diamond animal's leave, eggs and produce flights,
// and the marks over animals. The field is a small grid of cells behind the scene interface animals use.
#include "game/Components/Animals/AnimalEffects.h"
#include "game/Components/Animals/AnimalHeartSpawner.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animals/BrainComponent.h"
#include "game/Components/Animals/ControlVolumeComponent.h"
#include "game/Components/Animals/DragComponent.h"
#include "game/Components/Animals/HornControllerComponent.h"
#include "game/Components/Animals/IAnimalScene.h"
#include "game/Components/Animals/IMergingPen.h"
#include "game/Components/Animals/MergeComponent.h"
#include "game/Components/Animals/WoolComponent.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Layouts/Animals/AnimalTemplates.h"
#include "game/Layouts/Farm/TerritoryTemplates.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace Orvelle::Tests
{
namespace
{

using namespace Components::Animals;
using Engine::GameObject;
using Engine::Vec2;
using Layouts::Animals::AnimalTemplates;
using Model::FarmType;
using Model::Data::TerritoriesType;
using Model::Definitions::Tasks::TaskType;

// Side of a square field cell in world units. Many tests use plain numbers such as x = 1.5 for a
// place in column 1, so another cell size could put those animals in the wrong cell.
constexpr float Size = AnimalTemplates::TerritorySize;
// Follows from SetUp: 1280 pixels over twice the orthographic size of 6.4 is 100. It must change
// together with the screen or the camera, because DragBy turns world travel into finger travel
// with it.
constexpr float PixelsPerUnit = 100.0f;

// A pen that records what it is asked.
class RecordingPen : public IMergingPen
{
public:
    // Nothing merges here. The call is kept in order with its side, so a test can check what the
    // drop code decided.
    void AddAnimal(GameObject* animal, MergePosition side) override { added.emplace_back(animal, side); }
    void RemoveAnimal(GameObject* animal) override { removed.push_back(animal); }
    Vec2 SidePosition(MergePosition side) const override
    {
        return side == MergePosition::Top ? center + Vec2{0, 0.4f} : center - Vec2{0, 0.4f};
    }
    // Filled in by GridScene::Set when a merging cell is placed; until then it is the origin.
    Vec2 center;
    std::vector<std::pair<GameObject*, MergePosition>> added;
    std::vector<GameObject*> removed;
};

// Cells of three columns; cell (X, Y) is centred at (Size X, -Size Y), found by the grid's rounding rule.
class GridScene : public IAnimalScene
{
public:
    // Adds a cell or changes an existing one. A second call for the same place keeps the cell's
    // object and its territory record, so pointers a test took earlier stay valid. The object is
    // made in the current world, so a world must exist first.
    void Set(int x, int y, TerritoriesType type)
    {
        // The key puts the row before the column, the reverse of the parameters. The map therefore
        // iterates row by row, which is the order AllowedTerritories hands out.
        auto& cell = cells[{y, x}];
        if (!cell.object)
            cell.object = Engine::World::Current().CreateObject("Cell");
        cell.type = type;
        cell.position = {x, y};
        // Rows count downwards while world y grows upwards, hence the minus sign.
        cell.worldPosition = {Size * static_cast<float>(x), -Size * static_cast<float>(y)};
        if (!cell.data)
            cell.data =
                std::make_shared<Model::Data::TerritoryData>(cell.position, type, 1, 0, 0, 0, false, type);
        // Merging cells share the one pen, and its centre moves to the one set last.
        cell.pen = type == TerritoriesType::Merging ? &pen : nullptr;
        if (cell.pen)
            pen.center = cell.worldPosition;
    }
    std::optional<FieldCell> TerritoryAt(Vec2 p) override
    {
        // Rounds to the nearest cell, with a point on a border going to the left or upper one. x =
        // Size / 2 gives ceil(0) = 0, still column 0, and anything beyond it is column 1. For y =
        // -Size the result is -ceil(-1.5) = 1, so row 1.
        const int column = static_cast<int>(std::ceil((p.x - Size / 2) / Size));
        const int row = -static_cast<int>(std::ceil((p.y - Size / 2) / Size));
        auto it = cells.find({row, column});
        if (it == cells.end())
            return std::nullopt;
        return it->second;
    }
    std::vector<FieldCell> AllowedTerritories() override
    {
        std::vector<FieldCell> out;
        for (auto& [key, cell] : cells)
            if (cell.IsGrassOrWater())
                out.push_back(cell);
        // The cells are copies, but their object pointers and territory records are shared with
        // the grid, so changes to a record are seen on both sides.
        return out;
    }
    Vec2 TerritoryForAnimalSpawn() override { return spawnAt; }
    bool CameraAtTop() override { return atTop; }
    // Records are matched by address, not by content. A test has to hand the farm the very record
    // held in the grid, or no position is found for it.
    std::optional<Vec2> TerritoryPositionOf(const Model::Data::TerritoryData& data) override
    {
        for (auto& [key, cell] : cells)
            if (cell.data.get() == &data)
                return cell.worldPosition;
        return std::nullopt;
    }
    // The scene does not pay anything out. It notes the kind of flight, so tests compare this list
    // with the money or diamonds the model gained.
    void CollectMoney(Vec2, Components::Animations::FlyingType type) override { money.push_back(type); }
    void CollectDiamonds(Vec2, int count) override { diamonds.push_back(count); }
    void OpenExpelWindow(Engine::World&, std::shared_ptr<Model::Data::AnimalData> data) override
    {
        expelled.push_back(data);
    }
    // As the farm scene does: a laid egg becomes a produce view of its record.
    void BindResourceView(GameObject* view, std::shared_ptr<Model::Data::ResourceData> data) override
    {
        Layouts::Farm::TerritoryTemplates::BindResourceView(view, std::move(data));
    }

    std::map<std::pair<int, int>, FieldCell> cells; // (row, column): grid order
    RecordingPen pen;
    // The answer TerritoryForAnimalSpawn gives. The zero point stands for no pasture near the
    // camera.
    Vec2 spawnAt{};
    bool atTop = false;
    std::vector<Components::Animations::FlyingType> money;
    std::vector<int> diamonds;
    std::vector<std::shared_ptr<Model::Data::AnimalData>> expelled;
};

// The least definition text the tests need, with the same breeds and the same single part for the
// three farms. Some expected values below come straight from here: the price of 40 for breed 3 and
// the repository limit of 40.
std::string Definitions()
{
    nlohmann::json breeds = nlohmann::json::array();
    // Prices rise by 5 a breed, except breed 3, which gets 40. The harvest tests count on that: a
    // boost of 3 must pay 120, where the regular price of 15 would give 45.
    for (int b = 0; b < AnimalTemplates::BreedCount; ++b)
        breeds.push_back({{"ResourcePrice", b == 3 ? 40 : 5 * b}, {"ResourceGrowth", 10}});
    nlohmann::json part = {{"Territory", {{"MaxRepositoryVolume", 40}}}};
    return nlohmann::json{
        {"AnimalsSettings", {{"SheepFarm", breeds}, {"ChickenFarm", breeds}, {"CowFarm", breeds}}},
        {"PartsSettings", {{"SheepFarm", {part}}, {"ChickenFarm", {part}}, {"CowFarm", {part}}}}}
        .dump();
}

class AnimalField : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::Quiet(true);
        // Spawn places and wander directions are random, so a fixed seed makes a run repeatable.
        Engine::Random::Seed(7);
        // The definitions are one shared instance for the process. They are installed before the
        // farm and the animals are built, and TearDown removes them so that the next test does not
        // inherit them.
        Model::Definitions::DefsFacade::SetInstance(
            Model::Definitions::DefsFacade::LoadFromText(Definitions()));
        AnimalTemplates::Register(world);
        // 720 x 1280 pixels over 7.2 x 12.8 world units: 100 pixels a unit, the drag threshold 10 pixels.
        Engine::Screen::SetSize(720, 1280);
        world.CreateObject("Camera")->AddComponent<Engine::Camera>()->SetOrthographicSize(6.4f);
        // Connects the fingers to the animals: the event system finds what lies under a pointer
        // through this raycaster.
        events.AddRaycaster(&raycaster);
        session = world.CreateObject("Session")->AddComponent<Model::GameSession>();
        Farm(FarmType::Sheep);
    }
    void TearDown() override
    {
        Model::Definitions::DefsFacade::SetInstance(nullptr);
        Engine::Log::Quiet(false);
    }
    // The scene of a farm whose first tutorial is done, with fair 2 and a merge task for breed 3.
    void Farm(FarmType type)
    {
        session->SetActiveFarm(type);
        farm = session->Farm(type);
        // Past the tutorial steps that hold back touches: a test below shows dragging off at 65
        // and free merges off at 80.
        farm->Tutorial.SetValue(100);
        // A merge is allowed for breeds up to the fair's level, so breeds 1 and 2 merge by default
        // and breed 3 does not.
        farm->Fair.SetValue(2);
        farm->Part.SetValue(1);
        Model::Definitions::Tasks::Task merge;
        merge.Id = "merge";
        merge.Type = TaskType::MergeAnimal;
        // The state is the breed that comes out of the merge, so two animals of breed 2 advance
        // this task. With a count of 5, one merge leaves it unfinished and its progress can be
        // read as 1.
        merge.State = 3;
        merge.Count = 5;
        farm->PartTasks = {merge};
        // A test may call Farm again for another farm type. The task component is then kept and
        // only pointed at the new farm, after the farm's tasks are in place.
        if (!tasks)
        {
            tasks = world.CreateObject("Tasks")->AddComponent<Components::Session::CheckTaskComponent>();
            tasks->SetGameSession(session);
        }
        tasks->UpdateFarmModel();
    }
    // Built on first use, so a test can lay out cells and add animal records first. It keeps the
    // farm that was active at that moment, which is why a test for chickens or cows calls Farm
    // before it asks for an animal. The point (-3, 5) is where bought animals go when no place
    // near the camera serves. The frame run here starts the new components and builds the herd.
    AnimalSpawner* Spawner()
    {
        if (!spawner)
        {
            spawner =
                AnimalTemplates::BuildSpawner(world, session->ActiveFarm(), nullptr, {-3.0f, 5.0f}, &grid);
            backend.Step();
        }
        return spawner;
    }
    GameObject* Animal(int breed, Vec2 at)
    {
        GameObject* animal = Spawner()->Spawn(at, breed);
        backend.Step(); // starts its components
        // The frame that starts the components can already move the animal, for example off a cell
        // it may not stand on. Setting the position again gives the test the exact starting place.
        animal->GetTransform().SetPosition(at);
        return animal;
    }
    static int Breed(GameObject* animal) { return animal->GetComponent<BrainComponent>()->Type(); }
    static ControlVolumeComponent* Volume(GameObject* animal)
    {
        return animal->GetComponent<ControlVolumeComponent>();
    }
    // A finger pressed on the animal, moved `pixels` screen pixels to the right in two steps and lifted.
    void Touch(GameObject* animal, float pixels)
    {
        // The finger goes down where the animal is drawn now, so a test that lets frames pass need
        // not know where it has wandered.
        const Vec2 start = Engine::Camera::Main()->WorldToScreenPoint(animal->GetTransform().Position());
        Finger(Engine::EventSystem::Action::Down, start);
        Finger(Engine::EventSystem::Action::Move, start + Vec2{pixels / 2, 0});
        Finger(Engine::EventSystem::Action::Move, start + Vec2{pixels, 0});
        Finger(Engine::EventSystem::Action::Up, start + Vec2{pixels, 0});
    }
    // A finger picks the animal up (a short move up past the drag threshold), carries it by `travel` world
    // units in two steps and lifts.
    void DragBy(GameObject* animal, Vec2 travel)
    {
        const Vec2 start = Engine::Camera::Main()->WorldToScreenPoint(animal->GetTransform().Position());
        // Twice the threshold is 20 pixels, enough to begin the drag on this move. An animal
        // follows the finger from the point where the drag began, so the lift itself does not
        // count and the animal ends up moved by exactly `travel`.
        const Vec2 lifted = start + Vec2{0, 2 * events.DragThreshold()};
        const Vec2 carried = lifted + travel * PixelsPerUnit;
        Finger(Engine::EventSystem::Action::Down, start);
        Finger(Engine::EventSystem::Action::Move, lifted);
        Finger(Engine::EventSystem::Action::Move, (lifted + carried) * 0.5f);
        Finger(Engine::EventSystem::Action::Move, carried);
        Finger(Engine::EventSystem::Action::Up, carried);
    }
    void Finger(Engine::EventSystem::Action action, Vec2 at)
    {
        // Each event is processed before the next is queued, so the moves arrive one by one. No
        // world frame runs here, so the animals do not wander during a gesture.
        events.QueuePointer(action, at, 0, true);
        events.Process();
    }
    int MergeProgress() const { return farm->PartTasks.front().Progress; }

    // Declared before the backend, physics and raycaster because they are built from it. Members
    // are destroyed in reverse order, so it also outlives them.
    Engine::World world;
    Engine::HeadlessBackend backend{world};
    Engine::PhysicsSystem physics{world};
    Engine::EventSystem events;
    Engine::WorldRaycaster raycaster{world};
    GridScene grid;
    // The world owns the components behind these pointers, so the fixture never deletes them. The
    // spawner stays null until Spawner() builds it.
    Model::GameSession* session = nullptr;
    Model::Models::FarmModel* farm = nullptr;
    Components::Session::CheckTaskComponent* tasks = nullptr;
    AnimalSpawner* spawner = nullptr;
};

// ---------------------------------------------------------------- spawning and the herd

TEST_F(AnimalField, HerdBuiltAtTheOriginSpreadsOverTheLeastCrowdedPasturesInGridOrder)
{
    grid.Set(0, 0, TerritoriesType::Repository);
    grid.Set(1, 0, TerritoriesType::Grass);
    grid.Set(2, 0, TerritoriesType::Water);
    grid.Set(0, 1, TerritoriesType::Grass);
    // The records have to be in the farm before Spawner() is called, since that is when the herd
    // is built from them.
    for (int i = 0; i < 4; ++i)
        farm->AddAnimal(std::make_shared<Model::Data::AnimalData>("a" + std::to_string(i), 1, 0, 0));
    Spawner();
    backend.Step();
    std::map<std::pair<int, int>, int> perCell;
    for (GameObject* animal : Spawner()->Animals())
    {
        auto cell = grid.TerritoryAt(animal->GetTransform().Position());
        ASSERT_TRUE(cell && cell->IsGrassOrWater());
        // This key is column first, unlike the grid's own map. Grid order is therefore (1, 0), (2,
        // 0), (0, 1), and the extra animal belongs to (1, 0).
        ++perCell[{cell->position.X, cell->position.Y}];
    }
    // Three cells get one each, the fourth animal goes to the earliest of them in grid order.
    EXPECT_EQ((std::map<std::pair<int, int>, int>{{{1, 0}, 2}, {{2, 0}, 1}, {{0, 1}, 1}}), perCell);
    EXPECT_EQ(4u, farm->AnimalCount()) << "building the herd adds no records";
}

TEST_F(AnimalField, BoughtAnimalGoesNearTheCameraUnlessTheCameraIsAtTheTopOrNoPastureIsNear)
{
    grid.spawnAt = {3.75f, -7.5f};
    struct Case
    {
        bool atTop;
        Vec2 probe;
        // The first row lands near the camera's pasture. The other two, with the camera at the top
        // or with no pasture found, fall back to the spawner's own point (-3, 5).
        Vec2 expectedCentre;
    } cases[] = {{false, {3.75f, -7.5f}, {3.75f, -7.5f}},
                 {true, {3.75f, -7.5f}, {-3.0f, 5.0f}},
                 {false, {}, {-3.0f, 5.0f}}};
    for (const auto& c : cases)
    {
        grid.atTop = c.atTop;
        grid.spawnAt = c.probe;
        GameObject* animal = Spawner()->Spawn(2, true);
        const Vec2 p = animal->GetTransform().Position();
        // The animal is scattered around the chosen point, by at most 0.4 on either axis, so an
        // exact position cannot be expected.
        EXPECT_LE(std::abs(p.x - c.expectedCentre.x), 0.4f);
        EXPECT_LE(std::abs(p.y - c.expectedCentre.y), 0.4f);
    }
}

TEST_F(AnimalField, SpawnManyMakesOneBoughtAnimalEveryFifthOfASecondWithFireworks)
{
    Spawner()->SpawnMany(3, 5);
    // The first animal comes at once, within the call. The other four follow at intervals of 0.2
    // seconds, so the frames below have to cover 0.8 seconds.
    EXPECT_EQ(1u, farm->AnimalCount());
    // A firework may be gone before the last animal arrives, so counting the children at the end
    // could miss some. They are gathered frame by frame, and the search keeps one that lives for
    // several frames from being counted twice.
    std::vector<Engine::Ref<GameObject>> fireworks;
    for (int frame = 0; frame < 51; ++frame)
    {
        backend.Step();
        if (GameObject* holder = world.Find("###SPAWNED###"))
            for (Engine::Transform* child : holder->GetTransform().Children())
                if (std::find(fireworks.begin(), fireworks.end(),
                              Engine::Ref<GameObject>(child->GetGameObject())) == fireworks.end())
                    fireworks.emplace_back(child->GetGameObject());
    }
    ASSERT_EQ(5u, farm->AnimalCount());
    for (const auto& data : farm->Animals())
        EXPECT_EQ(3, data->Type());
    EXPECT_EQ(5u, fireworks.size()) << "a firework for each bought animal";

    GameObject* holder = world.Find("###SPAWNED###");
    const int shown = holder->GetTransform().ChildCount();
    Spawner()->Spawn({0, 0}, 4);
    EXPECT_EQ(shown, holder->GetTransform().ChildCount()) << "a merged animal comes without effects";
}

TEST_F(AnimalField, HornAndWoolStagesFollowTheGauge)
{
    // The rows sit on both sides of each border. The borders are not alike: 300 still belongs to
    // the lower stage, while 500 and 800 already belong to the upper one.
    const std::pair<int, int> table[] = {{0, 0},   {300, 0}, {301, 1}, {499, 1},
                                         {500, 2}, {799, 2}, {800, 3}, {1000, 3}};
    for (auto [volume, stage] : table)
        EXPECT_EQ(stage, WoolComponent::StageOf(volume)) << volume;
    Farm(FarmType::Cow);
    GameObject* cow = Animal(2, {});
    Volume(cow)->Data()->Volume.SetValue(650);
    // 650 lies between 500 and 799, hence stage 2. No frame runs after the gauge is set, so the
    // horns must follow its change directly.
    EXPECT_EQ(2, cow->GetComponent<HornControllerComponent>()->Stage());
}

// ---------------------------------------------------------------- movement

TEST_F(AnimalField, AimStopsOneFrameAfterPassingTheTarget)
{
    grid.Set(1, 0, TerritoriesType::Grass);
    GameObject* sheep = Animal(1, {1.2f, 0.0f});
    auto* brain = sheep->GetComponent<BrainComponent>();
    brain->SetAim(2.2f, 0.0f);
    // The direction code is set together with the aim; a target straight to the right gives 6.
    EXPECT_EQ(6, brain->Vector());
    int frames = 0;
    // The frame limit turns an aim that never ends into a failed assertion instead of a hang.
    while (brain->Aiming() && frames < 1000)
    {
        backend.Step();
        ++frames;
    }
    ASSERT_FALSE(brain->Aiming());
    EXPECT_GT(sheep->GetTransform().Position().x, 2.2f) << "it passes the point before it notices";
    EXPECT_LT(sheep->GetTransform().Position().x, 2.3f);
    // Reaching the target also clears the direction, so the animal stands still instead of walking
    // on past the point.
    EXPECT_EQ(Vec2{}, brain->Direction());
}

TEST_F(AnimalField, AnimalPastTheFieldEdgeTurnsBackToAPointOfItsCell)
{
    grid.Set(0, 0, TerritoriesType::Grass);
    grid.Set(2, 0, TerritoriesType::Grass);
    // One point is near the left border of column 0, the other near the right border of column 2,
    // with nothing beyond either. Both must still lie inside a cell, because the result of
    // TerritoryAt is dereferenced below.
    for (Vec2 at : {Vec2{-0.7f, 0.1f}, Vec2{4.45f, 0.1f}})
    {
        GameObject* sheep = Animal(1, at);
        auto* brain = sheep->GetComponent<BrainComponent>();
        backend.Step();
        ASSERT_TRUE(brain->Aiming()) << at.x;
        const Vec2 cell = grid.TerritoryAt(at)->worldPosition;
        // The new target keeps 0.4 away from the cell's borders, so the animal is sent well inside
        // and does not meet the edge again at once.
        const float reach = Size / 2 - 0.4f;
        EXPECT_LE(std::abs(brain->Target().x - cell.x), reach);
        EXPECT_LE(std::abs(brain->Target().y - cell.y), reach);
    }
}

TEST_F(AnimalField, AnimalDroppedOnARepositoryOrAForestIsPutBackOnAPasture)
{
    grid.Set(0, 0, TerritoriesType::Repository);
    grid.Set(1, 0, TerritoriesType::Closed);
    grid.Set(2, 0, TerritoriesType::Grass);
    GameObject* a = Animal(1, {0, 0});
    GameObject* b = Animal(2, {Size, 0});
    // Animal() puts each one back on its forbidden cell after its first frame, so it takes a later
    // frame to move them to the pasture.
    backend.Step();
    for (GameObject* animal : {a, b})
        EXPECT_EQ(TerritoriesType::Grass, grid.TerritoryAt(animal->GetTransform().Position())->type);
}

TEST_F(AnimalField, DiagonalWanderUsesComponentsFromOneToOnePointNine)
{
    for (int i = 0; i < 200; ++i)
    {
        // Codes 1 to 4 are the diagonals. The length of each component is drawn at random, so each
        // code is tried 50 times.
        const Vec2 d = BrainComponent::DirectionOf(1 + i % 4);
        for (float c : {std::abs(d.x), std::abs(d.y)})
        {
            EXPECT_GE(c, 1.0f);
            // The small allowance covers float rounding at the upper end.
            EXPECT_LE(c, 1.9f + 1e-5f);
        }
    }
    // Reversing turns a code into the opposite direction: 1 and 3 are opposite diagonals.
    EXPECT_EQ(3, BrainComponent::Reverse(1));
    EXPECT_EQ(6, BrainComponent::Reverse(8));
    // Only the direction counts, not its length: straight down is 5. The second argument is the
    // code to fall back on when the vector is zero.
    EXPECT_EQ(5, BrainComponent::CodeOf({0, -2}, 1));
    EXPECT_EQ(4, BrainComponent::CodeOf({0, 0}, 4)) << "no direction keeps the code";
}

TEST_F(AnimalField, RejectedPenAnimalLeavesTowardsAPointBelowThePen)
{
    grid.Set(1, 1, TerritoriesType::Merging);
    GameObject* sheep = Animal(3, grid.pen.center);
    auto* brain = sheep->GetComponent<BrainComponent>();
    // Marks the animal as turned away; the next frame then gives it an aim.
    brain->SetClearState();
    backend.Step();
    ASSERT_TRUE(brain->Aiming());
    // The target lies between 1 and 1.4 cell sizes below the pen's centre and at most 0.3 to the
    // side. That is beyond the pen's own cell, which ends half a size below the centre.
    EXPECT_LE(brain->Target().y, grid.pen.center.y - Size);
    EXPECT_GE(brain->Target().y, grid.pen.center.y - 1.4f * Size);
    EXPECT_LE(std::abs(brain->Target().x - grid.pen.center.x), 0.3f * Size);
}

// ---------------------------------------------------------------- drag and merge

// The event system alone tells a tap from a drag (10 pixels here): a touch just past it is a drag even when
// the animal has barely moved yet.
TEST_F(AnimalField, ShortTouchIsATapLongerOneADrop)
{
    grid.Set(1, 0, TerritoriesType::Grass);
    GameObject* sheep = Animal(1, {1.5f, 0});
    const struct
    {
        float pixels;
        bool tap;
        float carried; // world units the animal followed the finger
    } touches[] = {{6, true, 0}, {12, false, 0}, {30, false, 0.15f}};
    // Touch moves in two halves. With 12 pixels the first half, 6, is under the threshold and the
    // second starts the drag, leaving nothing to follow. With 30 the first 15 start the drag and
    // the other 15 carry the animal 0.15 units.
    for (const auto& touch : touches)
    {
        sheep->GetTransform().SetPosition({1.5f, 0});
        // A full gauge tells the two apart: a tap harvests it to 0, a drag leaves it at 1000.
        Volume(sheep)->Data()->Volume.SetValue(1000);
        Touch(sheep, touch.pixels);
        EXPECT_EQ(touch.tap ? 0 : 1000, Volume(sheep)->Volume()) << touch.pixels << " pixels: a tap harvests";
        EXPECT_NEAR(1.5f + touch.carried, sheep->GetTransform().Position().x, 1e-4f)
            << touch.pixels << " pixels: the animal follows the finger from where the drag began";
        EXPECT_FALSE(Utils::Cameras::InterfaceState::Of(world).Dragged);
    }
}

TEST_F(AnimalField, TouchesDoNothingWhileAWindowIsOpen)
{
    grid.Set(1, 0, TerritoriesType::Grass);
    GameObject* sheep = Animal(1, {1.5f, 0});
    Volume(sheep)->Data()->Volume.SetValue(1000);
    Utils::Cameras::InterfaceState::Of(world).Modal = true;
    DragBy(sheep, {1.0f, 0});
    // An exact comparison works because DragBy runs no world frame, so wandering cannot move the
    // sheep.
    EXPECT_EQ(Vec2(1.5f, 0), sheep->GetTransform().Position());
    EXPECT_EQ(1000, Volume(sheep)->Volume());
    EXPECT_FALSE(Utils::Cameras::InterfaceState::Of(world).Dragged);
}

TEST_F(AnimalField, FreeMergeRespectsTheFair)
{
    grid.Set(1, 0, TerritoriesType::Grass);
    farm->Fair.SetValue(1);
    GameObject* a = Animal(2, {1.5f, 0});
    Animal(2, {2.1f, 0});
    // The drop leaves the two about 0.3 apart, close enough to merge, so only the fair can hold
    // them back. The second drag repeats this with the fair raised to 2.
    DragBy(a, {0.3f, 0});
    backend.Step();
    EXPECT_EQ(2u, farm->AnimalCount()) << "breed 2 is above fair 1";

    farm->Fair.SetValue(2);
    DragBy(a, {0.1f, 0});
    backend.Step();
    ASSERT_EQ(1u, farm->AnimalCount());
    EXPECT_EQ(3, farm->Animals().front()->Type());
    // The farm's records and the spawner's objects are separate lists; a merge has to update both.
    ASSERT_EQ(1u, Spawner()->Animals().size());
    EXPECT_EQ(3, Breed(Spawner()->Animals().front()));
    EXPECT_EQ(1, MergeProgress()) << "MergeAnimal reported with state 3";
}

TEST_F(AnimalField, FreeMergePicksTheSameBreedWithinReach)
{
    grid.Set(1, 0, TerritoriesType::Grass);
    GameObject* dropped = Animal(2, {1.0f, 0});
    // A Ref turns empty when its object is destroyed, so the test can ask afterwards which animal
    // was taken. A plain pointer would be left dangling.
    Engine::Ref<GameObject> bigger(Animal(3, {1.5f, 0.1f}));
    Engine::Ref<GameObject> same(Animal(2, {1.5f, -0.1f}));
    // The drop ends near x = 1.4, with the two candidates mirrored about the row at equal
    // distance. Nearness cannot decide between them, so the choice rests on the breed.
    DragBy(dropped, {0.4f, 0});
    backend.Step();
    EXPECT_TRUE(bigger) << "the breed-3 animal stays";
    EXPECT_FALSE(same);
    EXPECT_EQ(2u, farm->AnimalCount());
}

TEST_F(AnimalField, HighestBreedAndDiamondAnimalsNeverMerge)
{
    grid.Set(1, 0, TerritoriesType::Grass);
    // A fair this high rules itself out as the reason for a refusal. What remains is the breed: 0
    // is the diamond animal and the last one has nothing above it to become.
    farm->Fair.SetValue(20);
    for (int breed : {0, AnimalTemplates::BreedCount - 1})
    {
        GameObject* a = Animal(breed, {1.2f, 0});
        Engine::Ref<GameObject> b(Animal(breed, {1.6f, 0}));
        // Called directly, without a drag, so the check itself must refuse the pair.
        a->GetComponent<MergeComponent>()->CheckMerge();
        backend.Step();
        EXPECT_TRUE(b) << breed;
    }
    EXPECT_FALSE(MergeComponent::MergeableBreed(0));
    EXPECT_FALSE(MergeComponent::MergeableBreed(12));
    EXPECT_TRUE(MergeComponent::MergeableBreed(11));
}

TEST_F(AnimalField, NoFreeMergeDuringTheFirstTutorial)
{
    grid.Set(1, 0, TerritoriesType::Grass);
    // At step 80 the drag works but the merge is still held back, so both animals remain.
    farm->Tutorial.SetValue(80);
    GameObject* a = Animal(1, {1.5f, 0});
    Animal(1, {1.8f, 0});
    DragBy(a, {0.2f, 0});
    backend.Step();
    EXPECT_EQ(2u, farm->AnimalCount());

    farm->Tutorial.SetValue(65);
    a->GetTransform().SetPosition({1.2f, 0}); // clear of the other sheep, which would take the touches
    const Vec2 before = a->GetTransform().Position();
    DragBy(a, {0.5f, 0});
    EXPECT_EQ(before, a->GetTransform().Position()) << "no dragging before step 70";
    Volume(a)->Data()->Volume.SetValue(1000);
    // 20 pixels is twice the drag threshold. Where dragging is off, such a touch must still end as
    // a tap, or the gauge would stay full.
    Touch(a, 20);
    EXPECT_EQ(0, Volume(a)->Volume()) << "a touch past the drag threshold is still a tap then";
}

TEST_F(AnimalField, DropOnTheForestAsksToExpelAndStillTriesToMerge)
{
    grid.Set(1, 0, TerritoriesType::Closed);
    grid.Set(2, 0, TerritoriesType::Grass);
    GameObject* a = Animal(1, {1.5f, 0});
    GameObject* b = Animal(1, {2.0f, 0});
    // Held in place as if the expel window were deciding.
    a->GetComponent<BrainComponent>()->SetExpel(true);
    b->GetComponent<BrainComponent>()->SetExpel(true);
    a->GetTransform().SetPosition({1.5f, 0});
    DragBy(a, {0.3f, 0});
    // Only the animal that was dropped asks; the other one stands on the forest too, but was not
    // touched.
    ASSERT_EQ(1u, grid.expelled.size());
    backend.Step();
    EXPECT_EQ(1u, farm->AnimalCount()) << "the two merged at the drop point";
}

TEST_F(AnimalField, DropOverThePenPicksTheSideFromItsZones)
{
    grid.Set(1, 1, TerritoriesType::Merging);
    GameObject* zone = world.CreateObject("BottomZone");
    zone->SetLayer(AnimalTemplates::MergeZoneLayer);
    zone->SetTag("Bottom");
    // The box is 0.8 high about a point 0.5 below the pen's centre, so it reaches from 0.1 to 0.9
    // below. The low animal, 0.5 below, is inside it and gets the bottom side. The high one, 0.5
    // above, meets no zone and gets the top.
    zone->GetTransform().SetPosition(grid.pen.center - Vec2{0, 0.5f});
    zone->AddComponent<Engine::BoxCollider2D>(Vec2{1.8f, 0.8f}, Vec2{}, true);
    GameObject* low = Animal(2, grid.pen.center - Vec2{0.3f, 0.5f});
    GameObject* high = Animal(2, grid.pen.center + Vec2{0.3f, 0.5f});
    DragBy(low, {0.2f, 0});
    DragBy(high, {0.2f, 0});
    // Stops the test here if a drop was not recorded, since both entries are indexed next.
    ASSERT_EQ(2u, grid.pen.added.size());
    EXPECT_EQ(MergePosition::Bottom, grid.pen.added[0].second);
    EXPECT_EQ(MergePosition::Top, grid.pen.added[1].second);
    EXPECT_EQ(2u, grid.pen.removed.size()) << "picking an animal up over the pen takes it out first";
}

TEST_F(AnimalField, PenMergeNeedsTheSameBreedWithinTheFair)
{
    grid.Set(1, 0, TerritoriesType::Grass);
    GameObject* a = Animal(2, {0.5f, 0});
    GameObject* b = Animal(1, {2.5f, 0});
    GameObject* c = Animal(3, {2.5f, 0});
    GameObject* d = Animal(3, {2.5f, 0});
    auto* merge = a->GetComponent<MergeComponent>();
    // In the pen form of the check the partner and the place for the result are given by the
    // caller. Distance plays no part, so b fails on its breed alone.
    EXPECT_FALSE(merge->CheckMerge(b, {}));
    EXPECT_FALSE(c->GetComponent<MergeComponent>()->CheckMerge(d, {})) << "breed 3 is above fair 2";
    GameObject* e = Animal(2, {2.5f, 0});
    ASSERT_TRUE(merge->CheckMerge(e, {1.0f, -1.0f}));
    // A new animal goes to the end of the spawner's list. No frame has run since the merge, so it
    // still stands exactly on the given point.
    GameObject* merged = Spawner()->Animals().back();
    EXPECT_EQ(3, Breed(merged));
    EXPECT_EQ(Vec2(1.0f, -1.0f), merged->GetTransform().Position());
    backend.Step();
    // Five animals were made; the merge takes two away and adds one.
    EXPECT_EQ(4u, farm->AnimalCount());
}

// ---------------------------------------------------------------- produce

TEST_F(AnimalField, TapHarvestsFromNinetyPercentAtPriceTimesBoost)
{
    grid.Set(1, 0, TerritoriesType::Grass);
    farm->FeedBoostMultiply.SetValue(3);
    GameObject* sheep = Animal(3, {1.5f, 0});
    int collected = 0;
    auto handle = Volume(sheep)->OnCollectedUpdate.Subscribe([&](int) { ++collected; });
    // One below nine tenths of the full 1000, so the harvest is refused and the money stays at 0.
    Volume(sheep)->Data()->Volume.SetValue(899);
    Volume(sheep)->ClearVolume();
    EXPECT_EQ(0u, farm->Money.Value());
    Volume(sheep)->Data()->Volume.SetValue(1000);
    Volume(sheep)->ClearVolume();
    // The price of breed 3 is 40 and the boost is 3, so 120 is paid.
    EXPECT_EQ(120u, farm->Money.Value());
    EXPECT_EQ(0, Volume(sheep)->Volume());
    EXPECT_EQ(0, collected) << "a tap is not a collection";
    ASSERT_EQ(1u, grid.money.size());
    EXPECT_EQ(Components::Animations::FlyingType::SheepMoney, grid.money[0]);

    Volume(sheep)->Data()->Volume.SetValue(1000);
    // Writing 0 to the record is how a collector empties the gauge. This raises OnCollectedUpdate,
    // while the harvest by ClearVolume above did not.
    Volume(sheep)->Data()->Volume.SetValue(0); // a collector
    EXPECT_EQ(1, collected);
}

TEST_F(AnimalField, ASavedBoostOfZeroOrLessHarvestsAtThePlainPrice)
{
    grid.Set(1, 0, TerritoriesType::Grass);
    GameObject* sheep = Animal(3, {1.5f, 0});
    uint64_t expected = 0;
    // The last value is next to the smallest int. The money is compared as an unsigned sum, so a
    // negative factor that slipped through would show up as a huge amount instead of another 40.
    for (int multiplier : {0, -2, -2147483647})
    {
        farm->FeedBoostMultiply.SetValue(multiplier);
        Volume(sheep)->Data()->Volume.SetValue(1000);
        Volume(sheep)->ClearVolume();
        expected += 40;
        EXPECT_EQ(expected, farm->Money.Value()) << "multiplier " << multiplier;
    }
}

TEST_F(AnimalField, DiamondAnimalGivesThreeDiamondsAndLeavesWithAFirework)
{
    grid.Set(1, 0, TerritoriesType::Grass);
    Engine::Ref<GameObject> cave(Animal(0, {1.5f, 0}));
    const int before = session->User().Diamonds.Value();
    for (int tap = 1; tap <= 3; ++tap)
    {
        // The animal must survive the first two harvests. Without this stop, an early departure
        // would lead to a call through an empty Ref.
        ASSERT_TRUE(cave) << tap;
        Volume(cave.Get())->Data()->Volume.SetValue(1000);
        Volume(cave.Get())->ClearVolume();
        EXPECT_EQ(before + tap, session->User().Diamonds.Value());
    }
    // No frame has run since the third harvest, so the Ref has to turn empty as soon as the animal
    // is told to leave.
    EXPECT_FALSE(cave);
    EXPECT_EQ(0u, farm->AnimalCount());
    EXPECT_EQ(3u, grid.diamonds.size());
    ASSERT_NE(nullptr, world.Find("###SPAWNED###"));
}

TEST_F(AnimalField, FullChickenLaysOnlyWhereThereIsRoom)
{
    Farm(FarmType::Chicken);
    grid.Set(1, 0, TerritoriesType::Grass);
    grid.Set(2, 0, TerritoriesType::Repository);
    // The key is (row, column), so this is the pasture set above as column 1, row 0.
    auto pasture = grid.cells[{0, 1}].data;
    // Four eggs leave room for one more, so the first full gauge lays and the second finds the
    // cell full.
    for (int i = 0; i < 4; ++i)
        pasture->AddResource(std::make_shared<Model::Data::ResourceData>(2));
    GameObject* hen = Animal(2, {1.5f, 0});
    // Filling the gauge is enough to lay: there is no tap, and no frame runs before the checks.
    Volume(hen)->Data()->Volume.SetValue(1000);
    EXPECT_EQ(5u, pasture->Resources().size());
    EXPECT_EQ(2, pasture->Resources().back()->Type);
    EXPECT_EQ(0, Volume(hen)->Volume());
    ASSERT_NE(nullptr, world.Find("###RESOURCES###"));

    Volume(hen)->Data()->Volume.SetValue(1000);
    EXPECT_EQ(5u, pasture->Resources().size()) << "a cell with five eggs takes no more";
    EXPECT_EQ(0, Volume(hen)->Volume()) << "the produce is lost";
}

TEST_F(AnimalField, LaidEggIsAsLargeAsTheSameEggReadBackFromASave)
{
    Farm(FarmType::Chicken);
    Layouts::Farm::TerritoryTemplates::Register(world);
    grid.Set(1, 0, TerritoriesType::Grass);
    // One egg is laid in each round, three in all, which stays under the five a cell can hold.
    for (int breed : {0, 1, 7})
    {
        GameObject* hen = Animal(breed, {1.5f, 0});
        Volume(hen)->Data()->Volume.SetValue(1000);
        backend.Step(); // starts the egg's produce view
        GameObject* container = world.Find("###RESOURCES###");
        ASSERT_NE(nullptr, container);
        // The newest egg is the container's last child; eggs from earlier rounds come before it.
        auto* laid = container->GetTransform()
                         .GetChild(container->GetTransform().ChildCount() - 1)
                         ->GetGameObject()
                         ->GetComponentInChildren<Engine::SpriteRenderer>(true);
        // The other way an egg appears: a view made from the template and bound to a fresh record,
        // as loading a save does. Both eggs must then show the same sprite at the same size.
        GameObject* saved = world.Instantiate(Layouts::Farm::TerritoryTemplates::Resource);
        Layouts::Farm::TerritoryTemplates::BindResourceView(
            saved, std::make_shared<Model::Data::ResourceData>(1.5f, 0.0f, breed));
        backend.Step();
        auto* read = saved->GetComponentInChildren<Engine::SpriteRenderer>(true);
        SCOPED_TRACE(breed);
        ASSERT_NE(nullptr, laid);
        EXPECT_EQ(AnimalTemplates::EggSprite(breed), laid->GetSprite().name);
        EXPECT_EQ(read->GetSprite().name, laid->GetSprite().name);
        EXPECT_EQ(read->LocalSize(), laid->LocalSize());
        EXPECT_EQ(AnimalTemplates::EggSize, laid->LocalSize());
    }
}

TEST_F(AnimalField, CollectorEmptyingShowsAFlightOnlyWithRoomInARepository)
{
    grid.Set(1, 0, TerritoriesType::Grass);
    grid.Set(2, 0, TerritoriesType::Repository);
    auto repository = grid.cells[{0, 2}].data;
    // The farm gets the same record the grid holds. The farm tells whether there is room, and the
    // scene finds the place to fly to by the record's address.
    farm->AddTerritory(repository);
    GameObject* sheep = Animal(2, {1.5f, 0});
    // A flight adds a sprite under the sheep, so the number of sprite renderers shows whether one
    // is on its way.
    auto flights = [&]
    { return static_cast<int>(sheep->GetComponentsInChildren<Engine::SpriteRenderer>().size()); };
    const int drawn = flights();
    // 40 is the limit set in Definitions(), so this repository is full; 39 further down leaves
    // room for one.
    repository->Volume.SetValue(40);
    Volume(sheep)->Data()->Volume.SetValue(1000);
    Volume(sheep)->Data()->Volume.SetValue(0);
    EXPECT_EQ(drawn, flights()) << "every repository is full";
    repository->Volume.SetValue(39);
    Volume(sheep)->Data()->Volume.SetValue(1000);
    Volume(sheep)->Data()->Volume.SetValue(0);
    EXPECT_EQ(drawn + 1, flights());
    // Half a second is longer than the flight, so its sprite must be gone again.
    backend.RunSeconds(0.5f);
    EXPECT_EQ(drawn, flights()) << "the flight ends at the repository";
}

// ---------------------------------------------------------------- marks

TEST_F(AnimalField, BoostMarksOnlyUnderABoostAndOfItsMultiplier)
{
    grid.Set(1, 0, TerritoriesType::Grass);
    Animal(1, {1.5f, 0});
    // Looked up only after Animal() has built the spawner and the objects that come with it. An
    // animal is also needed for a mark to appear over.
    auto* marks = world.FindObjectOfType<AnimalHeartSpawner>();
    ASSERT_NE(nullptr, marks);
    EXPECT_FALSE(marks->ShowBoostMark());
    farm->FeedBoostMultiply.SetValue(3);
    ASSERT_TRUE(marks->ShowBoostMark());
    GameObject* holder = world.Find("###SPAWNED###");
    ASSERT_NE(nullptr, holder);
    // The newest mark is the holder's last child, and its name carries the multiplier, here 3.
    EXPECT_EQ(
        "BoostX3",
        holder->GetTransform().GetChild(holder->GetTransform().ChildCount() - 1)->GetGameObject()->Name());
}

} // namespace
} // namespace Orvelle::Tests
