// The daily award against the real game server in this process, whose clock the test moves: the window opens
// by itself on the first start of a day, pays once, and the server decides when a day has come (a day asked
// for early changes nothing; after a long absence one day follows); the cycle runs 1 to 7 and starts again.
#include "tests/game/SessionStart/SessionHarness.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/UISystem.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Layouts/Farm/FarmScenes.h"
#include "game/Layouts/Session/SessionLayout.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"
#include "game/UI/Windows/Progress/DailyAwardWidget.h"
#include "game/UI/Windows/Progress/DailyWindow.h"
#include "server/GameServer.h"

namespace SessionTest
{
namespace
{

using Model::GameSession;
using UI::Windows::Progress::DailyAwardWidget;
using UI::Windows::Progress::DailyWindow;

constexpr int64_t Start = 1'900'000'000;

struct DailyRun
{
    Game game;
    Engine::PhysicsSystem physics{game.world};
    Engine::UISystem ui;
    GameSession* session = nullptr;

    explicit DailyRun(const Layouts::Session::SessionSettings& settings)
    {
        game.world.AddSystem(&ui);
        Layouts::Farm::RegisterFarmScenes(game.world);
        session = Layouts::Session::SessionLayout::Build(game.world, settings);
    }
    ~DailyRun() { game.world.RemoveSystem(&ui); }

    bool Started()
    {
        if (!game.StepUntil([this] { return session->State() != GameSession::StartState::Starting; }))
            return false;
        game.backend.StepFrames(3);
        return session->State() == GameSession::StartState::Loaded && game.Settle();
    }
    DailyWindow* Window() const { return game.world.FindObjectOfType<DailyWindow>(); }
    // Until the window has opened by itself (its delay is a second and a half of game time).
    DailyWindow* WaitForWindow()
    {
        for (int i = 0; i < 240 && !Window(); ++i)
            game.backend.Step();
        game.backend.StepFrames(2); // it starts and draws
        return Window();
    }
    // The session asks the server for a new day, as its countdown running out does.
    void AskForNewDay()
    {
        session->TimeToNewDay.SetValue(0);
        session->TimerTick();
        game.Settle();
        game.backend.StepFrames(2);
    }
};

class DailyAward : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Engine::Screen::SetSize(720, 1280);
        Server::ServerConfig config;
        config.port = 0;
        config.storeKey = "daily-test-store-key";
        config.database = "sqlite:" + (folder / "server.sqlite").string();
        server = std::make_unique<Server::GameServer>(config);
        server->Clock().Set(Start);
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
        settings.server = server->Url();
    }
    void TearDown() override
    {
        server->Stop();
        SessionFixture::TearDown();
    }

    std::unique_ptr<Server::GameServer> server;
};

TEST_F(DailyAward, TheServersDaysDriveTheSevenDayCycleAndEachDayPaysOnce)
{
    {
        DailyRun run(settings);
        ASSERT_TRUE(run.Started()) << run.session->FailureText();
        auto& user = run.session->User();
        auto& sheep = run.session->SheepFarm();
        EXPECT_EQ(user.Daily, 1);
        run.game.backend.RunSeconds(3);
        EXPECT_EQ(run.Window(), nullptr) << "not before the sheep farm's fourth chapter";

        sheep.Part.SetValue(4);
        sheep.Tutorial.SetValue(100);
        DailyWindow* window = run.WaitForWindow();
        ASSERT_NE(window, nullptr);
        const auto* row = Model::Definitions::DefsFacade::I().PartRow(Model::FarmType::Sheep, 4);
        ASSERT_NE(row, nullptr);
        const uint64_t money = sheep.Money.Value();
        window->TakeAward();
        window->TakeAward(); // a double tap
        EXPECT_EQ(sheep.Money.Value(), money + 20 * static_cast<uint64_t>(row->Exchange));
        EXPECT_TRUE(user.TakenDailyAward);
        ASSERT_TRUE(run.game.Settle());
        EXPECT_EQ(run.session->Network()->FailedCount(), 0) << "the server took the award";
        run.game.backend.RunSeconds(3);
        EXPECT_EQ(run.Window(), nullptr) << "once taken, the window stays away for the day";

        run.AskForNewDay();
        EXPECT_EQ(user.Daily, 1) << "asked early, the server keeps the day";
        EXPECT_TRUE(user.TakenDailyAward);

        server->Clock().Advance(86400);
        run.AskForNewDay();
        EXPECT_EQ(user.Daily, 2);
        EXPECT_EQ(user.CurrentDay, 1);
        EXPECT_FALSE(user.TakenDailyAward);
        window = run.WaitForWindow();
        ASSERT_NE(window, nullptr) << "the new day's award is offered";
        // Another day comes while the window is open: it shows that day at once.
        server->Clock().Advance(86400);
        run.AskForNewDay();
        ASSERT_EQ(user.Daily, 3);
        for (auto* day : run.game.world.FindObjectsOfType<DailyAwardWidget>())
            EXPECT_EQ(day->Shown(), day->Day() < 3   ? DailyAwardWidget::Look::Taken
                                    : day->Day() == 3 ? DailyAwardWidget::Look::Current
                                                      : DailyAwardWidget::Look::Later);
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
        run.session->Network()->SaveData();
        ASSERT_TRUE(run.game.Settle());
    }

    // Ten days away: the start shows the day the server had, the first tick asks, and one day follows.
    server->Clock().Advance(10 * 86400);
    DailyRun back(settings);
    ASSERT_TRUE(back.Started()) << back.session->FailureText();
    EXPECT_EQ(back.session->User().Daily, 1);
    EXPECT_LE(back.session->TimeToNewDay.Value(), 0);
    back.session->TimerTick();
    back.game.Settle();
    back.game.backend.StepFrames(2);
    EXPECT_EQ(back.session->User().Daily, 2);
    EXPECT_FALSE(back.session->User().TakenDailyAward);
    EXPECT_NE(back.WaitForWindow(), nullptr);
}

} // namespace
} // namespace SessionTest
