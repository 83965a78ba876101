// A headless farm scene on a farm the test lays out cell by cell: small definitions (five chapter rows with
// a repository of 40, thirteen breeds, an unlock entry at chapter 3 for cell (0, 2) of the sheep farm), a
// session root without a server whose sheep farm is shown, and lookups of the grid's objects.
#pragma once

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Components/Territories/Territory.h"
#include "game/Components/Territories/TerritorySpawner.h"
#include "game/Layouts/Farm/FarmScenes.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"
#include "game/UI/Windows/ModalController.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace Orvelle::Tests
{

using Model::Data::TerritoriesType;

// Builds the definitions as JSON text, so the tests go through the same parsing as text from
// elsewhere and need no file. All three farms get identical tables, and values here, such as 3600
// and 40, are expected again in the tests.
inline std::string FieldDefinitions()
{
    nlohmann::json breeds = nlohmann::json::array();
    // Breeds are numbered 0 to 12 and cost 5 times their number, except breed 1, which costs 10.
    // The prices therefore run 0, 10, 10, 15 and so on up to 60.
    for (int b = 0; b < 13; ++b)
        breeds.push_back(
            {{"ResourcePrice", b == 1 ? 10 : 5 * b}, {"ResourceGrowth", 10}, {"Eating", 5}, {"Drinking", 3}});
    nlohmann::json parts = nlohmann::json::array();
    for (int i = 0; i < 5; ++i)
        parts.push_back(
            {{"Territory", {{"MaxRepositoryVolume", 40}, {"Regeneration", 0}, {"Cooldown", 60}}}});
    // This is the only unlock entry. A forest at any other cell has no chapter at which it could
    // be sold.
    nlohmann::json unlocks =
        nlohmann::json::array({{{"Position", {{"X", 0}, {"Y", 2}}}, {"PartUnlock", 3}, {"Type", 2}}});
    return nlohmann::json{
        {"GeneralSettings", {{"DiamondAnimalTime", 3600}}},
        {"AnimalsSettings", {{"SheepFarm", breeds}, {"ChickenFarm", breeds}, {"CowFarm", breeds}}},
        {"PartsSettings", {{"SheepFarm", parts}, {"ChickenFarm", parts}, {"CowFarm", parts}}},
        {"UnlockTerritoriesSettings",
         {{"SheepFarm", unlocks}, {"ChickenFarm", unlocks}, {"CowFarm", unlocks}}}}
        .dump();
}

// A test adds its cells first and then calls Build, which makes the scene from the farm as it
// stands. The scene and the test share the same farm data, so a later change to a cell or a farm
// value reaches the scene's objects.
class FieldWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::Quiet(true);
        Engine::Random::Seed(11);
        // The definitions are one global instance, so each test installs its own here, before any
        // game object exists, and TearDown removes it again.
        Model::Definitions::DefsFacade::SetInstance(
            Model::Definitions::DefsFacade::LoadFromText(FieldDefinitions()));
        session = world.CreateObject("Session")->AddComponent<Model::GameSession>();
        session->SetActiveFarm(Model::FarmType::Sheep);
        // Borrowed from the session component, so it is valid only as long as that component is.
        farm = &session->SheepFarm();
        farm->Part.SetValue(1);
        // At 100 the tutorial does not block taps, so a test that wants them blocked has to lower
        // it.
        farm->Tutorial.SetValue(100);
        farm->Fair.SetValue(3);
    }
    // Runs before the fixture's members are destroyed, so the world is taken down when the global
    // definitions are already cleared.
    void TearDown() override
    {
        Model::Definitions::DefsFacade::SetInstance(nullptr);
        Engine::Log::Quiet(false);
    }

    // The usual cell: its bought type equals its own type, and by default it is full, without a
    // cooldown and not bought.
    std::shared_ptr<Model::Data::TerritoryData> Cell(int x, int y, TerritoriesType type, int level = 1,
                                                     int volume = 1000, int cooldown = 0, bool bought = false)
    {
        return CellBought(x, y, type, type, level, volume, cooldown, bought);
    }
    // Cells are kept in the order they are added, and some tests index them by it. The returned
    // pointer is the one the farm holds, so a test can change the cell after Build.
    std::shared_ptr<Model::Data::TerritoryData> CellBought(int x, int y, TerritoriesType type,
                                                           TerritoriesType boughtType, int level, int volume,
                                                           int cooldown, bool bought)
    {
        auto cell = std::make_shared<Model::Data::TerritoryData>(
            Model::Data::TerritoryPosition{x, y}, type, level, volume, 0, cooldown, bought, boughtType);
        farm->AddTerritory(cell);
        return cell;
    }

    // Builds the sheep farm's scene and lets every object start.
    void Build()
    {
        Layouts::Farm::FarmScenes::Options options;
        // Hands the scene the farm that the test has laid out.
        options.previewFarm = farm;
        Layouts::Farm::FarmScenes::Build(world, Model::FarmType::Sheep, options);
        // The lookups below come after two frames, when the grid has been built. They use ASSERT,
        // which returns without a value, so this helper has to stay void.
        backend.StepFrames(2);
        spawner = world.FindObjectOfType<Components::Territories::TerritorySpawner>();
        ASSERT_NE(spawner, nullptr);
        ASSERT_TRUE(spawner->Built());
    }
    // Leaves the scene and builds it again (a later visit of the farm).
    void Rebuild()
    {
        world.RegisterScene("Away", [](Engine::World&) {});
        world.LoadSceneNow("Away");
        backend.StepFrames(1);
        // Build looks the spawner up anew. Pointers to grid objects taken before the rebuild must
        // not be used after it.
        Build();
    }

    // Searches the spawner's current list on each call, so after a cell has been replaced it
    // returns the new object. It gives null where the grid has no cell.
    Components::Territories::Territory* At(int x, int y) const
    {
        for (auto* t : spawner->Territories())
            if (t->Position.X == x && t->Position.Y == y)
                return t;
        return nullptr;
    }
    // Gives null both for a missing cell and for a cell of another kind, so a non-null result
    // proves the kind.
    template <class T> T* KindAt(int x, int y) const { return dynamic_cast<T*>(At(x, y)); }

    // Declared first because the backend and the physics are built on it, and so destroyed after
    // them.
    Engine::World world;
    Engine::HeadlessBackend backend{world, 0.02f};
    Engine::PhysicsSystem physics{world};
    Model::GameSession* session = nullptr;
    Model::Models::FarmModel* farm = nullptr;
    Components::Territories::TerritorySpawner* spawner = nullptr;
};

} // namespace Orvelle::Tests
