// Every purchase of the bars and the shop as one model operation: what it takes and gives with exactly the
// price, one coin or diamond short, and what it refuses (a breed beyond the fair, a full farm, a boost not
// yet sold, an owned farm). A refused purchase must leave every value as it was.
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Models/FarmModel.h"
#include "game/Model/Models/FarmPurchases.h"
#include "game/Model/Models/UserModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{

using namespace Orvelle;
using Model::Definitions::DefsFacade;
using Model::Models::FarmModel;
using Model::Models::FarmPurchases;
using PurchaseResult = Model::Models::FarmPurchases::Result;
using PurchaseStatus = Model::Models::FarmPurchases::Status;
using Model::Models::UserModel;

// Breed 1 costs 100; the shop sells two breeds below the fair; six sheep breeds; chapter rates 100, 200, 400.
constexpr const char* Definitions = R"({
  "GeneralSettings": {"BuyBetterBreedAnimal": 2, "AnimalPrice": 100},
  "PartsSettings": {"SheepFarm": [{"Exchange": 100}, {"Exchange": 200}, {"Exchange": 400}],
                    "ChickenFarm": [], "CowFarm": [{"Exchange": 1000}]},
  "AnimalsSettings": {"SheepFarm": [{}, {}, {}, {}, {}, {}, {}], "ChickenFarm": [], "CowFarm": [{}, {}]}
})";

// Gives each test a sheep farm in chapter 2 with a fair of 1 and a new user, priced by the small
// definitions above instead of the game's own data.
class HudPurchases : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The definitions are shared through one global instance, so they must be installed before
        // a purchase looks up a price, and TearDown removes them again for other tests.
        DefsFacade::SetInstance(DefsFacade::LoadFromText(Definitions, "hud-purchases"));
        farm.Type = Model::FarmType::Sheep;
        // Chapters count from 1, so part 2 uses the second exchange rate, 200: ten diamonds give
        // 2000 coins.
        farm.Part.SetValue(2);
        farm.Fair.SetValue(1);
    }
    void TearDown() override { DefsFacade::SetInstance(nullptr); }

    FarmModel farm;
    UserModel user;
};

// One row of the table: how to prepare the models, which purchase to make, and the status and
// balances expected afterwards.
struct Case
{
    const char* name;
    // Runs on top of the common start of chapter 2 and fair 1, so a row sets only what differs
    // from it.
    std::function<void(FarmModel&, UserModel&)> given;
    std::function<PurchaseResult(FarmPurchases&, FarmModel&, UserModel&)> buy;
    PurchaseStatus status;
    uint64_t money; // the farm's money afterwards
    int diamonds;   // the player's diamonds afterwards
};

