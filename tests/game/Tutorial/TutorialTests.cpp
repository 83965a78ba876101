// The tutorials as a new player meets them: the real session with the game server inside the process, the
// farm scene built from the loaded session, and a finger's taps and drags through the event system. The
// heads-up display's controls and the set-up window belong to other layouts; stand-ins with their names and
// places take their part here (the window sets the cell up and tells the tutorial, as the real one does).
#include "tests/game/SessionStart/SessionHarness.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animals/BrainComponent.h"
#include "game/Components/Animals/ControlVolumeComponent.h"
#include "game/Components/Session/Economy/BalanceComponent.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Components/Session/SessionStartComponent.h"
#include "game/Components/Territories/TerritorySpawner.h"
#include "game/Components/Tutorial/AdditionalTutorialController.h"
#include "game/Components/Tutorial/ITutorialHooks.h"
#include "game/Components/Tutorial/ObjectPath.h"
#include "game/Components/Tutorial/SheepTutorialController.h"
#include "game/Components/Tutorial/TutorialAvailableComponent.h"
#include "game/Layouts/Farm/FarmScenes.h"
#include "game/Layouts/Session/SessionLayout.h"
#include "game/Layouts/UI/UiLayouts.h"
#include "game/Model/GameSession.h"
#include "game/UI/Tutorial/TutorialFocus.h"
#include "game/UI/Windows/ModalController.h"
#include "game/UI/Windows/WindowUtils.h"
#include "game/Utils/Cameras/CameraController.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SessionTest
{
namespace
{

using Components::Animals::AnimalSpawner;
using Components::Animals::BrainComponent;
using Components::Animals::ControlVolumeComponent;
using Components::Tutorial::AdditionalTutorialController;
using Components::Tutorial::SheepTutorialController;
using Components::Tutorial::TutorialController;
using Engine::GameObject;
using Engine::Vec2;
using Model::GameSession;
using Model::Data::TerritoriesType;
using Utils::Cameras::CameraController;

// Walks the farm's cells and returns the first one at the given place, or null when the farm has
// no such cell. The tests dereference the result straight away, so they must ask only for
// coordinates that the farm's grid contains.
std::shared_ptr<Model::Data::TerritoryData> CellAt(Model::Models::FarmModel& farm, int x, int y)
{
    for (const auto& cell : farm.Territories())
        if (cell->Position().X == x && cell->Position().Y == y)
            return cell;
    return nullptr;
}

// A control of another layout, by name and place (720 x 1280 reference, y up from the centre).
GameObject* StandIn(Engine::World& world, Engine::Transform* parent, const std::string& name, Vec2 anchor,
                    Vec2 at, Vec2 size, bool button)
{
    GameObject* object = world.CreateObject(name, parent);
    auto* rect = object->AddComponent<Engine::RectTransform>();
    // Both anchors are the same point, so the control keeps a fixed size and `at` is an offset
    // from that point. BuyButtonWidget, anchored at {0.5, 0} with {0, 90}, sits 90 units above the
    // middle of the bottom edge.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    object->AddComponent<Engine::Image>();
    if (button)
        object->AddComponent<Engine::Button>();
    return object;
}

// The set-up window of bought land (its three buttons give the cell its use and tell the tutorial, as the
// real one does) and an empty shop.
void RegisterWindowStandIns(Engine::World& world)
{
    using Hook = void (*)(Components::Tutorial::ITutorialHooks&);
    // Template names and the object names inside them are part of the contract: the tests find the
    // buttons by paths such as ModalUICanvas/SetTerritoryWindow/Frame/Pasture, so renaming an
    // object here breaks those lookups.
    world.RegisterTemplate(
        "UI/SetTerritoryWindow",
        [](Engine::World& w, Engine::Transform* parent)
        {
            GameObject* window = w.CreateObject("SetTerritoryWindow", parent);
            // The tag marks the object as a window for searches by tag; without it, such a search
            // would pass over this window.
            window->SetTag(UI::Windows::WindowUtils::WindowTag);
            window->AddComponent<Engine::RectTransform>()->Stretch();
            // The choices sit on the window's frame, as on the real one.
            GameObject* frame = w.CreateObject("Frame", &window->GetTransform());
            frame->AddComponent<Engine::RectTransform>()->Stretch();
            struct Row
            {
                // Points at a string literal, so the name stays valid in the copies of the row
                // that the click handlers keep.
                const char* name;
                TerritoriesType use;
                float y;
                // A plain function pointer is enough, because the lambdas in the table capture
                // nothing and convert to it.
                Hook hook;
            };
            // Pasture reports through DoneStep20, while the other two finish whichever step is
            // current. The rows are 200 units apart and each button is 112 high, which leaves 88
            // units between neighbours, so a tap on one button's centre cannot land on another.
            const Row rows[] = {
                {"Pasture", TerritoriesType::Grass, 200,
                 [](Components::Tutorial::ITutorialHooks& h) { h.DoneStep20(); }},
                {"Pond", TerritoriesType::Water, 0,
                 [](Components::Tutorial::ITutorialHooks& h) { h.DoneCurrentStep(); }},
                {"Repository", TerritoriesType::Repository, -200,
                 [](Components::Tutorial::ITutorialHooks& h) { h.DoneCurrentStep(); }},
            };
            for (const Row& row : rows)
            {
                GameObject* button =
                    StandIn(w, &frame->GetTransform(), row.name, {0.5f, 0.5f}, {0, row.y}, {380, 112}, true);
                // A Ref turns false once its object is destroyed, which a raw pointer could not
                // tell the click handler.
                Engine::Ref<GameObject> self(window);
                // The row is captured by value because the table is a local of the template
                // function and is gone by the time anyone clicks. The world is captured by
                // reference and has to outlive the window.
                button->GetComponent<Engine::Button>()->OnClick().Connect(
                    [&w, row, self]
                    {
                        GameSession* session = GameSession::Find(w);
                        // Without a session, a selected cell or a living window, the click does
                        // nothing at all: neither the farm nor the tutorial hears of it.
                        auto cell = session ? session->SelectedTerritory : nullptr;
                        if (!cell || !self)
                            return;
                        // The order matters: the cell gets its new type first, so the grid is
                        // refreshed from a cell that already has it, and the tutorial is told only
                        // after the field is up to date.
                        cell->SetType(row.use);
                        if (auto* grid = w.FindObjectOfType<Components::Territories::TerritorySpawner>())
                            grid->UpdateTerritory(cell);
                        // The hooks are optional: with no tutorial registered, the cell is still
                        // set up and the window still closes.
                        if (auto* hooks = w.State<Components::Tutorial::TutorialHooks>().hooks)
                            row.hook(*hooks);
                        // Closing comes last, since it may take away the very window whose button
                        // is being handled; nothing after it touches the window or the button.
                        if (auto* modals = w.FindObjectOfType<UI::Windows::ModalController>())
                            modals->CloseModals();
                    });
            }
            return window;
        });
    // The boost tutorial only needs a window that opens and stays open beneath its second step, so
    // the shop has no content.
    world.RegisterTemplate("UI/ShopWindow",
                           [](Engine::World& w, Engine::Transform* parent)
                           {
                               GameObject* window = w.CreateObject("ShopWindow", parent);
                               window->SetTag(UI::Windows::WindowUtils::WindowTag);
                               window->AddComponent<Engine::RectTransform>()->Stretch();
                               return window;
                           });
}

// One launch of the game, with the input and UI systems that a finger needs. Build it, call Start
// and check its result, then drive it with Tap, Drag, BackKey and Seconds. Two runs built one
// after the other from the same settings act as two launches by the same player: what the first
// one saves, the second one loads.
struct TutorialRun
{
    // Declared first so that it is destroyed last: the physics system and the world raycaster are
    // built on its world and must not outlive it.
    Game game;
    Engine::PhysicsSystem physics{game.world};
    Engine::UISystem ui;
    Engine::EventSystem events;
    Engine::WorldRaycaster worldRaycaster{game.world};
    // Set at the end of the constructor and not deleted here. The tests read the model through it,
    // and also the failure text when Start returns false.
    GameSession* session = nullptr;

    explicit TutorialRun(const Layouts::Session::SessionSettings& settings)
    {
        // Taps have to reach both the controls on the canvases and the objects in the field, so
        // the event system is given a raycaster for each.
        events.AddRaycaster(&ui);
        events.AddRaycaster(&worldRaycaster);
        game.world.AddSystem(&ui);
        game.world.AddSystem(&events);
        // Scenes and window templates are registered before the session is built, so they are in
        // place whenever the starting session asks for them.
        Layouts::Farm::RegisterFarmScenes(game.world);
        Layouts::UI::UiLayouts::Register(game.world, "https://example.org/privacy");
        RegisterWindowStandIns(game.world);
        session = Layouts::Session::SessionLayout::Build(game.world, settings);
    }
    ~TutorialRun()
    {
        // The world was given only the addresses of these two members. They are destroyed before
        // `game` is, so they have to be taken out of the world here, or it would be left with
        // pointers to dead systems.
        game.world.RemoveSystem(&events);
        game.world.RemoveSystem(&ui);
    }

    // Steps the game until the session leaves the Starting state, then puts up the HUD and lets
    // things settle. It returns false if the wait gives up, if the session ends in a state other
    // than Loaded, or if Settle fails; the HUD exists only after a successful load.
    bool Start()
    {
        if (!game.StepUntil([this] { return session->State() != GameSession::StartState::Starting; }))
            return false;
        if (session->State() != GameSession::StartState::Loaded)
            return false;
        Hud();
        // A few frames let the scene run with the new controls in place before a test looks at it.
        game.backend.StepFrames(3);
        return game.Settle();
    }
    // Sends the session's data to the server and waits for the traffic to settle. The failure
    // count is read only after Settle has succeeded, because a request still under way could not
    // have been counted yet.
    bool Save()
    {
        ::Orvelle::Components::Session::SessionStartComponent::Of(*session)->Network()->SaveData();
        return game.Settle() && ::Orvelle::Components::Session::SessionStartComponent::Of(*session)
                                        ->Network()
                                        ->FailedCount() == 0;
    }
    // Builds the three controls that the tutorial steps point at. Tests tap them by path, such as
    // HUD/BuyButtonWidget/Button, so the nesting counts as much as the names.
    void Hud()
    {
        Engine::World& w = game.world;
        GameObject* hud = w.CreateObject("HUD");
        hud->AddComponent<Engine::Canvas>()->SetSortOrder(10);
        Engine::Transform* root = &hud->GetTransform();
        GameObject* buy = StandIn(w, root, "BuyButtonWidget", {0.5f, 0.0f}, {0, 90}, {260, 150}, false);
        StandIn(w, &buy->GetTransform(), "Button", {0.5f, 0.5f}, {0, 0}, {240, 140}, true);
        GameObject* collector =
            StandIn(w, root, "CollectorButtonWidget", {0.0f, 0.0f}, {100, 90}, {150, 150}, false);
        StandIn(w, &collector->GetTransform(), "Button", {0.5f, 0.5f}, {0, 0}, {130, 130}, true);
        // Unlike the two widgets above, the task board is itself the button, so tests tap
        // HUD/TaskBoardWidget and not a child of it.
        StandIn(w, root, "TaskBoardWidget", {0.5f, 1.0f}, {0, -240}, {640, 180}, true);
    }

    // Counts 60 frames to the second and drops any fraction of a frame: 0.5 plays 30 frames, 1.5
    // plays 90, and 0 plays none.
    void Seconds(float seconds) { game.backend.StepFrames(static_cast<int>(seconds * 60.0f)); }
    // Gives null when nothing is at the path, which the tests use to check that an overlay or a
    // window is gone.
    GameObject* Path(const std::string& path) { return Components::Tutorial::FindByPath(game.world, path); }
    // This and the next two lookups search the world on every call instead of keeping a pointer,
    // so loading another scene cannot leave them stale. They can give null when the scene has no
    // such component.
    SheepTutorialController* Sheep() { return game.world.FindObjectOfType<SheepTutorialController>(); }
    AdditionalTutorialController* Additional()
    {
        return game.world.FindObjectOfType<AdditionalTutorialController>();
    }
    AnimalSpawner* Spawner() { return game.world.FindObjectOfType<AnimalSpawner>(); }
    // The sheep farm's tutorial value, whichever farm is active; the chicken farm's test reads its
    // own farm instead.
    int Value() { return session->SheepFarm().Tutorial.Value(); }

    // Finds the screen point at an object's centre. A control goes through its canvas and needs
    // one among its parents; an object in the field has no RectTransform and goes through the main
    // camera. The object must not be null.
    static Vec2 OnScreen(GameObject* object)
    {
        if (auto* rect = object->GetComponent<Engine::RectTransform>())
        {
            // Corners 0 and 2 lie on a diagonal, so halfway between them is the centre, wherever
            // the control's pivot is.
            Vec2 corners[4];
            rect->CanvasCorners(corners);
            auto* canvas = object->GetComponentInParent<Engine::Canvas>();
            return canvas->CanvasToScreenPoint((corners[0] + corners[2]) * 0.5f);
        }
        return Engine::Camera::Main()->WorldToScreenPoint(object->GetTransform().Position());
    }
    // Press and release are queued in separate frames, so the game sees a finger go down and then
    // come up. The two frames after the release give the click's effects time to show before the
    // test checks them.
    void TapAt(Vec2 at)
    {
        events.QueuePointer(Engine::EventSystem::Action::Down, at, 0, true);
        game.backend.Step();
        events.QueuePointer(Engine::EventSystem::Action::Up, at, 0, true);
        game.backend.StepFrames(2);
    }
    // The point is worked out once, before the press, so the target should be standing still; Drag
    // is the one that follows a moving target.
    void Tap(GameObject* object) { TapAt(OnScreen(object)); }
    // A finger from one object onto another, in steps, following the target as it moves.
    void Drag(GameObject* from, GameObject* to)
    {
        const Vec2 start = OnScreen(from);
        // The target may be destroyed while the finger is on its way. The Ref then turns false and
        // the loop stops, instead of reading a dead object.
        Engine::Ref<GameObject> target(to);
        events.QueuePointer(Engine::EventSystem::Action::Down, start, 0, true);
        game.backend.Step();
        Vec2 at = start;
        for (int step = 1; step <= 12 && target; ++step)
        {
            // Each step goes a larger share of the way from the start to where the target is now:
            // step 6 of 12 is halfway and step 12 is exactly on it, even if the target moved
            // during the drag.
            at = start + (OnScreen(target.Get()) - start) * (static_cast<float>(step) / 12.0f);
            events.QueuePointer(Engine::EventSystem::Action::Move, at, 0, true);
            game.backend.Step();
        }
        // The finger is lifted at the last point reached, also when the target vanished early, so
        // no press is left hanging for the next tap.
        events.QueuePointer(Engine::EventSystem::Action::Up, at, 0, true);
        game.backend.StepFrames(2);
    }
    // The back key arrives as Escape. It is pressed and released in separate frames, as in TapAt,
    // and the frames that follow let a window open or close.
    void BackKey()
    {
        events.QueueKey(Engine::Key::Escape, true);
        game.backend.Step();
        events.QueueKey(Engine::Key::Escape, false);
        game.backend.StepFrames(2);
    }
    // Collects the spawned animals of one breed, in the spawner's order. In these tests, breed 1
    // is the sheep a farm starts with, 2 is what two of them merge into and 0 is the diamond
    // animal. The pointers are good only until the animal is removed, so ask again after a merge.
    std::vector<GameObject*> AnimalsOfBreed(int breed)
    {
        std::vector<GameObject*> found;
        for (GameObject* animal : Spawner()->Animals())
            if (animal->GetComponent<BrainComponent>()->Type() == breed)
                found.push_back(animal);
        return found;
    }
};

class Tutorials : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Engine::Screen::SetSize(720, 1280);
        // Input state is global, so a key or finger held at the end of one test must not carry
        // over into the next.
        Engine::Input::Reset();
    }

    // Plays a whole first launch, lets `prepare` change the loaded session, saves it and closes
    // it; the test's own run then loads that state from the server. A failed ASSERT in here ends
    // this helper only, and the test body carries on with the failure recorded.
    void PrepareReturningPlayer(const std::function<void(GameSession&)>& prepare)
    {
        TutorialRun first(settings);
        ASSERT_TRUE(first.Start()) << first.session->FailureText();
        prepare(*first.session);
        ASSERT_TRUE(first.Save());
    }

    // A sheep farm in the middle of its first tutorial at `value`: what the steps before it left.
    static std::function<void(GameSession&)> SheepFarmAt(int value)
    {
        // `value` is captured by copy because the returned function is called after SheepFarmAt
        // has ended.
        return [value](GameSession& session)
        {
            auto& farm = session.SheepFarm();
            farm.Tutorial.SetValue(value);
            // The value names the step still to be done, so the comparisons are strict: at 20 the
            // pasture is not there yet, at 30 it is, and the pond follows from 40 on.
            if (value > 20)
                CellAt(farm, 2, 1)->SetType(TerritoriesType::Grass);
            if (value > 30)
                CellAt(farm, 1, 1)->SetType(TerritoriesType::Water);
            // One sheep after step 10, two after the second purchase at step 50, and none of breed
            // 1 once the pen has merged them. So 40 gives one sheep, 70 gives two, and 90 gives
            // none of breed 1 but one of breed 2, added below.
            const int sheep = value > 75 ? 0 : value > 50 ? 2 : value > 10 ? 1 : 0;
            for (int n = 0; n < sheep; ++n)
                farm.AddAnimal(
                    std::make_shared<Model::Data::AnimalData>("tutorial-" + std::to_string(n), 1, 0, 0));
            if (value > 75)
                farm.AddAnimal(std::make_shared<Model::Data::AnimalData>("tutorial-merged", 2, 0, 0));
        };
    }
};

