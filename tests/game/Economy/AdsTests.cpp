// The advertising rules: the interstitial cooldown and its chapter gate, a rewarded advertisement watched or
// skipped, and no advertisement while none is ready.
#include "game/Components/Session/Services/AdsManager.h"
#include "game/Components/Session/Services/AdsUtils.h"
#include "game/Model/GameSession.h"
#include "tests/game/Economy/EconomyFixture.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/system/Log.h"

#include <gtest/gtest.h>

namespace Orvelle::Tests
{
namespace
{

using namespace Components::Session;

// Records what the game asks of the advertising service; the test plays its reports.
class FakeAdvertising final : public Engine::IAdvertising
{
public:
    void Initialize(const std::string&, bool, Engine::IAdsListener* l) override { listener = l; }
    bool IsInitialized() const override { return true; }
    void Load(const std::string& placement, Engine::IAdsListener*) override { loads.push_back(placement); }
    void Show(const std::string& placement, Engine::IAdsListener*) override { shows.push_back(placement); }
    void RemoveListener(Engine::IAdsListener*) override { listener = nullptr; }

    Engine::IAdsListener* listener = nullptr;
    std::vector<std::string> loads;
    std::vector<std::string> shows;
};

// Keeps the revenue records in arrival order and drops events and user properties, so a test can
// check what was logged and when.
class Revenue final : public Engine::IAnalytics
{
public:
    void LogEvent(const std::string&, const Engine::AnalyticsProperties&) override {}
    void LogRevenue(const Engine::RevenueRecord& record) override { records.push_back(record); }
    void SetUserProperty(const std::string&, const std::string&) override {}
    std::vector<Engine::RevenueRecord> records;
};

class Ads : public ::testing::Test
{
protected:
    // Definitions and both fakes are in place before the session and the manager are created, so
    // whatever these two reach for on creation finds the test's objects.
    void SetUp() override
    {
        Engine::Log::Quiet(true);
        EconomyDefs{}.Install();
        // The cooldown lives in static state of AdsUtils and would carry over from one test to the
        // next. It is reset here and again in TearDown.
        AdsUtils::Reset();
        Engine::Services::SetAdvertising(&ads);
        Engine::Services::SetAnalytics(&revenue);
        session = world.CreateObject("Session")->AddComponent<Model::GameSession>();
        manager = world.CreateObject("Ads")->AddComponent<AdsManager>();
    }
    // The manager's object is destroyed and one frame stepped while the fakes are still
    // registered. The service pointers are cleared after that, because the fakes die with the
    // fixture and must not stay reachable.
    void TearDown() override
    {
        world.Destroy(manager->GetGameObject());
        backend.Step();
        Engine::Services::SetAdvertising(nullptr);
        Engine::Services::SetAnalytics(nullptr);
        AdsUtils::Reset();
        Engine::Log::Quiet(false);
    }
    // Plays the passing of time by calling the countdown once per second; no real time passes and
    // no frame runs.
    void Seconds(int n)
    {
        for (int i = 0; i < n; ++i)
            AdsUtils::DecrementInterstitialTime();
    }

