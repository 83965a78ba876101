// The sheep farm's scene as a player meets it: the real session with the game server inside the process, a
// returning player's farm laid out and saved through it, the scene built from the loaded session, and
// touches that go through the event system to the animals. What a touch changes must reach the server.
#include "tests/game/SessionStart/SessionHarness.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLayout.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animals/BrainComponent.h"
#include "game/Components/Animals/ControlVolumeComponent.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Components/Territories/ClosedTerritory.h"
#include "game/Components/Territories/LockTerritoryComponent.h"
#include "game/Components/Territories/TerritorySpawner.h"
#include "game/Layouts/Farm/FarmLayout.h"
#include "game/Layouts/Farm/FarmScenes.h"
#include "game/Layouts/Session/SessionLayout.h"
#include "game/Layouts/UI/UiLayouts.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"
#include "game/UI/Windows/ModalController.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace SessionTest
{
namespace
{

using Components::Animals::AnimalSpawner;
using Components::Animals::BrainComponent;
using Components::Animals::ControlVolumeComponent;
using Engine::GameObject;
using Engine::Vec2;
using Layouts::Farm::FarmLayout;
using Layouts::Session::SessionLayout;
using Model::GameSession;
using Model::Data::TerritoriesType;

// One run of the game: a session with its embedded server, the farm scenes, physics and pointer input as the
// desktop program has them.
struct GameRun
{
    Game game;
    Engine::PhysicsSystem physics{game.world};
    Engine::UISystem ui;
    Engine::EventSystem events;
    Engine::WorldRaycaster worldRaycaster{game.world};
    GameSession* session = nullptr;

    explicit GameRun(const Layouts::Session::SessionSettings& settings)
    {
        events.AddRaycaster(&ui);
        events.AddRaycaster(&worldRaycaster);
        game.world.AddSystem(&ui);
        game.world.AddSystem(&events);
        Layouts::Farm::RegisterFarmScenes(game.world);
        session = SessionLayout::Build(game.world, settings);
    }
    ~GameRun()
    {
        game.world.RemoveSystem(&events);
        game.world.RemoveSystem(&ui);
    }

    // Until the session has loaded and its farm scene has started.
    bool Start()
    {
        if (!game.StepUntil([this] { return session->State() != GameSession::StartState::Starting; }))
            return false;
        if (session->State() != GameSession::StartState::Loaded)
            return false;
        game.backend.StepFrames(3);
        return Spawner() != nullptr && game.Settle();
    }
    bool Save()
    {
        Startup(session)->Network()->SaveData();
        return game.Settle() && Startup(session)->Network()->FailedCount() == 0;
    }

    AnimalSpawner* Spawner() const { return game.world.FindObjectOfType<AnimalSpawner>(); }
    std::vector<GameObject*> AnimalsOfBreed(int breed) const
    {
        std::vector<GameObject*> found;
        for (GameObject* animal : Spawner()->Animals())
            if (animal->GetComponent<BrainComponent>()->Type() == breed)
                found.push_back(animal);
        return found;
    }
    static Vec2 OnScreen(GameObject* object)
    {
        return Engine::Camera::Main()->WorldToScreenPoint(object->GetTransform().Position());
    }

    // A finger on `from`, moved in steps onto wherever `to` is in each frame (animals walk), then lifted.
    void Drag(GameObject* from, GameObject* to)
    {
        const Vec2 start = OnScreen(from);
        Engine::Ref<GameObject> target(to);
        events.QueuePointer(Engine::EventSystem::Action::Down, start, 0, true);
        game.backend.Step();
        Vec2 at = start;
        for (int step = 1; step <= 12 && target; ++step)
        {
            const Vec2 end = OnScreen(target.Get());
            at = start + (end - start) * (static_cast<float>(step) / 12.0f);
            events.QueuePointer(Engine::EventSystem::Action::Move, at, 0, true);
            game.backend.Step();
        }
        events.QueuePointer(Engine::EventSystem::Action::Up, at, 0, true);
        game.backend.StepFrames(2);
    }
    // A finger on the object, moved `by` screen pixels (y up) in steps, then lifted.
    void Swipe(GameObject* object, Vec2 by)
    {
        const Vec2 start = OnScreen(object);
        events.QueuePointer(Engine::EventSystem::Action::Down, start, 0, true);
        game.backend.Step();
        for (int step = 1; step <= 12; ++step)
        {
            events.QueuePointer(Engine::EventSystem::Action::Move,
                                start + by * (static_cast<float>(step) / 12.0f), 0, true);
            game.backend.Step();
        }
        events.QueuePointer(Engine::EventSystem::Action::Up, start + by, 0, true);
        game.backend.StepFrames(2);
    }
    void Tap(GameObject* object)
    {
        const Vec2 at = OnScreen(object);
        events.QueuePointer(Engine::EventSystem::Action::Down, at, 0, true);
        game.backend.Step();
        events.QueuePointer(Engine::EventSystem::Action::Up, at, 0, true);
        game.backend.StepFrames(2);
    }
};

std::shared_ptr<Model::Data::TerritoryData> CellAt(Model::Models::FarmModel& farm, int x, int y)
{
    for (const auto& cell : farm.Territories())
        if (cell->Position().X == x && cell->Position().Y == y)
            return cell;
    return nullptr;
}

class FarmScene : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Engine::Screen::SetSize(720, 1280);
        Engine::Input::Reset();
    }

    // A new player's first run, then `prepare` on its session and a save: the returning player of the test.
    void PrepareReturningPlayer(const std::function<void(GameSession&)>& prepare)
    {
        GameRun first(settings);
        ASSERT_TRUE(first.Start()) << first.session->FailureText();
        prepare(*first.session);
        ASSERT_TRUE(first.Save());
    }

    // A sheep farm past its first tutorial in chapter 3, with pastures and a pond in row 1 and the herd.
    static std::function<void(GameSession&)> ShepherdsFarm(std::vector<int> breeds, int volume)
    {
        return [breeds, volume](GameSession& session)
        {
            auto& farm = session.SheepFarm();
            farm.Part.SetValue(3);
            farm.Tutorial.SetValue(100);
            farm.Fair.SetValue(3);
            const TerritoriesType row1[] = {TerritoriesType::Grass, TerritoriesType::Water,
                                            TerritoriesType::Grass};
            for (int x = 0; x < 3; ++x)
            {
                auto cell = CellAt(farm, x, 1);
                ASSERT_NE(cell, nullptr);
                cell->SetType(row1[x]);
                cell->SetLevel(2);
                cell->Volume.SetValue(900);
            }
            int n = 0;
            for (int breed : breeds)
                farm.AddAnimal(std::make_shared<Model::Data::AnimalData>("field-test-" + std::to_string(n++),
                                                                         breed, volume, 0));
        };
    }

    static std::vector<int> SavedBreeds(GameSession& session)
    {
        std::vector<int> breeds;
        for (const auto& animal : session.SheepFarm().Animals())
            breeds.push_back(animal->Type());
        std::sort(breeds.begin(), breeds.end());
        return breeds;
    }
};