// Runs the tutorial as a table: each row holds the value it starts from, what the finger does and
// the value that must follow. The loop makes the same checks on the overlay before and after every
// row, so a new step needs only a row of its own.
TEST_F(Tutorials, ANewPlayerPlaysTheSheepFarmsWholeFirstTutorialWithAFingerAndEndsOnAPlayableFarm)
{
    TutorialRun run(settings);
    ASSERT_TRUE(run.Start()) << run.session->FailureText();
    auto& farm = run.session->SheepFarm();
    ASSERT_NE(run.Sheep(), nullptr);
    EXPECT_EQ(run.Value(), 10) << "a new farm starts at the first step";
    EXPECT_EQ(farm.Money.Value(), 0u) << "and has no coins: the first sheep must not depend on them";
    EXPECT_TRUE(Utils::Cameras::InterfaceState::Of(Engine::World::Current()).Tutorial);

    // What a finger does at each step; the step's overlay must be up, dimming all but its target.
    struct Row
    {
        int value;
        std::function<void()> act;
        int next;
    };
    // The cell's object is looked up at the moment of the tap, not when the table is built.
    auto tapCell = [&](int x, int y) { run.Tap(run.Sheep()->CellObject(x, y)); };
    auto windowButton = [&](const char* name)
    {
        run.Seconds(0.5f); // the window's backdrop takes taps only once it is up
        GameObject* button = run.Path(std::string("ModalUICanvas/SetTerritoryWindow/Frame/") + name);
        ASSERT_NE(button, nullptr) << "the set-up window is open with its " << name << " button";
        run.Tap(button);
    };
    // Each `act` has to bring the value all the way to `next` before it returns; the loop waits
    // only after it has checked that. Each row's `next` is the following row's `value`.
    const std::vector<Row> steps = {
        {10, [&] { run.Tap(run.Path("HUD/BuyButtonWidget/Button")); }, 20},
        {20,
         [&]
         {
             tapCell(2, 1);
             windowButton("Pasture");
         },
         30},
        {30,
         [&]
         {
             tapCell(1, 1);
             windowButton("Pond");
         },
         40},
        {40,
         [&]
         {
             // The sheep bought at step 10 already exists here, only inactive, so it can be
             // fetched before it is shown.
             GameObject* sheep = run.Sheep()->FirstAnimal();
             ASSERT_NE(sheep, nullptr);
             EXPECT_FALSE(sheep->ActiveSelf()) << "the sheep waits hidden until the step's button";
             run.Tap(run.Path("SheepTutorialController/Step40/Bubble/TextBg/Ok"));
             EXPECT_TRUE(sheep->ActiveSelf());
             EXPECT_NE(run.Path("SheepTutorialController/Step40/Bar"), nullptr)
                 << "the wool bar grows over it";
             EXPECT_EQ(run.Path("SheepTutorialController/Step40/Pointer/Hand"), nullptr);
             run.Tap(sheep); // not ready: nothing happens
             EXPECT_EQ(run.Value(), 40);
             // The volume is set by hand instead of playing through the growth. The tap just
             // before, at the lower volume, left the step at 40; at 950 the same tap completes it.
             sheep->GetComponent<ControlVolumeComponent>()->Data()->Volume.SetValue(
                 950); // the wool has grown
             // The overlay changes the bar for the hand in a later frame, not at the moment the
             // volume is set.
             run.game.backend.StepFrames(2);
             EXPECT_NE(run.Path("SheepTutorialController/Step40/Pointer/Hand"), nullptr)
                 << "now the hand points";
             EXPECT_EQ(run.Path("SheepTutorialController/Step40/Bar"), nullptr);
             run.Tap(sheep);
         },
         50},
        {50, [&] { run.Tap(run.Path("HUD/BuyButtonWidget/Button")); }, 60},
        {60, [&] { run.Tap(run.Path("HUD/TaskBoardWidget")); }, 70},
        {70,
         [&]
         {
             run.Tap(run.Path("SheepTutorialController/Step70/Bubble/TextBg/Ok"));
             EXPECT_NE(run.Path("SheepTutorialController/MergeHand"), nullptr)
                 << "the merge hand shows the way";
             EXPECT_EQ(run.Path("SheepTutorialController/Background"), nullptr) << "and the field is free";
             // Both pointers are collected before the first drag, because the second drop
             // completes the pair; neither is used after that.
             auto pair = run.AnimalsOfBreed(1);
             ASSERT_EQ(pair.size(), 2u);
             GameObject* pen = run.Sheep()->CellObject(1, 0);
             run.Drag(pair[0], pen);
             run.Drag(pair[1], pen);
             // Merging in the pen takes some time after the drop, and the value must have reached
             // 75 when this row ends.
             run.Seconds(1);
         },
         75},
        {75, [&] { run.Tap(run.Path("SheepTutorialController/Step75/Bubble/TextBg/Ok")); }, 80},
        {80,
         [&]
         {
             tapCell(0, 1);
             windowButton("Repository");
         },
         90},
        {90, [&] { run.Tap(run.Path("HUD/CollectorButtonWidget/Button")); }, 100},
    };
    for (const Row& row : steps)
    {
        SCOPED_TRACE("step " + std::to_string(row.value));
        // An assertion and not an expectation: once the value is off, the remaining rows would tap
        // on overlays that are not there.
        ASSERT_EQ(run.Value(), row.value);
        ASSERT_NE(run.Sheep()->CurrentStep(), nullptr);
        EXPECT_EQ(run.Sheep()->CurrentStep()->Step(), row.value);
        EXPECT_NE(run.Path("SheepTutorialController/Step" + std::to_string(row.value)), nullptr);
        if (row.value >= 40)
            EXPECT_NE(run.Path("SheepTutorialController/Skip"), nullptr)
                << "skipping is offered from the shearing on";
        else
            EXPECT_EQ(run.Path("SheepTutorialController/Skip"), nullptr)
                << "before the farm has a sheep, a pasture and a pond, a skip would leave it without any "
                   "income";
        // The bubble never covers the hole left open round the step's target.
        auto* focus = run.Path("SheepTutorialController/Step" + std::to_string(row.value))
                          ->GetComponent<UI::Tutorial::TutorialFocus>();
        auto* bubble = run.Path("SheepTutorialController/Step" + std::to_string(row.value) + "/Bubble");
        // A step may have no hole or no bubble, and then there is nothing that could overlap.
        if (focus->Hole() && bubble)
        {
            Vec2 c[4];
            bubble->GetComponent<Engine::RectTransform>()->CanvasCorners(c);
            const Engine::Rect hole = *focus->Hole();
            // Two rectangles are apart when one lies wholly beyond the other on either axis, and
            // touching edges count as apart. With a hole from y 100 to 150, a bubble whose lower
            // edge is at 150 passes and one at 149 fails, unless they are clear of each other
            // sideways.
            const bool apart = c[2].y <= hole.y || c[0].y >= hole.y + hole.height || c[2].x <= hole.x ||
                               c[0].x >= hole.x + hole.width;
            EXPECT_TRUE(apart) << "the farmer's bubble covers the target";
        }
        // A tap on the dimming finishes none of these steps.
        run.TapAt({40, 640});
        // This guards the first farm's steps against finishing by accident; the chicken farm's
        // single step is the one that any tap ends.
        EXPECT_EQ(run.Value(), row.value);
        row.act();
        EXPECT_EQ(run.Value(), row.next);
        EXPECT_EQ(run.Path("SheepTutorialController/Step" + std::to_string(row.value)), nullptr)
            << "its overlay is gone";
        // There is a pause between steps, so the next overlay must have time to appear before the
        // loop looks for it. After the last row, the same wait lets the interface become free.
        run.Seconds(3);
    }

    // What the steps did, and a farm that now plays by itself.
    EXPECT_EQ(CellAt(farm, 2, 1)->Type(), TerritoriesType::Grass);
    EXPECT_EQ(CellAt(farm, 1, 1)->Type(), TerritoriesType::Water);
    EXPECT_EQ(CellAt(farm, 0, 1)->Type(), TerritoriesType::Repository);
    EXPECT_EQ(run.AnimalsOfBreed(2).size(), 1u) << "the pen made one sheep of the next breed";
    EXPECT_GT(farm.Collector.Value(), 0) << "the collectors work";
    EXPECT_TRUE(farm.TutorialCompleted());
    EXPECT_FALSE(Utils::Cameras::InterfaceState::Of(Engine::World::Current()).Tutorial)
        << "the interface is free once no step is left";
    // The controller stays registered after its last step, so a set-up window opened later still
    // calls into it, with no step to finish.
    EXPECT_EQ(run.game.world.State<Components::Tutorial::TutorialHooks>().hooks, run.Sheep());
    for (GameObject* animal : run.Spawner()->Animals())
        EXPECT_TRUE(animal->ActiveSelf());
    ASSERT_TRUE(run.Save());
}

