// The progress interface against the real game server in this process, whose clock the test moves. The daily
// award: the window opens by itself on the first start of a day, pays once, and the server decides when a day
// has come (a day asked for early changes nothing; after a long absence one day follows); the cycle runs 1 to
// 7 and starts again. The chapter: a returning player does the chapter's tasks, takes each award from the
// board with a finger, closes the chapter and watches its award fly, and comes back in the next chapter.
#include "tests/game/SessionStart/SessionHarness.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Components/Session/SessionStartComponent.h"
#include "game/Components/Territories/LockTerritoryComponent.h"
#include "game/Components/Territories/Territory.h"
#include "game/Components/Territories/TerritorySpawner.h"
#include "game/Components/Tutorial/SheepTutorialController.h"
#include "game/Layouts/Farm/FarmScenes.h"
#include "game/Layouts/Session/SessionLayout.h"
#include "game/Layouts/UI/UiLayouts.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"
#include "game/UI/TaskBoard/TaskBoardAnimationController.h"
#include "game/UI/TaskBoard/TaskBoardWidget.h"
#include "game/UI/Windows/ModalController.h"
#include "game/UI/Windows/Progress/DailyAwardWidget.h"
#include "game/UI/Windows/Progress/DailyWindow.h"
#include "game/UI/Windows/Progress/FarmProgressWindow.h"
#include "game/Utils/Cameras/InterfaceState.h"
#include "server/GameServer.h"

namespace SessionTest
{
namespace
{

using Model::GameSession;
using UI::Windows::Progress::DailyAwardWidget;

// A player who skipped the first tutorial (and with it the help tutorials): the farm is free to play.
void SkipFirstTutorial(Engine::World& world, Model::GameSession& session)
{
    // The lookup gives null when the world holds no tutorial controller, and then only the stored
    // value below is written.
    if (auto* tutorial = world.FindObjectOfType<Components::Tutorial::SheepTutorialController>())
        tutorial->SkipTutorial();
    // Written after the skip and whether or not a controller was found, so the farm's tutorial
    // value stands at 100 in both cases.
    session.SheepFarm().Tutorial.SetValue(100);
}
using UI::Windows::Progress::DailyWindow;

// A fixed reading for the server's clock, so no result depends on the day the tests run. The tests
// move on from it in steps of 86400, which is 24 times 3600 seconds.
constexpr int64_t Start = 1'900'000'000;

// One visit of a player: a world with its interface and input, and a session built from the
// fixture's settings. A second DailyRun with the same settings is the same player coming back,
// because what was saved lives on the server and not in this struct.
struct DailyRun
{
    // Must stay the first member. Physics and the world raycaster are constructed from game.world,
    // and members are built in declaration order and destroyed in reverse, so the world exists
    // before them and outlives them.
    Game game;
    Engine::PhysicsSystem physics{game.world};
    Engine::UISystem ui;
    Engine::EventSystem events;
    Engine::WorldRaycaster worldRaycaster{game.world};
    // Filled in by the constructor's last step. Nothing here deletes it, so it must not be used
    // after the run has ended.
    GameSession* session = nullptr;

    explicit DailyRun(const Layouts::Session::SessionSettings& settings)
    {
        // Both raycasters feed one event system, so a queued tap can meet an interface object or
        // an object of the field.
        events.AddRaycaster(&ui);
        events.AddRaycaster(&worldRaycaster);
        game.world.AddSystem(&ui);
        game.world.AddSystem(&events);
        Layouts::Farm::RegisterFarmScenes(game.world);
        Layouts::UI::UiLayouts::Register(game.world, "https://orvelle.example/privacy");
        session = Layouts::Session::SessionLayout::Build(game.world, settings);
    }
    // The world was given plain pointers to two members that are destroyed before it. They are
    // taken out here, while all three still exist, so the world is not left holding pointers to
    // dead systems.
    ~DailyRun()
    {
        game.world.RemoveSystem(&events);
        game.world.RemoveSystem(&ui);
    }

