// The session object started from a record without a server, as tools and tests start it: the returning
// player's load, the tick, the new day nobody has to accept, and the analytics client's key.
#include "SessionHarness.h"

#include "engine/services/DesktopAnalytics.h"
#include "engine/services/Services.h"
#include "game/Components/Session/Economy/CollectorComponent.h"
#include "game/Components/Session/Economy/IntervalComponent.h"
#include "game/Components/Session/Save/SaveDataComponent.h"
#include "game/Components/Session/Save/SaveSession.h"
#include "game/Layouts/Session/SessionLayout.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace SessionTest
{
namespace
{

using Layouts::Session::SessionLayout;
using Model::FarmType;
using Model::GameSession;

class OfflineStart : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        settings.offline = true;
        record.ActiveFarm = FarmType::Chicken;
        record.User.Id = "offline-player";
        record.User.TakeFreeDiamondTime = 100;
        record.User.CurrentDay = 4;
        record.SheepFarm.Type = FarmType::Sheep;
        record.SheepFarm.Part = 1;
        record.SheepFarm.Fair = 1;
        record.SheepFarm.CollectorLevel = 1;
        record.SheepFarm.Money = 50;
        record.SheepFarm.FeedBoostAd = true;
        record.SheepFarm.Tutorial = 100;
        record.ChickenFarm.Type = FarmType::Chicken;
        record.CowFarm.Type = FarmType::Cow;
    }

    Components::Session::SaveSession record;
};

TEST_F(OfflineStart, LoadsTheRecordLikeAReturningPlayerAndTicksWithoutAServer)
{
    Engine::StoredSettings::I().SetInt("SheepFreeSoftTimer", 90);
    Game game;
    GameSession* session = SessionLayout::Build(game.world, settings);
    game.backend.StepFrames(2);
    // Built offline, the session waits for its record rather than asking a server.
    EXPECT_EQ(session->State(), GameSession::StartState::Created);
    EXPECT_EQ(Startup(session)->Network(), nullptr);
    EXPECT_FALSE(session->IsLoad());

    Components::Session::SessionStartComponent::OfflineStart start;
    start.offlineSeconds = 30;
    start.timeToNewDay = 2;
    start.daily = 7;
    Startup(session)->StartOffline(record, start);
    EXPECT_EQ(session->State(), GameSession::StartState::Loaded);
    EXPECT_TRUE(session->IsLoad());
    EXPECT_TRUE(Startup(session)->Interval()->IsRunning());
    EXPECT_FALSE(Startup(session)->ErrorScreen()->ActiveSelf());
    EXPECT_EQ(GameSession::Find(game.world), session);
    EXPECT_EQ(session->User().Id, "offline-player");
    EXPECT_EQ(session->SheepFarm().Money.Value(), 50u);
    // A record without territories gets the basic ones, as a returning player's load gives them.
    EXPECT_EQ(session->SheepFarm().Territories().size(),
              Model::Definitions::DefsFacade::I().BasicTerritories().SheepFarm.size());
    // The free-money timer comes from the stored settings; the time away is caught up at once.
    EXPECT_EQ(session->SheepFarm().FreeSoftTimer.Value(), 60);
    EXPECT_EQ(session->User().TakeFreeDiamondTime.Value(), 70);
    EXPECT_EQ(session->ActiveFarm(), FarmType::Chicken);
    EXPECT_EQ(session->User().Daily, 7);
    EXPECT_FALSE(Engine::StoredSettings::I().HasKey("hash"));

    // Two seconds to the new day, the third second starts it: with no server to refuse, the day moves on.
    game.backend.RunSeconds(3.1);
    EXPECT_EQ(session->TimeToNewDay.Value(), GameSession::DaySeconds);
    EXPECT_EQ(session->User().Daily, 1);
    EXPECT_EQ(session->User().CurrentDay, 5);
    EXPECT_EQ(session->User().TakeFreeDiamondTime.Value(), 0);
    EXPECT_FALSE(session->SheepFarm().FeedBoostAd());
    EXPECT_EQ(session->SheepFarm().FreeSoftTimer.Value(), 57);

    // An autosave period passes with saves that go nowhere; the tick carries on.
    const int period = Model::Definitions::DefsFacade::I().GeneralSettings().AutosaveSpeed;
    game.backend.RunSeconds(period + 1.0);
    EXPECT_LT(Startup(session)->SaveData()->AutosaveTime(), period);
    EXPECT_EQ(session->TimeToNewDay.Value(), GameSession::DaySeconds - period - 1);
    EXPECT_FALSE(std::filesystem::exists(Components::Session::SaveDataComponent::LocalFilePath()));
}

// What waits for the load runs once, at the load itself (no frame needed), unless its owner is gone; one
// that asks after the load is answered at once.
TEST_F(OfflineStart, WhatWaitsForTheLoadRunsOnceWhenItComes)
{
    struct Waiter : Engine::Component
    {
    };
    Game game;
    GameSession* session = SessionLayout::Build(game.world, settings);
    game.backend.StepFrames(2);
    auto* collectors = session->GetGameObject()->GetComponent<Components::Session::CollectorComponent>();
    ASSERT_TRUE(collectors);
    EXPECT_EQ(collectors->Collector(FarmType::Sheep), nullptr);
    int early = 0, gone = 0, late = 0;
    session->WhenLoaded(*game.world.CreateObject("Early")->AddComponent<Waiter>(), [&] { ++early; });
    Engine::GameObject* leaving = game.world.CreateObject("Leaving");
    session->WhenLoaded(*leaving->AddComponent<Waiter>(), [&] { ++gone; });
    game.world.Destroy(leaving);
    game.backend.Step();
    EXPECT_EQ(early, 0);

    Startup(session)->StartOffline(record);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(gone, 0);
    EXPECT_NE(collectors->Collector(FarmType::Sheep), nullptr)
        << "the session's collectors came with the load";
    session->WhenLoaded(*game.world.CreateObject("Late")->AddComponent<Waiter>(), [&] { ++late; });
    EXPECT_EQ(late, 1);
    session->MarkLoaded();
    EXPECT_EQ(early, 1) << "the load comes once";
}

TEST_F(OfflineStart, TheAnalyticsClientGetsTheKeySettingAndTheFileNeverHoldsIt)
{
    const auto file = folder / "analytics.jsonl";
    Engine::DesktopAnalytics analytics(file);
    Engine::Services::SetAnalytics(&analytics);
    {
        Game game;
        GameSession* session = SessionLayout::Build(game.world, settings);
        Startup(session)->StartOffline(record);
        game.backend.StepFrames(2);
    }
    Engine::Services::SetAnalytics(nullptr);
    EXPECT_TRUE(analytics.AnalyticsInitialized());
    EXPECT_TRUE(analytics.HasApiKey());

    std::ifstream in(file);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all.find(settings.analyticsApiKey), std::string::npos);
    std::istringstream lines(all);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    // The key comes before the first user property.
    const auto first = nlohmann::json::parse(line);
    EXPECT_EQ(first["kind"], "initialize");
    EXPECT_EQ(first["keyGiven"], true);
}

} // namespace
} // namespace SessionTest
