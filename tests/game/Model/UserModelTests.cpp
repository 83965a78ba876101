// Diamond changes and their analytics events, and the free-diamond timer.
#include "engine/services/Services.h"
#include "game/Components/Session/Save/SaveMapping.h"
#include "game/Components/Session/Save/SaveUserData.h"
#include "game/Model/Models/UserModel.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace Orvelle::Model::Models;
using Orvelle::Engine::AnalyticsProperties;

namespace
{

// Keeps a copy of each event in the order of arrival, so tests can check both the content and the
// moment of a report. Revenue and user properties are dropped.
class RecordingAnalytics final : public Orvelle::Engine::IAnalytics
{
public:
    struct Event
    {
        std::string name;
        AnalyticsProperties properties;
    };
    std::vector<Event> events;

    void LogEvent(const std::string& name, const AnalyticsProperties& properties) override
    {
        events.push_back({name, properties});
    }
    void LogRevenue(const Orvelle::Engine::RevenueRecord&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
};

// The recorder is registered globally through a plain pointer to a member of the fixture, so
// TearDown has to clear it before the fixture is destroyed.
class UserModelTest : public ::testing::Test
{
protected:
    void SetUp() override { Orvelle::Engine::Services::SetAnalytics(&analytics); }
    void TearDown() override { Orvelle::Engine::Services::SetAnalytics(nullptr); }

    // Builds the complete property set expected of a diamond event. The sets are compared as a
    // whole, so an extra property would also fail.
    static AnalyticsProperties Props(const std::string& type, int64_t count)
    {
        return {{"type", type}, {"count", count}};
    }

    RecordingAnalytics analytics;
    UserModel user;
};

} // namespace

// Diamonds given for "donate" raise the balance without an event; other income is reported. The
// place may be an enum value or a plain string, and both reach the event as text. The balance
// counts all three: 5 + 5 + 1 = 11, with two events.
TEST_F(UserModelTest, IncomeIsReportedExceptPurchases)
{
    user.IncrementDiamonds(5, HardIncomePlace::donate);
    EXPECT_EQ(user.Diamonds.Value(), 5);
    EXPECT_TRUE(analytics.events.empty());

    user.IncrementDiamonds(5, HardIncomePlace::task_award);
    user.IncrementDiamonds(1, "bank_page");
    EXPECT_EQ(user.Diamonds.Value(), 11);
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[0].name, "diamonds_get");
    EXPECT_EQ(analytics.events[0].properties, Props("task_award", 5));
    EXPECT_EQ(analytics.events[1].properties, Props("bank_page", 1));
}

// The order matters to anything that reacts to the balance: by the time a subscriber hears of the
// change, the event has already been logged.
TEST_F(UserModelTest, SpendingIsReportedBeforeTheBalanceChanges)
{
    user.Diamonds.SetValue(10);
    size_t eventsSeenBySubscriber = 0;
    // Notes how many events exist at the moment of the notification. A 1 means the event came
    // first; a 0 would mean the balance changed first.
    auto h = user.Diamonds.Subscribe([&](int, int) { eventsSeenBySubscriber = analytics.events.size(); });
    user.DecrementDiamonds(3, HardOutcomePlace::boost_x3);
    EXPECT_EQ(user.Diamonds.Value(), 7);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "diamonds_spent");
    EXPECT_EQ(analytics.events[0].properties, Props("boost_x3", 3));
    EXPECT_EQ(eventsSeenBySubscriber, 1u);

    user.DecrementDiamonds(8, "boost_x2"); // no floor: purchases check first
    EXPECT_EQ(user.Diamonds.Value(), -1);
    // The balance is 7 - 8 = -1, so even a price of 0 is out of reach.
    EXPECT_FALSE(user.CheckEnoughtDiamonds(0));
}