    // A finger on an interface object, as the player's tap.
    void Tap(Engine::GameObject* object)
    {
        // An object under a canvas has its position turned into a screen point, since the event
        // system is given screen points. Without a canvas above it the position is used as it
        // stands.
        Engine::Vec2 at = object->GetTransform().Position();
        if (auto* canvas = object->GetComponentInParent<Engine::Canvas>())
            at = canvas->CanvasToScreenPoint(at);
        // The press and the release go in with a frame between them, so they are handled as two
        // separate events. The two frames after the release let the tapped control react before
        // the caller checks anything.
        events.QueuePointer(Engine::EventSystem::Action::Down, at, 0, true);
        game.backend.Step();
        events.QueuePointer(Engine::EventSystem::Action::Up, at, 0, true);
        game.backend.StepFrames(2);
    }
    // Follows a path one name at a time. For "MainInfo/Button" the first pass cuts characters 0 to
    // 8 and finds MainInfo, the second starts at 9, ends at 15 and finds Button, and then from is
    // 16 and the loop stops. A null root or a missing step gives null.
    Engine::GameObject* Child(Engine::GameObject* root, const std::string& path) const
    {
        Engine::GameObject* at = root;
        size_t from = 0;
        while (at && from <= path.size())
        {
            // On the last name find returns npos, which is larger than the path, so the smaller
            // value is the path's end.
            const size_t to = std::min(path.find('/', from), path.size());
            Engine::Transform* child = at->Find(path.substr(from, to - from));
            at = child ? child->GetGameObject() : nullptr;
            from = to + 1;
        }
        return at;
    }

    // True only for a start that ended well. Leaving the Starting state is not enough, since a
    // failed start leaves it too, so the state must be Loaded and the traffic must settle. Callers
    // print FailureText when this is false.
    bool Started()
    {
        if (!game.StepUntil([this] { return session->State() != GameSession::StartState::Starting; }))
            return false;
        game.backend.StepFrames(3);
        return session->State() == GameSession::StartState::Loaded && game.Settle();
    }
    // Searched afresh on each call, because the window comes and goes. Null means that none is
    // open.
    DailyWindow* Window() const { return game.world.FindObjectOfType<DailyWindow>(); }
    // Until the window has opened by itself (its delay is a second and a half of game time).
    DailyWindow* WaitForWindow()
    {
        // The loop ends at the first frame that has a window, or after 240 frames, so a window
        // that does not come gives null instead of an endless wait.
        for (int i = 0; i < 240 && !Window(); ++i)
            game.backend.Step();
        game.backend.StepFrames(2); // it starts and draws
        return Window();
    }
    // The session asks the server for a new day, as its countdown running out does.
    void AskForNewDay()
    {
        // The countdown is put to zero and one tick is run by hand, so no real waiting is needed.
        // The result of Settle is dropped, and callers judge by the user's day and award flag.
        session->TimeToNewDay.SetValue(0);
        session->TimerTick();
        game.Settle();
        game.backend.StepFrames(2);
    }
};

// Gives each test its own game server in this process, with its own database file, and points the
// session settings at it. The server outlives each DailyRun in a test, which is how one visit can
// see what an earlier one saved.
class ProgressServer : public SessionFixture
{
protected:
    void SetUp() override
    {
        // The base comes first, since the folder and the settings used below are its members.
        SessionFixture::SetUp();
        // A fixed size keeps the interface's layout, and so the screen points that Tap works out,
        // the same on every machine.
        Engine::Screen::SetSize(720, 1280);
        Server::ServerConfig config;
        // Port 0 asks the system for any free port, so test runs side by side do not fight over
        // one.
        config.port = 0;
        config.storeKey = "daily-test-store-key";
        config.database = "sqlite:" + (folder / "server.sqlite").string();
        server = std::make_unique<Server::GameServer>(config);
        // Set before Start, so the server does not begin on another date.
        server->Clock().Set(Start);
        std::string error;
        // A fatal failure here ends SetUp, and the test framework then skips the test's body but
        // still runs TearDown, where the server object exists.
        ASSERT_TRUE(server->Start(&error)) << error;
        // Read only after Start, because with port 0 the real port is not known earlier.
        settings.server = server->Url();
    }
    // The server is stopped before the base cleans up, since its database file lies in the base's
    // folder.
    void TearDown() override
    {
        server->Stop();
        SessionFixture::TearDown();
    }