// The step to show comes from the saved value, while whether the sheep had already been shown is
// not kept. The first half checks that step 40 starts over from its button, the second that a
// value already moved on brings up the following step.
TEST_F(Tutorials, ARestartInTheMiddleOfAStepShowsThatStepAgainAsItWas)
{
    // Closed at step 40 after the sheep was shown: it comes back hidden, waiting for the step's button.
    PrepareReturningPlayer(SheepFarmAt(40));
    TutorialRun run(settings);
    ASSERT_TRUE(run.Start()) << run.session->FailureText();
    ASSERT_NE(run.Sheep()->CurrentStep(), nullptr);
    EXPECT_EQ(run.Sheep()->CurrentStep()->Step(), 40);
    GameObject* sheep = run.Sheep()->FirstAnimal();
    ASSERT_NE(sheep, nullptr);
    EXPECT_FALSE(sheep->ActiveSelf());
    // The waiting sheep stands exactly at the position from the controller's settings, so the
    // overlay has a known place to point at.
    EXPECT_EQ(sheep->GetTransform().Position(), run.Sheep()->GetSheepSettings().step20Position);
    run.Tap(run.Path("SheepTutorialController/Step40/Bubble/TextBg/Ok"));
    sheep->GetComponent<ControlVolumeComponent>()->Data()->Volume.SetValue(1000);
    run.game.backend.StepFrames(2);
    run.Tap(sheep);
    EXPECT_EQ(run.Value(), 50);
    ASSERT_TRUE(run.Save());

    // And closed during the pause before step 50: step 50 is shown at once.
    TutorialRun again(settings);
    // Start plays only a few frames and nothing waits after it, so step 50 has to be there without
    // the usual pause.
    ASSERT_TRUE(again.Start()) << again.session->FailureText();
    ASSERT_NE(again.Sheep()->CurrentStep(), nullptr);
    EXPECT_EQ(again.Sheep()->CurrentStep()->Step(), 50);
}