TEST_F(FarmScene, ReturningPlayersFarmComesUpAsSavedWithItsHerdOnThePasturesAndReadableBadges)
{
    PrepareReturningPlayer(ShepherdsFarm({2, 2, 3, 5}, 300));

    GameRun run(settings);
    ASSERT_TRUE(run.Start()) << run.session->FailureText();
    EXPECT_EQ(run.game.world.ActiveScene(), "SheepFarm");
    auto* grid = run.game.world.FindObjectOfType<Components::Territories::TerritorySpawner>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Territories().size(), run.session->SheepFarm().Territories().size());

    // The herd is built at the origin (the cave) and spread at once over the pastures and the pond.
    run.game.backend.StepFrames(5);
    std::vector<int> shown;
    for (GameObject* animal : run.Spawner()->Animals())
    {
        shown.push_back(animal->GetComponent<BrainComponent>()->Type());
        const auto* cell = animal->GetComponent<BrainComponent>()->CurrentTerritory();
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->IsGrassOrWater())
            << "an animal stands on a cell of kind " << static_cast<int>(cell->type);
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{2, 2, 3, 5}));

    // Every forest of a later chapter wears its badge, and the label fits the plate right of the lock.
    int badges = 0;
    for (auto* lock : run.game.world.FindObjectsOfType<Components::Territories::LockTerritoryComponent>())
    {
        auto* label = lock->GetGameObject()->GetComponentInChildren<Engine::WorldText>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Text().rfind("Chapter ", 0), 0u) << label->Text();
        EXPECT_GT(std::stoi(label->Text().substr(8)), 3) << "chapters up to the farm's own are unlocked";
        const float width =
            Engine::TextLayout::PreferredWidth(label->Text(), label->Style(), FarmLayout::TextMeasureScale);
        EXPECT_LE(width, FarmLayout::BadgeTextRoom) << label->Text();
        ++badges;
    }
    EXPECT_GT(badges, 0);

    // No hint yet: the farmer's bubble is not to be seen.
    GameObject* hint = run.game.world.Find("Hint");
    ASSERT_NE(hint, nullptr);
    for (auto* image : hint->GetComponentsInChildren<Engine::Image>())
        EXPECT_EQ(image->GetColor().a, 0.0f) << image->GetGameObject()->Name();
}