    std::unique_ptr<Server::GameServer> server;
};

// The inner block is the first visit and ends before the long absence begins. Within it the day
// goes 1, 2, 3, then 4 to 7 and back to 1, and the second visit moves it to 2.
TEST_F(ProgressServer, TheServersDaysDriveTheSevenDayCycleAndEachDayPaysOnce)
{
    {
        DailyRun run(settings);
        ASSERT_TRUE(run.Started()) << run.session->FailureText();
        auto& user = run.session->User();
        auto& sheep = run.session->SheepFarm();
        EXPECT_EQ(user.Daily, 1);
        // Three seconds is twice the window's delay, so its absence comes from the chapter and not
        // from a wait that was too short.
        run.game.backend.RunSeconds(3);
        EXPECT_EQ(run.Window(), nullptr) << "not before the sheep farm's fourth chapter";

        sheep.Part.SetValue(4);
        SkipFirstTutorial(run.game.world, *run.session);
        DailyWindow* window = run.WaitForWindow();
        ASSERT_NE(window, nullptr);
        const auto* row = Model::Definitions::DefsFacade::I().PartRow(Model::FarmType::Sheep, 4);
        ASSERT_NE(row, nullptr);
        // No frame runs between this reading and the comparison, so other income of the farm
        // cannot enter the sum.
        const uint64_t money = sheep.Money.Value();
        window->TakeAward();
        window->TakeAward(); // a double tap
        // The first day pays coins scaled by the chapter's exchange. With an Exchange of 5 that is
        // 100 coins, and a second payment would make it 200 and fail the test.
        EXPECT_EQ(sheep.Money.Value(), money + 20 * static_cast<uint64_t>(row->Exchange));
        EXPECT_TRUE(user.TakenDailyAward);
        ASSERT_TRUE(run.game.Settle());
        // The game adds the coins before the server has answered, so the count of failed requests
        // is read only after the traffic has settled.
        EXPECT_EQ(
            ::Orvelle::Components::Session::SessionStartComponent::Of(*run.session)->Network()->FailedCount(),
            0)
            << "the server took the award";
        run.game.backend.RunSeconds(3);
        EXPECT_EQ(run.Window(), nullptr) << "once taken, the window stays away for the day";

        run.AskForNewDay();
        EXPECT_EQ(user.Daily, 1) << "asked early, the server keeps the day";
        EXPECT_TRUE(user.TakenDailyAward);

        server->Clock().Advance(86400);
        run.AskForNewDay();
        EXPECT_EQ(user.Daily, 2);
        // Daily and CurrentDay are separate counts. After one day's advance Daily has gone from 1
        // to 2, while CurrentDay reads 1.
        EXPECT_EQ(user.CurrentDay, 1);
        EXPECT_FALSE(user.TakenDailyAward);
        window = run.WaitForWindow();
        ASSERT_NE(window, nullptr) << "the new day's award is offered";
        // Another day comes while the window is open: it shows that day at once.
        server->Clock().Advance(86400);
        run.AskForNewDay();
        ASSERT_EQ(user.Daily, 3);
        // With Daily at 3, days 1 and 2 are Taken, 3 is Current and the rest are Later. The award
        // of day 2 was not taken in this test and still shows as Taken, so the look follows the
        // place in the cycle and not the payments.
        for (auto* day : run.game.world.FindObjectsOfType<DailyAwardWidget>())
            EXPECT_EQ(day->Shown(), day->Day() < 3    ? DailyAwardWidget::Look::Taken
                                    : day->Day() == 3 ? DailyAwardWidget::Look::Current
                                                      : DailyAwardWidget::Look::Later);
        // The third day pays 3600 to the collector instead of coins. It is taken through the
        // window that opened on day 2, so that window has to pay the day it now shows.
        const int collector = sheep.Collector.Value();
        window->TakeAward();
        EXPECT_EQ(sheep.Collector.Value(), collector + 3600);
        run.game.Settle();

        // Days 4 to 7, then the cycle starts again.
        for (int expected : {4, 5, 6, 7, 1})
        {
            server->Clock().Advance(86400);
            run.AskForNewDay();
            EXPECT_EQ(user.Daily, expected);
        }
        user.TakenDailyAward = true; // taken today, so the window does not wait on the next start
        ::Orvelle::Components::Session::SessionStartComponent::Of(*run.session)->Network()->SaveData();
        // The save must reach the server before the block ends and the game is destroyed.
        ASSERT_TRUE(run.game.Settle());
    }

    // Ten days away: the start shows the day the server had, the first tick asks, and one day follows.
    server->Clock().Advance(10 * 86400);
    DailyRun back(settings);
    ASSERT_TRUE(back.Started()) << back.session->FailureText();
    EXPECT_EQ(back.session->User().Daily, 1);
    // At or below zero, because the countdown ran out during the absence. That is why
    // AskForNewDay, which forces it to zero, is not used here.
    EXPECT_LE(back.session->TimeToNewDay.Value(), 0);
    back.session->TimerTick();
    back.game.Settle();
    back.game.backend.StepFrames(2);
    // Counting all ten days would go from 1 to 11, which is day 4 of the seven-day cycle. Day 2
    // shows that a single day was added.
    EXPECT_EQ(back.session->User().Daily, 2);
    EXPECT_FALSE(back.session->User().TakenDailyAward);
    EXPECT_NE(back.WaitForWindow(), nullptr);
}

// Follows a pending chapter award through three moments: held back by another window, shown when
// the screen is free, and shown again after a close. Only taking the award ends the repetition.
TEST_F(ProgressServer, AChapterAwardLeftUntakenWaitsForTheOpenWindowThenComesBack)
{
    DailyRun run(settings);
    ASSERT_TRUE(run.Started()) << run.session->FailureText();
    auto& sheep = run.session->SheepFarm();
    SkipFirstTutorial(run.game.world, *run.session);
    // With the daily award marked taken its window has no cause to open, which leaves the message
    // and the chapter's window as the windows of this test.
    run.session->User().TakenDailyAward = true;
    auto* modals = run.game.world.FindObjectOfType<UI::Windows::ModalController>();
    ASSERT_NE(modals, nullptr);
    modals->OpenModal(UI::Windows::Modals::MessageWindow, std::string("maxSheepCount"));
    sheep.Part.SetValue(2);
    sheep.IncrementPart(1); // a chapter closed, its award not taken
    // Four seconds is longer than the 2.5 that are enough once the screen is free, so the open
    // message is what holds the window back.
    run.game.backend.RunSeconds(4);
    EXPECT_EQ(run.game.world.FindObjectOfType<UI::Windows::Progress::FarmProgressWindow>(), nullptr)
        << "not over another window";
    // The message is the only window open here, so a search for the base type finds it.
    run.game.world.FindObjectOfType<UI::Windows::BasicWindow>()->CloseWindow();
    run.game.backend.RunSeconds(2.5);
    auto* window = run.game.world.FindObjectOfType<UI::Windows::Progress::FarmProgressWindow>();
    ASSERT_NE(window, nullptr) << "once the screen is free";
    window->CloseWindow();
    run.game.backend.RunSeconds(2.5);
    EXPECT_NE(run.game.world.FindObjectOfType<UI::Windows::Progress::FarmProgressWindow>(), nullptr)
        << "and again after each close while the award waits";
    // The window is looked up again, because the earlier pointer belongs to the one that was
    // closed.
    run.game.world.FindObjectOfType<UI::Windows::Progress::FarmProgressWindow>()->TakeProgressAward();
    run.game.backend.RunSeconds(3);
    EXPECT_TRUE(sheep.TakenPartAward());
    EXPECT_EQ(run.game.world.FindObjectOfType<UI::Windows::Progress::FarmProgressWindow>(), nullptr);
}

// Three visits to one server: the first prepares and saves a player in chapter 2, the second plays
// the chapter to its end and saves, and the third checks what was kept.
TEST_F(ProgressServer, AReturningPlayerDoesTheChapterTakesEachAwardAndLandsInTheNextChapter)
{
    {
        DailyRun first(settings);
        ASSERT_TRUE(first.Started()) << first.session->FailureText();
        auto& sheep = first.session->SheepFarm();
        sheep.Part.SetValue(2);
        SkipFirstTutorial(first.game.world, *first.session);
        // The chapter was written by hand, so its task list is set from the definitions to match.
        sheep.PartTasks = Components::Session::CheckTaskComponent::PartTasks(Model::FarmType::Sheep, 2);
        // A chapter award left untaken would bring its window up on the next start, over the board
        // that the second visit taps.
        sheep.TakePartAward();
        first.session->User().TakenDailyAward = true;
        ::Orvelle::Components::Session::SessionStartComponent::Of(*first.session)->Network()->SaveData();
        ASSERT_TRUE(first.game.Settle());
    }

    // Declared outside the second visit's block, since the third visit compares with them after
    // that game is gone.
    int64_t diamonds = 0;
    uint64_t money = 0;
    {
        DailyRun run(settings);
        ASSERT_TRUE(run.Started()) << run.session->FailureText();
        // Input is shared by the whole process, so what the first visit left there is cleared
        // before the taps.
        Engine::Input::Reset();
        auto& sheep = run.session->SheepFarm();
        ASSERT_EQ(sheep.Part.Value(), 2);
        auto* check = run.game.world.FindObjectOfType<Components::Session::CheckTaskComponent>();
        auto* board = run.game.world.FindObjectOfType<UI::TaskBoard::TaskBoardWidget>();
        ASSERT_NE(board, nullptr);
        Engine::GameObject* boardObject = board->GetGameObject();
        auto* moves = boardObject->GetComponent<UI::TaskBoard::TaskBoardAnimationController>();
        Engine::GameObject* take = run.Child(boardObject, "MainInfo/Button");
        ASSERT_NE(take, nullptr);
        auto* spawner = run.game.world.FindObjectOfType<Components::Territories::TerritorySpawner>();
        Components::Territories::Territory* forest = nullptr;
        // The forest is found by its place on the field, and the lambda below looks for its lock
        // on each call, so it can be asked before and after the chapter closes.
        for (auto* t : spawner->Territories())
            if (t->Position.X == 1 && t->Position.Y == 2)
                forest = t;
        ASSERT_NE(forest, nullptr);
        auto forestLocked = [&]
        {
            return forest->GetGameObject()
                       ->GetComponentInChildren<Components::Territories::LockTerritoryComponent>(true) !=
                   nullptr;
        };
        EXPECT_TRUE(forestLocked()) << "the forest of chapter 3";

        const int64_t startDiamonds = run.session->User().Diamonds.Value();
        const uint64_t startMoney = sheep.Money.Value();
        // The test keeps its own totals from the task definitions and compares both purses after
        // each task, so an award paid twice or to the wrong purse shows at once.
        int64_t expectDiamonds = startDiamonds;
        uint64_t expectMoney = startMoney;
        // The loop ends when no task is left. The guard stops it after ten rounds, and the check
        // for DonePart below then fails if tasks remain.
        for (int guard = 0; guard < 10 && check->GetCurrentTask(); ++guard)
        {
            run.game.backend.RunSeconds(1.5); // the board has slid in
            // A copy, because the taps make another task current and the award is still read from
            // this one afterwards.
            const auto task = *check->GetCurrentTask();
            SCOPED_TRACE(task.Id);
            // The game reports the task's action as a player's doing would.
            check->TryDoneTask(task.Type, task.State, task.Count, -1);
            run.game.backend.RunSeconds(0.2);
            // These three checks must hold before the tap. If the button were hidden or the board
            // moving, a tap that did nothing would look like a fault in the payment.
            ASSERT_EQ(board->State(), UI::TaskBoard::TaskBoardState::DoneTask);
            ASSERT_TRUE(take->ActiveInHierarchy());
            ASSERT_FALSE(moves->AnimationIsOn());
            run.Tap(take);
            run.Tap(take); // a second tap while the board changes takes nothing
            if (task.AwardType == Model::Definitions::Tasks::AwardType::Diamonds)
                expectDiamonds += task.Award;
            else
                expectMoney += static_cast<uint64_t>(task.Award);
            EXPECT_EQ(run.session->User().Diamonds.Value(), expectDiamonds);
            EXPECT_EQ(sheep.Money.Value(), expectMoney);
        }
        run.game.backend.RunSeconds(1.5);
        ASSERT_EQ(board->State(), UI::TaskBoard::TaskBoardState::DonePart);

        run.Tap(run.Child(boardObject, "DonePart"));
        EXPECT_EQ(sheep.Part.Value(), 3);
        EXPECT_FALSE(forestLocked()) << "the next chapter's forests open with it";
        EXPECT_EQ(spawner->GetTerritoryForBuy() != nullptr, true);
        // The flag is up from closing the chapter until its award has been taken.
        EXPECT_TRUE(Utils::Cameras::InterfaceState::Of(Engine::World::Current()).ProgressAnimation);
        run.game.backend.RunSeconds(15); // the track, the flight and the award
        EXPECT_FALSE(Utils::Cameras::InterfaceState::Of(Engine::World::Current()).ProgressAnimation);
        EXPECT_TRUE(sheep.TakenPartAward());
        // Chapter 3 pays three diamonds at the end of the flight, with no further tap.
        expectDiamonds += 3;
        EXPECT_EQ(run.session->User().Diamonds.Value(), expectDiamonds);
        ASSERT_NE(check->GetCurrentTask(), nullptr);
        // Searching backwards from position 0 can match only at the very start, so an id such as
        // "3-1" gives 0 while "13-1" does not match.
        EXPECT_EQ(check->GetCurrentTask()->Id.rfind("3-", 0), 0u) << "the board shows the new chapter";
        diamonds = expectDiamonds;
        // Read from the game and not from expectMoney, since the farm has run for 15 more seconds
        // and may have earned.
        money = sheep.Money.Value();
        ::Orvelle::Components::Session::SessionStartComponent::Of(*run.session)->Network()->SaveData();
        ASSERT_TRUE(run.game.Settle());
    }

    // Back again: the chapter, its award and what the awards paid were kept by the server.
    DailyRun back(settings);
    ASSERT_TRUE(back.Started()) << back.session->FailureText();
    EXPECT_EQ(back.session->SheepFarm().Part.Value(), 3);
    EXPECT_TRUE(back.session->SheepFarm().TakenPartAward());
    EXPECT_EQ(back.session->User().Diamonds.Value(), diamonds);
    // Coins may have grown since the save, so they are checked as a lower bound, while the
    // diamonds must match exactly.
    EXPECT_GE(back.session->SheepFarm().Money.Value(), money);
    back.game.backend.RunSeconds(3);
    // Two things keep the daily window away: its award was marked taken in the first visit, and
    // chapter 3 is short of the fourth.
    EXPECT_EQ(back.game.world.FindObjectOfType<UI::Windows::Progress::DailyWindow>(), nullptr);
}

} // namespace
} // namespace SessionTest