TEST_F(Tutorials, SkippingAtAnyStepEndsEveryFirstTutorialAndLeavesAPlayableFarm)
{
    for (int value : {40, 70, 90})
    {
        SCOPED_TRACE("skipped at " + std::to_string(value));
        // Every value needs a player of its own, so the fixture is set up and torn down by hand
        // inside the loop. Google Test also calls both around the whole test, which means that
        // they have to stand being repeated.
        SetUp();
        PrepareReturningPlayer(SheepFarmAt(value));
        {
            // The inner block ends this run before the second one starts, like closing the game
            // and launching it again.
            TutorialRun run(settings);
            ASSERT_TRUE(run.Start()) << run.session->FailureText();
            GameObject* skip = run.Path("SheepTutorialController/Skip");
            ASSERT_NE(skip, nullptr);
            run.Tap(skip);
            // A skip leaves 101 where playing through ends at 100. The other two farms go straight
            // to 10, the value at which the chicken farm's own tutorial counts as completed.
            EXPECT_EQ(run.session->SheepFarm().Tutorial.Value(), 101);
            EXPECT_EQ(run.session->ChickenFarm().Tutorial.Value(), 10);
            EXPECT_EQ(run.session->CowFarm().Tutorial.Value(), 10);
            const auto& flags = run.session->User().Tutorials;
            // The skip also sets the flags of the additional tutorials, so none of those appears
            // later for this player.
            EXPECT_TRUE(flags.Balance && flags.Cave && flags.Boost && flags.Collector);
            EXPECT_FALSE(Utils::Cameras::InterfaceState::Of(Engine::World::Current()).Tutorial);
            EXPECT_EQ(run.Path("SheepTutorialController/Background"), nullptr);
            for (GameObject* animal : run.Spawner()->Animals())
                EXPECT_TRUE(animal->ActiveSelf()) << "no sheep stays hidden";
            // Longer than the pause between steps, so a step that was still going to appear would
            // have done so by now.
            run.Seconds(3);
            EXPECT_EQ(run.Sheep()->CurrentStep(), nullptr) << "no step comes back";

            // The field answers now: bought land opens its set-up window.
            auto land = CellAt(run.session->SheepFarm(), 0, 1);
            // SheepFarmAt leaves this cell alone for every value, even 90, so it is the same
            // unused land in each round.
            ASSERT_EQ(land->Type(), TerritoriesType::NotPurchased);
            run.Tap(run.Sheep()->CellObject(0, 1));
            EXPECT_NE(run.Path("ModalUICanvas/SetTerritoryWindow"), nullptr);
            ASSERT_TRUE(run.Save());
        }
        // A second launch reads the state back from the server, which shows that the skip did not
        // live only in the first run's memory.
        TutorialRun again(settings);
        ASSERT_TRUE(again.Start()) << again.session->FailureText();
        EXPECT_EQ(again.session->SheepFarm().Tutorial.Value(), 101) << "the skip is saved";
        EXPECT_TRUE(again.session->User().Tutorials.Cave);
        EXPECT_FALSE(Utils::Cameras::InterfaceState::Of(Engine::World::Current()).Tutorial);
        TearDown();
    }
}