TEST_F(FarmScene, AFingerDragMergesTwoSheepAndATapHarvestsAndBothReachTheServer)
{
    // Breed 2 is within the fair; the breed-5 sheep is full of wool.
    PrepareReturningPlayer(ShepherdsFarm({2, 2, 5}, 1000));
    {
        GameRun run(settings);
        ASSERT_TRUE(run.Start()) << run.session->FailureText();
        run.game.backend.StepFrames(5);
        auto pair = run.AnimalsOfBreed(2);
        ASSERT_EQ(pair.size(), 2u);
        run.Drag(pair[0], pair[1]);
        EXPECT_EQ(SavedBreeds(*run.session), (std::vector<int>{3, 5}));
        EXPECT_EQ(run.AnimalsOfBreed(3).size(), 1u) << "one sheep of the next breed on the field";

        auto full = run.AnimalsOfBreed(5);
        ASSERT_EQ(full.size(), 1u);
        const uint64_t before = run.session->SheepFarm().Money.Value();
        run.Tap(full[0]);
        EXPECT_GT(run.session->SheepFarm().Money.Value(), before);
        EXPECT_EQ(full[0]->GetComponent<ControlVolumeComponent>()->Data()->Volume.Value(), 0)
            << "the wool is taken";
        GameObject* flights = run.game.world.Find("Flights");
        ASSERT_NE(flights, nullptr);
        EXPECT_GT(flights->GetTransform().ChildCount(), 0) << "coins fly to the money counter";
        ASSERT_TRUE(run.Save());
    }

    GameRun again(settings);
    ASSERT_TRUE(again.Start()) << again.session->FailureText();
    EXPECT_EQ(SavedBreeds(*again.session), (std::vector<int>{3, 5}));
    EXPECT_GT(again.session->SheepFarm().Money.Value(), 0u);
}

// The event system alone tells a tap from a scroll: a tap on a closed cell opens its purchase window; a
// finger that moves over the same cell scrolls the field and opens nothing.
TEST_F(FarmScene, ATapOnACellOpensItsWindowAndADragOverItScrollsTheField)
{
    PrepareReturningPlayer(ShepherdsFarm({2}, 300));
    GameRun run(settings);
    Layouts::UI::UiLayouts::Register(run.game.world, "https://orvelle.example/privacy"); // the windows
    ASSERT_TRUE(run.Start()) << run.session->FailureText();
    run.game.backend.StepFrames(5);
    GameObject* cell = nullptr;
    for (int y = 2; y < 6 && !cell; ++y)
        for (int x = 0; x < 3 && !cell; ++x)
            if (GameObject* o = run.game.world.Find("Cell_" + std::to_string(x) + "_" + std::to_string(y)))
                if (auto* t = o->GetComponent<Components::Territories::Territory>();
                    t && t->Type == TerritoriesType::Closed && GameRun::OnScreen(o).y > 300)
                    cell = o;
    ASSERT_NE(cell, nullptr) << "a closed cell in the middle of the screen";
    auto* modal = run.game.world.FindObjectOfType<UI::Windows::ModalController>();
    ASSERT_NE(modal, nullptr);

    run.Tap(cell);
    ASSERT_EQ(modal->Queue().size(), 1u);
    EXPECT_EQ(modal->Queue().back(), UI::Windows::Modals::BuyTerritoryWindow);
    modal->CloseModals();
    run.game.backend.StepFrames(3);
    ASSERT_FALSE(Utils::Cameras::InterfaceState::Of(run.game.world).Modal);
    ASSERT_FALSE(Utils::Cameras::InterfaceState::Of(run.game.world).Tutorial);

    const float cameraY = Engine::Camera::Main()->GetTransform().Position().y;
    run.Swipe(cell, {0, 150}); // finger up: more of the field below
    run.game.backend.StepFrames(20);
    EXPECT_LT(Engine::Camera::Main()->GetTransform().Position().y, cameraY - 0.2f) << "the field scrolled";
    EXPECT_TRUE(modal->Queue().empty()) << "a scroll over a cell is no tap";
}

} // namespace
} // namespace SessionTest