// Runs each row against its own models and checks both balances whatever the status, so a refusal
// that still took the price would fail.
TEST_F(HudPurchases, EachPurchaseTakesExactlyItsPriceAndOneShortChangesNothing)
{
    // These helpers return functions that capture their arguments by value, so the rows stay valid
    // after the helper call has ended.
    auto money = [](uint64_t m) { return [m](FarmModel& f, UserModel&) { f.Money.SetValue(m); }; };
    auto diamonds = [](int d) { return [d](FarmModel&, UserModel& u) { u.Diamonds.SetValue(d); }; };
    auto animal = [](int breed)
    { return [breed](FarmPurchases& p, FarmModel&, UserModel&) { return p.BuyAnimal(breed); }; };
    auto exchange = [](int count)
    { return [count](FarmPurchases& p, FarmModel&, UserModel&) { return p.ExchangeDiamonds(count); }; };
    // The last argument is the chapter from which the boost is sold. On a farm in chapter 2 a
    // value of 1 passes, while 3 is refused as locked even with enough diamonds.
    auto boost = [](int multiply, int price, int open)
    { return [=](FarmPurchases& p, FarmModel&, UserModel&) { return p.BuyBoost(multiply, price, open); }; };
    const Case cases[] = {
        {"breed 1 with exactly its price", money(100), animal(1), PurchaseStatus::Bought, 0, 0},
        {"breed 1 one coin short", money(99), animal(1), PurchaseStatus::NotEnoughMoney, 99, 0},
        {"breed 3 costs four breed-1 animals",
         [](FarmModel& f, UserModel&)
         {
             // Each breed costs twice the one before, so breed 3 costs 100 * 2 * 2 = 400. A fair
             // of 5 sells up to breed 5 - 2 = 3.
             f.Money.SetValue(400);
             f.Fair.SetValue(5);
         },
         animal(3), PurchaseStatus::Bought, 0, 0},
        {"breed 4 is beyond a fair of 5",
         [](FarmModel& f, UserModel&)
         {
             // Breed 4 would cost 800, so 10000 is plenty and the refusal can only come from the
             // fair.
             f.Money.SetValue(10000);
             f.Fair.SetValue(5);
         },
         animal(4), PurchaseStatus::Locked, 10000, 0},
        {"a breed the farm has no settings for", money(1u << 30), animal(9), PurchaseStatus::Unavailable,
         1u << 30, 0},
        {"a full farm takes no money",
         [](FarmModel& f, UserModel&)
         {
             // The money covers one animal exactly, so the full farm is the only reason left to
             // refuse.
             f.Money.SetValue(100);
             for (int i = 0; i < FarmModel::MaxAnimals; ++i)
                 f.AddAnimal(std::make_shared<Model::Data::AnimalData>("a" + std::to_string(i), 1, 0, 0));
         },
         animal(1), PurchaseStatus::MaxAnimals, 100, 0},
        {"10 diamonds at the chapter-2 rate", diamonds(10), exchange(10), PurchaseStatus::Bought, 2000, 0},
        {"10 diamonds with 9", diamonds(9), exchange(10), PurchaseStatus::NotEnoughDiamonds, 0, 9},
        {"a chapter without a rate",
         [](FarmModel& f, UserModel& u)
         {
             // The sheep farm has rates for three chapters, so chapter 7 has none, and the 50
             // diamonds must be kept.
             f.Part.SetValue(7);
             u.Diamonds.SetValue(50);
         },
         exchange(10), PurchaseStatus::Unavailable, 0, 50},
        {"boost x3 for exactly its price", diamonds(25), boost(3, 25, 1), PurchaseStatus::Bought, 0, 0},
        {"boost x3 one diamond short", diamonds(24), boost(3, 25, 1), PurchaseStatus::NotEnoughDiamonds, 0,
         24},
        {"boost x3 before its chapter", diamonds(100), boost(3, 25, 3), PurchaseStatus::Locked, 0, 100},
        {"boost x2 while x3 is in force",
         [](FarmModel& f, UserModel& u)
         {
             // The diamonds would cover the price of 10; the purchase is refused because x2 is
             // weaker than the x3 already in force.
             u.Diamonds.SetValue(100);
             f.FeedBoostMultiply.SetValue(3);
         },
         boost(2, 10, 1), PurchaseStatus::Unavailable, 0, 100},
        {"five collector minutes for exactly 5", diamonds(5),
         [](FarmPurchases& p, FarmModel&, UserModel&) { return p.BuyCollectorMinutes(); },
         PurchaseStatus::Bought, 0, 0},
        {"five collector minutes with 4", diamonds(4),
         [](FarmPurchases& p, FarmModel&, UserModel&) { return p.BuyCollectorMinutes(); },
         PurchaseStatus::NotEnoughDiamonds, 0, 4},
    };
    for (const Case& c : cases)
    {
        // Adds the row's name to any failure message, since all rows share the same checks.
        SCOPED_TRACE(c.name);
        // Each row gets new models, so money, animals or a boost from one row cannot reach the
        // next. The fixture's own farm and user are not used here.
        FarmModel f;
        f.Type = Model::FarmType::Sheep;
        f.Part.SetValue(2);
        f.Fair.SetValue(1);
        UserModel u;
        c.given(f, u);
        FarmPurchases purchases(f, u);
        const PurchaseResult result = c.buy(purchases, f, u);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(f.Money.Value(), c.money);
        EXPECT_EQ(u.Diamonds.Value(), c.diamonds);
    }
}

