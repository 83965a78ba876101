// The one-second tick, the timer countdowns and the new day.
#include "SessionHarness.h"

#include "game/Components/Session/Economy/DecrementTimersComponent.h"
#include "game/Components/Session/Economy/IntervalComponent.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Model/GameSession.h"

namespace SessionTest
{
namespace
{

using Components::Session::IntervalComponent;
using Components::Session::Network::NetworkComponent;

// Time is driven by hand through the backend, so the expected calls depend only on the seconds
// run. Both callbacks write to one list, which shows their order within a repetition as well as
// the number of repetitions.
TEST(IntervalComponent, WaitsBeforeEachCallAndStartingTwiceRunsOneRepetition)
{
    Game game;
    auto* interval = game.world.CreateObject("Tick")->AddComponent<IntervalComponent>();
    interval->SetDelay(1.0f);
    std::vector<int> calls;
    interval->AddCallback([&] { calls.push_back(1); });
    interval->AddCallback([&] { calls.push_back(2); });
    interval->StartRoutine();
    interval->StartRoutine();
    game.backend.RunSeconds(0.9);
    // At 0.9 of the 1.0 second delay nothing has run, which shows that the wait comes before the
    // first call and not after it.
    EXPECT_TRUE(calls.empty());
    game.backend.RunSeconds(2.2);
    // The total is 0.9 + 2.2 = 3.1 seconds, so repetitions fall at about 1, 2 and 3 seconds. A
    // second loop from the repeated start would give six pairs instead of three.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2, 1, 2}));
}

// A session object whose start-up is not run: the new day talks to a scripted peer.
struct TickSession
{
    Game game;
    Model::GameSession* session = nullptr;
    NetworkComponent* network = nullptr;

    explicit TickSession(const std::string& url)
    {
        // Without a tick the start-up ends at once, before any request; the object stays live for routines.
        game.world.BeginBuild();
        auto* object = game.world.CreateObject("Session");
        session = object->AddComponent<Model::GameSession>();
        network = object->AddComponent<NetworkComponent>();
        network->SetGameSession(session);
        network->SetUrl(url);
        auto* start = object->AddComponent<Components::Session::SessionStartComponent>();
        start->SetSession(session);
        // The network component is the only part handed to the start-up, and it already has its
        // session and address by then.
        start->SetParts({network});
        game.world.EndBuild();
    }
};

// Each case runs the same two ticks and differs only in the server's answer. The countdown and the
// free diamonds change at once, while the award fields wait for the answer.
TEST(GameSessionTick, NewDayCountdownResetsTheDayAndAdvancesTheAwardWhenTheServerAgrees)
{
    struct Case
    {
        const char* name;
        int status;
        const char* body;
        // An accepted answer moves Daily one step and wraps it after 7, so 7 becomes 1 and 3
        // becomes 4, and CurrentDay goes from 5 to 6. On a refusal or a failed request both keep
        // their values and the award stays taken.
        int daily, expectDaily, expectCurrentDay;
        bool expectTaken;
    };
    const Case cases[] = {
        {"accepted", 200, R"({"error":false})", 7, 1, 6, false},
        {"accepted mid-cycle", 200, "{}", 3, 4, 6, false},
        {"refused", 200, R"({"error":true})", 7, 7, 5, true},
        {"request fails", 500, "{}", 3, 3, 5, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScriptedPeer peer;
        peer.Script("newDay", c.status, c.body);
        TickSession t(peer.Url());
        auto& user = t.session->User();
        user.Daily = c.daily;
        user.CurrentDay = 5;
        user.TakenDailyAward = true;
        user.TakeFreeDiamondTime.SetValue(300);
        user.TakenFreeDiamonds.SetValue(true);
        // With 1 second left, the first tick only brings the countdown to 0. The new day starts on
        // the tick that finds it already at 0.
        t.session->TimeToNewDay.SetValue(1);
        // The start-up has ended as failed, yet the ticks below still count, so they do not need a
        // finished start.
        ASSERT_EQ(t.session->State(), Model::GameSession::StartState::Failed);

        t.session->TimerTick();
        EXPECT_EQ(t.session->TimeToNewDay.Value(), 0);
        EXPECT_EQ(user.TakenFreeDiamonds.Value(), true);
        t.session->TimerTick();
        EXPECT_EQ(t.session->TimeToNewDay.Value(), Model::GameSession::DaySeconds);
        EXPECT_EQ(user.TakeFreeDiamondTime.Value(), 0);
        EXPECT_FALSE(user.TakenFreeDiamonds.Value());
        // Another tick while the request is out does not start a second new day.
        t.session->TimerTick();
        EXPECT_EQ(t.session->TimeToNewDay.Value(), Model::GameSession::DaySeconds - 1);
        // The award fields are read only after the request has settled and two more frames have
        // run. Before that they could still hold the old day's values.
        ASSERT_TRUE(t.game.Settle());
        t.game.backend.StepFrames(2);
        EXPECT_EQ(user.Daily, c.expectDaily);
        EXPECT_EQ(user.CurrentDay, c.expectCurrentDay);
        EXPECT_EQ(user.TakenDailyAward, c.expectTaken);
    }
}

TEST(DecrementTimersComponent, CountsDownOnlyRunningOffers)
{
    Game game;
    auto* object = game.world.CreateObject("Session");
    object->SetActive(false);
    auto* session = object->AddComponent<Model::GameSession>();
    Components::Session::DecrementTimersComponent timers(session);
    session->User().TakeFreeDiamondTime.SetValue(2);
    session->SheepFarm().FreeSoftTimer.SetValue(1);
    session->CowFarm().FreeSoftTimer.SetValue(5);
    // Three calls take 2 and 1 down to 0, where they stop, and 5 down to 2. The chicken farm's
    // timer was never set and must stay at 0 rather than go negative.
    for (int i = 0; i < 3; ++i)
        timers.DecrementTimers();
    EXPECT_EQ(session->User().TakeFreeDiamondTime.Value(), 0);
    EXPECT_EQ(session->SheepFarm().FreeSoftTimer.Value(), 0);
    EXPECT_EQ(session->ChickenFarm().FreeSoftTimer.Value(), 0);
    EXPECT_EQ(session->CowFarm().FreeSoftTimer.Value(), 2);
}

} // namespace
} // namespace SessionTest