// Covers both sides of the back key during a tutorial: a window that belongs to a step must stay,
// or the player could lose the way forward, but with no window open the key still has to lead out
// of the game.
TEST_F(Tutorials, TheBackKeyClosesNoWindowDuringAFirstTutorialButStillOffersToCloseTheGame)
{
    TutorialRun run(settings);
    ASSERT_TRUE(run.Start()) << run.session->FailureText();
    run.Tap(run.Path("HUD/BuyButtonWidget/Button"));
    run.Seconds(3);
    ASSERT_EQ(run.Value(), 20);
    run.Tap(run.Sheep()->CellObject(2, 1));
    ASSERT_NE(run.Path("ModalUICanvas/SetTerritoryWindow"), nullptr);
    run.BackKey();
    EXPECT_NE(run.Path("ModalUICanvas/SetTerritoryWindow"), nullptr) << "the step's window stays";
    EXPECT_NE(run.Path("ModalUICanvas/SetTerritoryWindow/Frame/Pasture"), nullptr);

    // Between steps, with no window open, the back key still offers to close the game.
    run.Seconds(0.5f);
    run.Tap(run.Path("ModalUICanvas/SetTerritoryWindow/Frame/Pasture"));
    ASSERT_EQ(run.Value(), 30);
    // Pressed right after the step ended, while the pause before the next one is still running.
    run.BackKey();
    auto* modals = run.game.world.FindObjectOfType<UI::Windows::ModalController>();
    ASSERT_FALSE(modals->Queue().empty());
    EXPECT_EQ(modals->Queue().back(), UI::Windows::Modals::CloseGameWindow);
    // The queue only says that the window was asked for; finding a tagged object shows that it is
    // really on the screen.
    EXPECT_NE(run.game.world.FindWithTag(UI::Windows::WindowUtils::WindowTag), nullptr);
}