// The second call must check the balance left by the first: 150 - 100 = 50, which no longer covers
// 100.
TEST_F(HudPurchases, ADoubleTapWithMoneyForOneAnimalBuysOne)
{
    farm.Money.SetValue(150);
    FarmPurchases purchases(farm, user);
    EXPECT_TRUE(purchases.BuyAnimal(1).Bought());
    EXPECT_EQ(purchases.BuyAnimal(1).status, PurchaseStatus::NotEnoughMoney);
    EXPECT_EQ(farm.Money.Value(), 50u);
}

// The offer is two below the fair but never under breed 1: a fair of 1 still offers 1, 4 offers 2
// and 8 offers 6.
TEST_F(HudPurchases, TheOfferedBreedFollowsTheFairAndDoublesInPrice)
{
    FarmPurchases purchases(farm, user);
    const std::pair<int, int> offers[] = {{1, 1}, {3, 1}, {4, 2}, {5, 3}, {8, 6}};
    for (auto [fair, breed] : offers)
    {
        // The same FarmPurchases object is used throughout, so it has to read the fair on each
        // call and not keep the value from its creation.
        farm.Fair.SetValue(fair);
        EXPECT_EQ(purchases.OfferedBreed(), breed) << "fair " << fair;
    }
    EXPECT_EQ(FarmPurchases::AnimalPrice(1), 100u);
    EXPECT_EQ(FarmPurchases::AnimalPrice(3), 400u);
}

// The result's startCollector flag tells whether the collector should be started: true when a
// boost is bought while it is idle, false when it still has time left.
TEST_F(HudPurchases, ABoostBoughtWhileTheCollectorIsIdleStartsIt)
{
    user.Diamonds.SetValue(100);
    FarmPurchases purchases(farm, user);
    const auto idle = purchases.BuyBoost(2, 10, 1);
    EXPECT_TRUE(idle.startCollector);
    EXPECT_EQ(farm.FeedBoostMultiply.Value(), 2);
    // Setting the time by hand makes the collector count as running for the second purchase.
    farm.Collector.SetValue(300);
    // A stronger boost may replace the x2 in force, and a price of 0 is accepted. The diamonds end
    // at 100 - 10 - 0 = 90.
    const auto running = purchases.BuyBoost(4, 0, 1);
    EXPECT_TRUE(running.Bought()) << "a free boost";
    EXPECT_FALSE(running.startCollector);
    EXPECT_EQ(farm.FeedBoostMultiply.Value(), 4);
    EXPECT_EQ(user.Diamonds.Value(), 90);
}

// Part doubles as the sign of ownership: 0 means the farm is not owned, and buying it sets 1, its
// first chapter.
TEST_F(HudPurchases, TheCowFarmIsBoughtOnceForItsDiamonds)
{
    FarmModel cow;
    cow.Type = Model::FarmType::Cow;
    // One diamond short must leave the farm unowned, which the check of Part below confirms.
    user.Diamonds.SetValue(FarmPurchases::CowFarmPrice - 1);
    EXPECT_EQ(FarmPurchases::BuyCowFarm(cow, user).status, PurchaseStatus::NotEnoughDiamonds);
    EXPECT_EQ(cow.Part.Value(), 0);
    user.Diamonds.SetValue(FarmPurchases::CowFarmPrice);
    EXPECT_TRUE(FarmPurchases::BuyCowFarm(cow, user).Bought());
    EXPECT_EQ(cow.Part.Value(), 1);
    EXPECT_EQ(user.Diamonds.Value(), 0);
    // The balance is filled again so that a second charge for the owned farm would show as missing
    // diamonds.
    user.Diamonds.SetValue(5000);
    EXPECT_EQ(FarmPurchases::BuyCowFarm(cow, user).status, PurchaseStatus::Unavailable);
    EXPECT_EQ(user.Diamonds.Value(), 5000);
}

} // namespace