// These names are what analytics receives, so renaming an enumerator must not change its text
// without notice. The names boost_x3 and task_award are covered by the event tests above.
TEST_F(UserModelTest, EveryPlaceTravelsUnderItsName)
{
    const std::vector<std::pair<HardOutcomePlace, std::string>> outcomes = {
        {HardOutcomePlace::buy_farm, "buy_farm"},  {HardOutcomePlace::storage, "storage"},
        {HardOutcomePlace::cooldown, "cooldown"},  {HardOutcomePlace::boost_x2, "boost_x2"},
        {HardOutcomePlace::boost_x4, "boost_x4"},  {HardOutcomePlace::diamond_collector, "diamond_collector"},
        {HardOutcomePlace::convertor, "convertor"}};
    for (const auto& [place, name] : outcomes)
        EXPECT_EQ(PlaceName(place), name);
    const std::vector<std::pair<HardIncomePlace, std::string>> incomes = {
        {HardIncomePlace::diamond_animal, "diamond_animal"},
        {HardIncomePlace::chapter_award, "chapter_award"},
        {HardIncomePlace::daily_award_day, "daily_award_day"},
        {HardIncomePlace::daily_award, "daily_award"},
        {HardIncomePlace::bank_page, "bank_page"},
        {HardIncomePlace::take_ad_diamond, "take_ad_diamond"}};
    for (const auto& [place, name] : incomes)
        EXPECT_EQ(PlaceName(place), name);
}

// Having exactly the price is enough: with 10 diamonds a price of 10 passes and 11 does not. The
// timer stops at zero: 4 seconds less 10 gives 0, not -6.
TEST_F(UserModelTest, ChecksTimerAndSaturation)
{
    user.Diamonds.SetValue(10);
    EXPECT_TRUE(user.CheckEnoughtDiamonds(10));
    EXPECT_FALSE(user.CheckEnoughtDiamonds(11));

    user.TakeFreeDiamondTime.SetValue(4);
    user.DecrementFreeDiamondTime(10);
    EXPECT_EQ(user.TakeFreeDiamondTime.Value(), 0);
    user.TakeFreeDiamondTime.SetValue(-5); // a stored timer below zero and the longest offline time
    // The plain difference, -5 - 2147483647, is 4 below the smallest int. The method has to reach
    // 0 without that overflow.
    user.DecrementFreeDiamondTime(INT_MAX);
    EXPECT_EQ(user.TakeFreeDiamondTime.Value(), 0);

    // The balance is already 10, so the sum would pass the int limit; it stays at INT_MAX and does
    // not wrap to a negative number.
    user.IncrementDiamonds(INT_MAX, HardIncomePlace::donate);
    EXPECT_EQ(user.Diamonds.Value(), INT_MAX);
    EXPECT_EQ(user.Daily, 0);
    EXPECT_FALSE(user.TakenFreeDiamonds.Value());
}

// The fields get values unlike their defaults, so one that the mapping forgets shows up at once.
// CurrentDay is restored as 12 while Daily stays 0, because the day of the award cycle is not
// taken from the save.
TEST_F(UserModelTest, LoadingASavedPlayerLeavesTheAwardDayToTheServer)
{
    Orvelle::Components::Session::SaveUserData data;
    data.Id = "player";
    data.Hash = "hash";
    data.Counter = 7;
    data.Diamonds = 42;
    data.TakeFreeDiamondTime = 300;
    data.TakenFreeDiamonds = true;
    data.CurrentDay = 12;
    data.Tutorials.Cave = true;
    data.Build = "b";
    data.Test = "t";
    data.Newbie = true;
    const auto loadedUser = Orvelle::Components::Session::ToModel(data);
    UserModel& loaded = *loadedUser;
    EXPECT_EQ(loaded.Id, "player");
    EXPECT_EQ(loaded.Hash, "hash");
    EXPECT_EQ(loaded.Counter, 7);
    EXPECT_EQ(loaded.Diamonds.Value(), 42);
    EXPECT_EQ(loaded.TakeFreeDiamondTime.Value(), 300);
    EXPECT_TRUE(loaded.TakenFreeDiamonds.Value());
    EXPECT_EQ(loaded.CurrentDay, 12);
    EXPECT_TRUE(loaded.Tutorials.Cave);
    // Only the cave flag was set, so a true here would mean that the tutorial flags are mixed up.
    EXPECT_FALSE(loaded.Tutorials.Balance);
    EXPECT_EQ(loaded.Build, "b");
    EXPECT_EQ(loaded.Test, "t");
    EXPECT_TRUE(loaded.Newbie);
    EXPECT_EQ(loaded.Daily, 0);
    EXPECT_TRUE(analytics.events.empty()); // loading is not income
}