TEST_F(Tutorials, TheCutOutFollowsItsTargetWhenTheFieldMoves)
{
    PrepareReturningPlayer(SheepFarmAt(20));
    TutorialRun run(settings);
    ASSERT_TRUE(run.Start()) << run.session->FailureText();
    auto* focus = run.Path("SheepTutorialController/Step20")->GetComponent<UI::Tutorial::TutorialFocus>();
    ASSERT_TRUE(focus->Hole());
    // Copied, not referenced, because the focus replaces its hole as the field moves.
    const Engine::Rect before = *focus->Hole();
    Engine::Camera* camera = Engine::Camera::Main();
    // Lowering the camera by one unit makes the field rise on the screen. As y grows upwards, the
    // hole's y must grow too, while its height stays the same to within one unit.
    camera->GetTransform().SetPosition(camera->GetTransform().Position() +
                                       Vec2{0, -1.0f}); // the field goes up
    run.game.backend.StepFrames(2);
    ASSERT_TRUE(focus->Hole());
    EXPECT_GT(focus->Hole()->y, before.y + 10.0f);
    EXPECT_NEAR(focus->Hole()->height, before.height, 1.0f);
    // A tap where the cell is now still takes the step on.
    run.Tap(run.Sheep()->CellObject(2, 1));
    run.Seconds(0.5f);
    EXPECT_NE(run.Path("ModalUICanvas/SetTerritoryWindow"), nullptr);
}

// Starts at 70 with two sheep and an empty pen, and drags nothing. The overlay has to return by
// itself, so that a player who missed the hint is not left without guidance.
TEST_F(Tutorials, LeftAloneOutsideThePenDuringTheMergeStepTheOverlayComesBack)
{
    PrepareReturningPlayer(SheepFarmAt(70));
    TutorialRun run(settings);
    ASSERT_TRUE(run.Start()) << run.session->FailureText();
    ASSERT_EQ(run.Value(), 70);
    run.Tap(run.Path("SheepTutorialController/Step70/Bubble/TextBg/Ok"));
    ASSERT_EQ(run.Path("SheepTutorialController/Background"), nullptr);
    run.Seconds(1.6f);
    EXPECT_NE(run.Path("SheepTutorialController/MergeHand/Hand"), nullptr)
        << "the hand demonstrates meanwhile";
    // With the 1.6 seconds already played, this makes 7.6, just past the seven after which the
    // overlay returns.
    run.Seconds(6.0f);
    EXPECT_NE(run.Path("SheepTutorialController/Step70"), nullptr)
        << "seven seconds without a sheep in the pen";
    EXPECT_NE(run.Path("SheepTutorialController/Background"), nullptr);
    // Bringing the overlay back repeats the step and neither completes it nor sets it back.
    EXPECT_EQ(run.Value(), 70);
}