    // Members are destroyed in reverse order, so the definitions are put back last, after the
    // world and its objects are gone. The backend holds on to the world and therefore has to
    // follow it.
    DefsReset reset;
    FakeAdvertising ads;
    Revenue revenue;
    Engine::World world;
    Engine::HeadlessBackend backend{world};
    Model::GameSession* session = nullptr;
    AdsManager* manager = nullptr;
};

// The two conditions are tested apart: first plenty of time in chapter 3, then chapter 4 with 119
// seconds, one short of the 120 needed.
TEST_F(Ads, InterstitialWaitsForItsCooldownAndTheFourthChapter)
{
    session->SheepFarm().Part.SetValue(3);
    Seconds(500);
    AdsUtils::TryShowInterstitial("ad_interstitial_improve");
    EXPECT_TRUE(ads.shows.empty());

    // Without this reset the 500 seconds above would already have used up the cooldown, and the
    // check at 119 seconds would prove nothing.
    AdsUtils::Reset();
    session->SheepFarm().Part.SetValue(4);
    Seconds(119);
    AdsUtils::TryShowInterstitial("ad_interstitial_improve");
    EXPECT_TRUE(ads.shows.empty());
    Seconds(1);
    AdsUtils::TryShowInterstitial("ad_interstitial_improve");
    // The name given to TryShowInterstitial is not what reaches the service, which gets the
    // platform's placement. The list is never emptied, so a single entry also shows that the
    // earlier tries asked for nothing.
    ASSERT_EQ(ads.shows, std::vector<std::string>{"Interstitial_Android"});
    // The end of the show starts the full 120 seconds again and asks for the next interstitial.
    manager->OnShowComplete("Interstitial_Android", Engine::AdCompletion::Completed);
    EXPECT_EQ(AdsUtils::InterstitialTime, 120);
    EXPECT_EQ(ads.loads.back(), "Interstitial_Android");
}

TEST_F(Ads, WatchedRewardedLogsRevenueBeforeTheRewardAndDelaysTheInterstitial)
{
    Seconds(90); // 30 s before the interstitial would be due
    bool rewarded = false;
    AdsUtils::ShowRewarded("ad_rewarded_free_soft", "take_ad_soft",
                           [&]
                           {
                               // ASSERT_EQ leaves just this lambda when it fails. The flag then
                               // stays false, and the check after the show fails as well.
                               ASSERT_EQ(revenue.records.size(), 1u);
                               rewarded = true;
                           });
    ASSERT_EQ(ads.shows, std::vector<std::string>{"Rewarded_Android"});
    manager->OnShowComplete("Rewarded_Android", Engine::AdCompletion::Completed);

    EXPECT_TRUE(rewarded);
    // Both calls of at() throw when the entry is missing, and std::get throws when the property is
    // not a string, so a wrong record fails the test instead of being read past its end.
    const auto& record = revenue.records.at(0);
    EXPECT_EQ(record.productId, "take_ad_soft");
    EXPECT_EQ(record.revenueType, "rewarded");
    EXPECT_EQ(record.quantity, 0);
    EXPECT_EQ(std::get<std::string>(record.properties.at("screen")), "take_ad_soft");
    // The countdown stood at 120 - 90 = 30, and the rewarded advertisement added 60.
    EXPECT_EQ(AdsUtils::InterstitialTime, 90);
}

TEST_F(Ads, SkippedRewardedGivesNothingButStillDelaysTheInterstitial)
{
    bool rewarded = false;
    AdsUtils::ShowRewarded("ad_rewarded_cooldown", "speed_up_cooldown", [&] { rewarded = true; });
    manager->OnShowComplete("Rewarded_Android", Engine::AdCompletion::Skipped);
    EXPECT_FALSE(rewarded);
    EXPECT_TRUE(revenue.records.empty());
    // No second has passed, so the full 120 is raised by 60 to 180; the delay does not depend on
    // the reward being earned.
    EXPECT_EQ(AdsUtils::InterstitialTime, 180);
    EXPECT_EQ(ads.loads.back(), "Interstitial_Android");
}

TEST_F(Ads, NothingIsShownWhileNoRewardedIsReady)
{
    // The tests above show a rewarded advertisement without any load report, so it counts as ready
    // from the start. The failure report takes that away, and the load report at the end gives it
    // back.
    manager->OnAdFailedToLoad("Rewarded_Android", Engine::AdError::NoFill, "no fill");
    EXPECT_FALSE(AdsUtils::IsRewardedAvailable("ad_rewarded_free_diamond"));
    bool rewarded = false;
    AdsUtils::ShowRewarded("ad_rewarded_free_diamond", "take_ad_diamond", [&] { rewarded = true; });
    EXPECT_TRUE(ads.shows.empty());
    EXPECT_FALSE(rewarded);
    manager->OnAdLoaded("Rewarded_Android");
    EXPECT_TRUE(AdsUtils::ReadyAd);
}

} // namespace
} // namespace Orvelle::Tests