TEST_F(Tutorials, TheChickenFarmsFirstTutorialIsOneStepThatAnyTapFinishes)
{
    PrepareReturningPlayer(
        [](GameSession& session)
        {
            session.SheepFarm().Tutorial.SetValue(101);
            session.ChickenFarm().Part.SetValue(1);
        });
    TutorialRun run(settings);
    ASSERT_TRUE(run.Start()) << run.session->FailureText();
    // The active farm is changed before its scene is loaded, so the scene finds the right farm
    // when it is built.
    run.session->SetActiveFarm(Model::FarmType::Chicken);
    run.game.world.LoadScene("ChickenFarm");
    run.game.backend.StepFrames(3);
    ASSERT_EQ(run.game.world.ActiveScene(), "ChickenFarm");
    // This farm's controller object is named TutorialController, not SheepTutorialController, and
    // its only step is number 0.
    ASSERT_NE(run.Path("TutorialController/Step0"), nullptr);
    EXPECT_TRUE(Utils::Cameras::InterfaceState::Of(Engine::World::Current()).Tutorial);
    run.TapAt({40, 640}); // on the dimming
    EXPECT_EQ(run.session->ChickenFarm().Tutorial.Value(), 10);
    EXPECT_TRUE(run.session->ChickenFarm().TutorialCompleted());
    run.Seconds(1.5f);
    EXPECT_FALSE(Utils::Cameras::InterfaceState::Of(Engine::World::Current()).Tutorial)
        << "once the pause after the step shows nothing is left";
    EXPECT_EQ(run.Path("TutorialController/Step0"), nullptr);
}

// Needs no session or server, only a bare world and farm. No frame is stepped either, so the
// component has to react to the value at the moment it changes.
TEST(TutorialAvailable, ShowsItsObjectFromItsStepOnAndReactsOnceWhenItAppears)
{
    Engine::World world;
    Model::Models::FarmModel farm;
    farm.Tutorial.SetValue(40);
    GameObject* object = world.CreateObject("CollectorButtonWidget");
    auto* available = object->AddComponent<Components::Tutorial::TutorialAvailableComponent>(50);
    int reactions = 0;
    // Connected before the farm is set, so a reaction to the first hiding would be counted as
    // well. The final count of 1 therefore means that only the change from hidden to shown, at 50,
    // raised it.
    available->OnAvailableChange().Connect([&reactions] { ++reactions; });
    available->SetFarmModel(&farm);
    EXPECT_FALSE(object->ActiveSelf());
    farm.Tutorial.SetValue(45);
    EXPECT_FALSE(object->ActiveSelf());
    farm.Tutorial.SetValue(50);
    EXPECT_TRUE(object->ActiveSelf());
    // A later step leaves the object visible and must not react a second time.
    farm.Tutorial.SetValue(60);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(reactions, 1);
}

// The additional tutorials' conditions, each on a sheep farm past its first tutorial with only the flag of
// the tutorial under test still clear.
TEST_F(Tutorials, EachAdditionalTutorialAppearsWhenItsConditionsHoldAndOnlyThen)
{
    enum Flag
    {
        Collector,
        Balance,
        Cave,
        Boost
    };
    struct Row
    {
        const char* what;
        Flag open;
        int chapter;
        int collectorSeconds;
        int herd;            // sheep of breed 1 with no pasture or pond: the farm is short
        int firstTutorial;   // the sheep farm's Tutorial value
        bool window;         // a window is open
        float before, after; // seconds: nothing shown before, `shown` after
        const char* shown;
    };
    // Rows that expect a tutorial check on both sides of its delay: the collector one is absent
    // after 9 seconds and present after 11, the cave one absent after 0.5 and present after 1.5.
    // Rows that expect none spend the whole wait in `before` and add no time after it.
    const Row rows[] = {
        {"collector after ten seconds without collectors", Collector, 1, 0, 0, 100, false, 9.0f, 2.0f,
         "collector"},
        {"no collector tutorial while collectors work", Collector, 1, 600, 0, 100, false, 12.0f, 0.0f, ""},
        {"no collector tutorial during the first tutorial", Collector, 1, 0, 0, 60, false, 12.0f, 0.0f, ""},
        {"balance as soon as the farm is short", Balance, 1, 600, 6, 100, false, 0.0f, 1.0f, "balance"},
        {"cave one second into chapter 3", Cave, 3, 600, 0, 100, false, 0.5f, 1.0f, "cave1"},
        {"boost one second into chapter 6", Boost, 6, 600, 0, 100, false, 0.5f, 1.0f, "boost1"},
        {"no boost while a window is open", Boost, 6, 600, 0, 100, true, 3.0f, 0.0f, ""},
        {"no cave before chapter 3", Cave, 2, 600, 0, 100, false, 3.0f, 0.0f, ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        SetUp();
        PrepareReturningPlayer(
            [&row](GameSession& session)
            {
                auto& farm = session.SheepFarm();
                farm.Tutorial.SetValue(row.firstTutorial);
                // With a window row the saved chapter is one too low, 5 instead of 6; otherwise
                // the boost tutorial could start before the test has opened its window.
                farm.Part.SetValue(row.window ? row.chapter - 1
                                              : row.chapter); // the chapter comes under the window
                farm.Collector.SetValue(row.collectorSeconds);
                for (int n = 0; n < row.herd; ++n)
                    farm.AddAnimal(
                        std::make_shared<Model::Data::AnimalData>("herd-" + std::to_string(n), 1, 0, 0));
                auto& flags = session.User().Tutorials;
                // A set flag means that the tutorial is done. Only the one under test stays clear,
                // so no other can appear in its place.
                flags.Collector = row.open != Collector;
                flags.Balance = row.open != Balance;
                flags.Cave = row.open != Cave;
                flags.Boost = row.open != Boost;
            });
        TutorialRun run(settings);
        ASSERT_TRUE(run.Start()) << run.session->FailureText();
        ASSERT_NE(run.Additional(), nullptr);
        if (row.window)
        {
            // The window has to be open before the chapter moves on, as the row checks that an
            // open window holds the tutorial back.
            run.game.world.FindObjectOfType<UI::Windows::ModalController>()->OpenModal(
                UI::Windows::Modals::SettingsWindow);
            run.game.backend.StepFrames(2);
            run.session->SheepFarm().Part.SetValue(row.chapter);
        }
        run.Seconds(row.before);
        // The check before the delay catches a tutorial that comes too early, which the check
        // after it could not tell from one that came on time.
        EXPECT_EQ(run.Additional()->CurrentId(), "");
        run.Seconds(row.after);
        EXPECT_EQ(run.Additional()->CurrentId(), row.shown);
        if (*row.shown)
        {
            EXPECT_NE(run.Path(std::string("AdditionalTutorialController/") + row.shown), nullptr);
            EXPECT_TRUE(Utils::Cameras::InterfaceState::Of(Engine::World::Current()).Tutorial);
        }
        TearDown();
    }
}

// Follows the three cave steps: the first gives the animal but keeps it hidden, the second shows
// it and hands the field back to the player, and the third comes when the animal has given its
// diamonds and left.
TEST_F(Tutorials, TheCaveTutorialGivesADiamondAnimalThatLeavesAfterTwoMoreDiamondsWithItsLastStep)
{
    PrepareReturningPlayer(
        [](GameSession& session)
        {
            session.SheepFarm().Tutorial.SetValue(101);
            session.SheepFarm().Part.SetValue(3);
            // Working collectors and the three other flags keep the rest of the additional
            // tutorials out of the way, so the first to appear is the cave's.
            session.SheepFarm().Collector.SetValue(600);
            auto& flags = session.User().Tutorials;
            flags.Collector = flags.Balance = flags.Boost = true;
        });
    TutorialRun run(settings);
    ASSERT_TRUE(run.Start()) << run.session->FailureText();
    run.Seconds(1.5f);
    ASSERT_EQ(run.Additional()->CurrentId(), "cave1");
    run.Tap(run.Path("AdditionalTutorialController/cave1/Bubble/TextBg/Ok"));
    // The flag is set as soon as the first step is read, while CaveTutor stays true until the
    // animal has left.
    EXPECT_TRUE(run.session->User().Tutorials.Cave);
    EXPECT_TRUE(run.session->CaveTutor);
    auto diamond = run.AnimalsOfBreed(0);
    ASSERT_EQ(diamond.size(), 1u);
    // The count starts at one, so the two harvests below bring it to three, and then the animal
    // leaves.
    EXPECT_EQ(diamond[0]->GetComponent<ControlVolumeComponent>()->Data()->Diamond(), 1)
        << "counted as one given";

    run.Seconds(1.5f);
    ASSERT_EQ(run.Additional()->CurrentId(), "cave2");
    EXPECT_FALSE(diamond[0]->ActiveSelf()) << "shown once its step is read";
    run.Tap(run.Path("AdditionalTutorialController/cave2/Bubble/TextBg/Ok"));
    ASSERT_TRUE(diamond[0]->ActiveSelf());
    EXPECT_FALSE(Utils::Cameras::InterfaceState::Of(Engine::World::Current()).Tutorial);

    // The player's diamonds are compared with the count taken here, so the test does not depend on
    // what a new player starts with.
    const int before = run.session->User().Diamonds.Value();
    // The second harvest destroys the animal, so it is followed through a Ref; the raw pointer in
    // `diamond` must not be used after the loop.
    Engine::Ref<GameObject> animal(diamond[0]);
    for (int harvest = 0; harvest < 2 && animal; ++harvest)
    {
        // Filling the volume by hand makes the animal ready at once; the two frames let the game
        // notice before the tap.
        animal->GetComponent<ControlVolumeComponent>()->Data()->Volume.SetValue(1000);
        run.game.backend.StepFrames(2);
        run.Tap(animal.Get());
    }
    EXPECT_EQ(run.session->User().Diamonds.Value(), before + 2);
    EXPECT_FALSE(animal) << "it went back to the cave";
    // The last step is up without any wait, in the same frames in which the animal leaves.
    EXPECT_EQ(run.Additional()->CurrentId(), "cave3");
    EXPECT_FALSE(run.session->CaveTutor);
    run.Tap(run.Path("AdditionalTutorialController/cave3/Bubble/TextBg/Ok"));
    EXPECT_EQ(run.Additional()->CurrentId(), "");
}

// An open window holds back the first boost step, as the table above checks, but the second has to
// appear over one: the shop that the first step opened.
TEST_F(Tutorials, TheBoostTutorialOpensTheShopAndExplainsItOverTheOpenWindow)
{
    PrepareReturningPlayer(
        [](GameSession& session)
        {
            session.SheepFarm().Tutorial.SetValue(101);
            session.SheepFarm().Part.SetValue(6);
            session.SheepFarm().Collector.SetValue(600);
            auto& flags = session.User().Tutorials;
            flags.Collector = flags.Balance = flags.Cave = true;
        });
    TutorialRun run(settings);
    ASSERT_TRUE(run.Start()) << run.session->FailureText();
    run.Seconds(1.5f);
    ASSERT_EQ(run.Additional()->CurrentId(), "boost1");
    run.Tap(run.Path("AdditionalTutorialController/boost1/Bubble/TextBg/Ok"));
    EXPECT_TRUE(run.session->User().Tutorials.Boost);
    auto* modals = run.game.world.FindObjectOfType<UI::Windows::ModalController>();
    ASSERT_FALSE(modals->Queue().empty());
    EXPECT_EQ(modals->Queue().back(), UI::Windows::Modals::ShopWindow);
    // Half a second is enough for the second step, which follows the first and does not wait the
    // full second that a new tutorial takes.
    run.Seconds(0.5f);
    EXPECT_EQ(run.Additional()->CurrentId(), "boost2");
    EXPECT_FALSE(modals->Queue().empty()) << "the shop stays open under it";
    // Saved while the second step is still up: the flag was already set by the first, so an
    // unfinished explanation is not repeated at the next launch.
    ASSERT_TRUE(run.Save());
    TutorialRun again(settings);
    ASSERT_TRUE(again.Start()) << again.session->FailureText();
    // Well past the one second after which the boost tutorial would have started if its flag were
    // still clear.
    again.Seconds(3.0f);
    EXPECT_EQ(again.Additional()->CurrentId(), "") << "a flag once set is saved with the user";
}

} // namespace
} // namespace SessionTest
