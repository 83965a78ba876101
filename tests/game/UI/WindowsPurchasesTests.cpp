// What every purchase and sale of the field's windows costs and pays, on a small chapter table: scaled
// prices with ties to even, the tutorial's free set-up, the fair's and collectors' caps, countdown skips,
// repository sales, and the refusals (a second tap, a price the farm cannot pay, an empty repository).
#include "game/Model/Models/FarmModel.h"
#include "game/Model/Models/FieldPurchases.h"
#include "game/Model/Models/UserModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using namespace Orvelle::Model;
using Data::TerritoriesType;
using Data::TerritoryData;
using Definitions::Settings::FarmPartSettings;
using Definitions::Settings::TerritoryUnlockSettings;
using Definitions::Tasks::TaskType;
using Models::FieldPurchases;
using Models::LevelState;
using Models::Payment;
using Models::PurchaseOutcome;
using Models::TutorialStep;

// Three chapters: land prices 1015 / 1025 / 2000, repositories 5 / 7 / 9 diamonds, countdowns 3 / 400 / 800
// seconds, fair caps 1 / 3 / 5 with non-zero fair prices 100, 300, 900, collectors 0.5 / 0.75 / 1.0 per
// second for 10 / 15 / 20 minutes at 0 / 500 / 1500.
std::vector<FarmPartSettings> Chapters()
{
    // Index i describes chapter i + 1, but not every price is looked up by the current chapter:
    // improving a cell goes by the cell's own level, while buying, setting up and changing land go
    // by the chapter.
    std::vector<FarmPartSettings> parts(3);
    // Scaled for buying and setting up, 1015 and 1025 both come out at exact halves, so a
    // different rounding rule would change the expected prices.
    const uint64_t land[] = {1015, 1025, 2000};
    // The first countdown, 3, is less than 4, so a quarter of it is 0 in whole seconds; the second
    // gives an even 100. Both cases are tested.
    const int repository[] = {5, 7, 9}, cooldown[] = {3, 400, 800}, cap[] = {1, 3, 5},
              volume[] = {100, 200, 300};
    // The two rows are read differently. The fair's price stands at its current level, so 1 to 2
    // costs 100; the collectors' stands at the level being bought, so 1 to 2 costs 500 and the
    // first entry, 0, is never charged.
    const uint64_t fair[] = {100, 300, 900}, collector[] = {0, 500, 1500};
    const float speed[] = {0.5f, 0.75f, 1.0f};
    const int minutes[] = {10, 15, 20};
    for (int i = 0; i < 3; ++i)
    {
        parts[i].Territory.ImproveTerritoryPrice = land[i];
        parts[i].Territory.ImproveRepositoryPrice = repository[i];
        parts[i].Territory.Cooldown = cooldown[i];
        parts[i].Territory.MaxFairLevel = cap[i];
        parts[i].Territory.ImproveFairPrice = fair[i];
        parts[i].Territory.MaxRepositoryVolume = volume[i];
        parts[i].Collector.Speed = speed[i];
        parts[i].Collector.Time = minutes[i];
        parts[i].Collector.ImprovePrice = collector[i];
    }
    return parts;
}

class Purchases : public ::testing::Test
{
protected:
    std::vector<FarmPartSettings> parts = Chapters();
    // Each entry gives a cell's position, the chapter that unlocks it and a type. At chapter 2 the
    // forest at (0, 3) can be bought and the one at (1, 3) cannot; a position not listed here
    // counts as locked.
    std::vector<TerritoryUnlockSettings> unlocks = {{{0, 3}, 2, TerritoriesType::Grass},
                                                    {{1, 3}, 3, TerritoriesType::Water},
                                                    {{2, 3}, 1, TerritoriesType::Repository}};
    Models::FarmModel farm;
    Models::UserModel user;
    // Has to stay last: members are initialised in order and this one is built from the four
    // above. It works on this farm and user directly, so a test can change the chapter or the
    // balance at any time and the next call sees it. The 5 is the number of breeds.
    FieldPurchases purchases{farm, user, parts, unlocks, 5};

    void SetUp() override
    {
        farm.Type = FarmType::Sheep;
        // Past the first tutorial, so setting up land costs its normal price. The balances are
        // ample, so a refusal comes from a rule unless a test lowers them.
        farm.Tutorial.SetValue(100);
        farm.Part.SetValue(1);
        farm.Money.SetValue(100000);
        user.Diamonds.SetValue(50);
    }
    // The type is given twice, as what the cell is and as what it was bought as, so it starts out
    // finished with no countdown.
    static std::shared_ptr<TerritoryData> Cell(int x, int y, TerritoriesType type, int level = 1)
    {
        return std::make_shared<TerritoryData>(Data::TerritoryPosition{x, y}, type, level, 0, 0, 0, false,
                                               type);
    }
    // Bought land without a use: level 0, with both types NotPurchased. SetTerritory starts from
    // such a cell.
    static std::shared_ptr<TerritoryData> Land(int x, int y)
    {
        auto cell =
            std::make_shared<TerritoryData>(Data::TerritoryPosition{x, y}, TerritoriesType::NotPurchased, 0,
                                            0, 0, 0, true, TerritoriesType::NotPurchased);
        return cell;
    }
};

TEST_F(Purchases, ScaledPricesRoundHalfToEven)
{
    struct Case
    {
        uint64_t land;
        uint64_t buy, set;
    };
    // The expected values fit shares of 0.7 and 0.3. 1015 gives 710.5 and 304.5, which both go
    // down to the even number; 1025 gives 717.5 and 307.5, which both go up. A price of 1 gives
    // 0.7 and 0.3, so 1 and 0.
    for (const Case& c : {Case{1015, 710, 304}, Case{1025, 718, 308}, Case{0, 0, 0}, Case{1, 1, 0}})
    {
        EXPECT_EQ(FieldPurchases::Scaled(c.land, FieldPurchases::BuyFactor), c.buy) << c.land;
        EXPECT_EQ(FieldPurchases::Scaled(c.land, FieldPurchases::SetFactor), c.set) << c.land;
    }
}

TEST_F(Purchases, EveryPurchaseTakesItsPriceFromTheRightPlaceAndReportsItsTasks)
{
    // Chapter 2 sets the prices that go by chapter: 1025 scaled to 718 and 308, 7 diamonds for a
    // repository and a full 1025 for a change. The improvements from level 1 still cost the first
    // row's 1015 and 5 diamonds.
    farm.Part.SetValue(2);
    struct Case
    {
        const char* what;
        // Held as a function and called in the loop below, so the fair's and the collectors'
        // levels are set just before their own purchase and not while the table is built.
        std::function<Models::PurchaseResult()> buy;
        uint64_t money;
        int diamonds;
        std::vector<TaskType> tasks;
    };
    // The cells are kept outside the table because the functions refer to them and their final
    // state is checked after the loop.
    auto forest = Cell(0, 3, TerritoriesType::Closed);
    auto land = Land(1, 4);
    auto repositoryLand = Land(2, 4);
    auto pasture = Cell(0, 1, TerritoriesType::Grass, 1);
    auto repository = Cell(0, 2, TerritoriesType::Repository, 1);
    auto pond = Cell(1, 1, TerritoriesType::Water, 1);
    const std::vector<Case> cases = {
        {"forest at chapter 2",
         [&] { return purchases.BuyTerritory(*forest, Payment::Price); },
         718,
         0,
         {TaskType::BuyTerritory}},
        {"pasture on land",
         [&] { return purchases.SetTerritory(*land, TerritoriesType::Grass, Payment::Price); },
         308,
         0,
         {}},
        {"repository on land",
         [&] { return purchases.SetTerritory(*repositoryLand, TerritoriesType::Repository, Payment::Price); },
         0,
         7,
         {TaskType::SpendDiamonds}},
        {"pasture level 1 to 2",
         [&] { return purchases.ImproveTerritory(*pasture, 1, Payment::Price); },
         1015,
         0,
         {}},
        {"repository level 1 to 2",
         [&] { return purchases.ImproveTerritory(*repository, 1, Payment::Price); },
         0,
         5,
         {TaskType::SpendDiamonds}},
        {"pond into a pasture",
         [&] { return purchases.ChangeTerritory(*pond, TerritoriesType::Grass); },
         1025,
         0,
         {TaskType::BuyTerritory}},
        {"fair 1 to 2",
         [&]
         {
             farm.Fair.SetValue(1);
             return purchases.ImproveFair(1);
         },
         100,
         0,
         {TaskType::ImproveFair}},
        {"collector 1 to 2",
         [&]
         {
             farm.CollectorLevel.SetValue(1);
             return purchases.ImproveCollector(1);
         },
         500,
         0,
         {TaskType::ImproveCollector}},
    };
    for (const Case& c : cases)
    {
        // All cases share one farm, so the balances are read anew each time and differences are
        // compared. Both funds last to the end: the diamonds, for one, fall from 50 to 38.
        const uint64_t money = farm.Money.Value();
        const int diamonds = user.Diamonds.Value();
        const auto result = c.buy();
        ASSERT_TRUE(result.Done()) << c.what;
        EXPECT_EQ(money - farm.Money.Value(), c.money) << c.what;
        EXPECT_EQ(result.moneySpent, c.money) << c.what;
        EXPECT_EQ(diamonds - user.Diamonds.Value(), c.diamonds) << c.what;
        std::vector<TaskType> reported;
        for (const auto& task : result.tasks)
            reported.push_back(task.type);
        // Compares the whole list, so an extra or a missing task fails as well. Improving a
        // pasture with money must report nothing at all.
        EXPECT_EQ(reported, c.tasks) << c.what;
    }
    EXPECT_TRUE(forest->Bought());
    // The forest will turn into land without a use, not into a pasture or a pond, and its clearing
    // takes chapter 2's full 400 seconds.
    EXPECT_EQ(forest->BoughtType(), TerritoriesType::NotPurchased);
    EXPECT_EQ(forest->Cooldown.Value(), 400);
    EXPECT_EQ(land->BoughtType(), TerritoriesType::Grass);
    EXPECT_EQ(land->Cooldown.Value(), 100) << "a use takes a quarter of the chapter's countdown";
    EXPECT_EQ(pasture->Level.Value(), 2);
    // An improvement also fills the pasture up, whatever was left on it before.
    EXPECT_EQ(pasture->Volume.Value(), TerritoryData::FullVolume);
    // A change takes effect at once, without the countdown that setting up land has.
    EXPECT_EQ(pond->Type(), TerritoriesType::Grass);
    EXPECT_EQ(farm.Fair.Value(), 2);
    EXPECT_EQ(farm.CollectorLevel.Value(), 2);
}

TEST_F(Purchases, ARefusedPurchaseChangesNothing)
{
    farm.Part.SetValue(2);
    auto forest = Cell(0, 3, TerritoriesType::Closed);
    ASSERT_TRUE(purchases.BuyTerritory(*forest, Payment::Price).Done());
    const uint64_t money = farm.Money.Value();
    EXPECT_EQ(purchases.BuyTerritory(*forest, Payment::Price).outcome, PurchaseOutcome::Repeated)
        << "a second tap";
    auto later = Cell(1, 3, TerritoriesType::Closed);
    EXPECT_EQ(purchases.BuyTerritory(*later, Payment::Price).outcome, PurchaseOutcome::Locked)
        << "chapter 3's forest";
    // Absent from the unlock table, so no chapter opens it; it is refused in the same way as a
    // forest whose chapter is still to come.
    auto unlisted = Cell(2, 5, TerritoriesType::Closed);
    EXPECT_EQ(purchases.BuyTerritory(*unlisted, Payment::Price).outcome, PurchaseOutcome::Locked);
    EXPECT_EQ(farm.Money.Value(), money);

    auto pasture = Cell(0, 1, TerritoriesType::Grass, 1);
    // The second argument is the level the buyer saw. The cell must still be at that level, so
    // after this purchase the same call with 1 is refused as repeated, and with 2 it meets the
    // chapter's limit instead.
    ASSERT_TRUE(purchases.ImproveTerritory(*pasture, 1, Payment::Price).Done());
    EXPECT_EQ(purchases.ImproveTerritory(*pasture, 1, Payment::Price).outcome, PurchaseOutcome::Repeated)
        << "the window showed level 1: its second tap does not buy level 3";
    EXPECT_EQ(purchases.ImproveTerritory(*pasture, 2, Payment::Price).outcome, PurchaseOutcome::Locked)
        << "level 2 in chapter 2";

    // The money fell while the window was open: a price one above the balance is refused, an equal one
    // passes.
    auto other = Cell(2, 1, TerritoriesType::Water, 1);
    // One short of the 1015 that level 1 to 2 costs. The refusal must leave both the level and the
    // money alone, and at exactly 1015 the purchase goes through and leaves 0.
    farm.Money.SetValue(1014);
    EXPECT_EQ(purchases.ImproveTerritory(*other, 1, Payment::Price).outcome, PurchaseOutcome::NotEnoughMoney);
    EXPECT_EQ(other->Level.Value(), 1);
    EXPECT_EQ(farm.Money.Value(), 1014u);
    farm.Money.SetValue(1015);
    EXPECT_TRUE(purchases.ImproveTerritory(*other, 1, Payment::Price).Done());
    EXPECT_EQ(farm.Money.Value(), 0u);

    auto repository = Cell(0, 2, TerritoriesType::Repository, 1);
    // The repository's first improvement costs 5, so 4 is one too few. The money is 0 by now, but
    // this price is in diamonds, so that is the shortage reported.
    user.Diamonds.SetValue(4);
    EXPECT_EQ(purchases.ImproveTerritory(*repository, 1, Payment::Price).outcome,
              PurchaseOutcome::NotEnoughDiamonds);
    EXPECT_EQ(user.Diamonds.Value(), 4);
}

TEST_F(Purchases, AnAdvertisementBuysWithoutPaymentAndWithoutInterstitial)
{
    // With both balances at zero, a purchase that still asked for payment would be refused. The
    // pasture, the forest and the repository between them cover both kinds of price.
    farm.Money.SetValue(0);
    user.Diamonds.SetValue(0);
    auto pasture = Cell(0, 1, TerritoriesType::Grass, 1);
    farm.Part.SetValue(2);
    const auto improved = purchases.ImproveTerritory(*pasture, 1, Payment::Advertisement);
    EXPECT_TRUE(improved.Done());
    EXPECT_EQ(pasture->Level.Value(), 2);
    auto forest = Cell(0, 3, TerritoriesType::Closed);
    const auto bought = purchases.BuyTerritory(*forest, Payment::Advertisement);
    EXPECT_TRUE(bought.Done());
    EXPECT_TRUE(bought.interstitial.empty());
    EXPECT_TRUE(forest->Bought());
    auto land = Land(2, 4);
    EXPECT_TRUE(purchases.SetTerritory(*land, TerritoriesType::Repository, Payment::Advertisement).Done());
    EXPECT_EQ(farm.Money.Value(), 0u);
    EXPECT_EQ(user.Diamonds.Value(), 0);
}

TEST_F(Purchases, TheFirstTutorialSetsUpLandForNothingAndTellsItsStep)
{
    // Step 20 on the sheep farm makes both prices 0, so the set-up below succeeds with an empty
    // purse.
    farm.Tutorial.SetValue(20);
    EXPECT_TRUE(purchases.FreeSetUp());
    EXPECT_EQ(purchases.SetMoneyPrice(), 0u);
    EXPECT_EQ(purchases.SetDiamondPrice(), 0);
    farm.Money.SetValue(0);
    auto land = Land(0, 4);
    const auto result = purchases.SetTerritory(*land, TerritoriesType::Grass, Payment::Price);
    ASSERT_TRUE(result.Done());
    EXPECT_EQ(result.tutorial, TutorialStep::Step20);
    // Chapter 1's countdown of 3 makes a quarter of 0: the cell is completed at once.
    EXPECT_EQ(land->Cooldown.Value(), -1);
    EXPECT_EQ(land->BoughtType(), TerritoriesType::Grass);
    // The cell already has a use, so a second choice is refused even though it would be free.
    EXPECT_EQ(purchases.SetTerritory(*land, TerritoriesType::Water, Payment::Price).outcome,
              PurchaseOutcome::Repeated);

    farm.Tutorial.SetValue(30);
    auto pond = Land(1, 4);
    EXPECT_EQ(purchases.SetTerritory(*pond, TerritoriesType::Water, Payment::Price).tutorial,
              TutorialStep::CurrentStep);
    // The tutorial's value is still 30, so it is the farm's type alone that ends the free set-up.
    farm.Type = FarmType::Chicken;
    EXPECT_FALSE(purchases.FreeSetUp()) << "only the sheep farm's first tutorial is free";
}

TEST_F(Purchases, TheFairAndTheCollectorsStopAtTheirCaps)
{
    struct Case
    {
        int part, fair;
        LevelState state;
        uint64_t price;
        int unlock;
    };
    // Five breeds: the fair stops at 4 (it admits every breed that can still merge).
    for (const Case& c : {Case{1, 1, LevelState::Locked, 100, 2}, Case{2, 2, LevelState::Improvable, 300, 2},
                          Case{2, 3, LevelState::Locked, 900, 3}, Case{3, 4, LevelState::Max, 0, 1}})
    {
        farm.Part.SetValue(c.part);
        farm.Fair.SetValue(c.fair);
        EXPECT_EQ(purchases.FairState(), c.state) << c.fair;
        // At the maximum there is no next level, so the price and chapter in that row are fillers
        // and are not compared.
        if (c.state != LevelState::Max)
        {
            EXPECT_EQ(purchases.FairPrice(), c.price) << c.fair;
        }
        if (c.state == LevelState::Locked)
        {
            EXPECT_EQ(purchases.FairUnlockPart(), c.unlock) << c.fair;
        }
    }
    // The collectors' level may not pass the chapter: level 2 is locked in chapter 2 and can be
    // improved in chapter 3 for 1500. Level 3 is the last of the three rows, hence Max.
    farm.Part.SetValue(2);
    farm.CollectorLevel.SetValue(2);
    EXPECT_EQ(purchases.CollectorState(), LevelState::Locked);
    EXPECT_EQ(purchases.ImproveCollector(2).outcome, PurchaseOutcome::Locked);
    farm.Part.SetValue(3);
    EXPECT_EQ(purchases.CollectorState(), LevelState::Improvable);
    EXPECT_EQ(purchases.CollectorPrice(), 1500u);
    farm.CollectorLevel.SetValue(3);
    EXPECT_EQ(purchases.CollectorState(), LevelState::Max);
}

TEST_F(Purchases, ACountdownSkipCostsTwoDiamondsAMinute)
{
    struct Case
    {
        int seconds, price;
    };
    // Started minutes do not count: 3599 seconds are 59 minutes, so 118. Under a minute the price
    // is still 1, and 40000 seconds, which would come to 1332, stop at 1000.
    for (const Case& c : {Case{59, 1}, Case{60, 2}, Case{3599, 118}, Case{40000, 1000}})
        EXPECT_EQ(FieldPurchases::SkipPrice(c.seconds), c.price) << c.seconds;

    auto land = Land(0, 4);
    land->SetBoughtType(TerritoriesType::Grass);
    land->Cooldown.SetValue(3599);
    // One diamond short of 118. The refusal must leave the countdown as it was.
    user.Diamonds.SetValue(117);
    EXPECT_EQ(purchases.SkipCooldown(*land).outcome, PurchaseOutcome::NotEnoughDiamonds);
    EXPECT_EQ(land->Cooldown.Value(), 3599);
    user.Diamonds.SetValue(118);
    const auto result = purchases.SkipCooldown(*land);
    ASSERT_TRUE(result.Done());
    EXPECT_EQ(user.Diamonds.Value(), 0);
    // The countdown stops at 0 here, and a cell with none left refuses another skip, so a second
    // tap costs nothing.
    EXPECT_EQ(land->Cooldown.Value(), 0);
    ASSERT_EQ(result.tasks.size(), 1u);
    EXPECT_EQ(result.tasks[0].type, TaskType::SpendDiamonds);
    EXPECT_EQ(result.tasks[0].count, 118);
    EXPECT_EQ(purchases.SkipCooldown(*land).outcome, PurchaseOutcome::Repeated) << "nothing left to skip";

    // An advertisement takes off 300 seconds: 500 becomes 200 and goes on, while 200 stops at 0
    // instead of going below it and is reported through the flag as completed.
    for (auto [left, after, completed] : {std::tuple{500, 200, false}, std::tuple{200, 0, true}})
    {
        auto cell = Land(1, 4);
        cell->SetBoughtType(TerritoriesType::Water);
        cell->Cooldown.SetValue(left);
        bool done = false;
        EXPECT_TRUE(purchases.SkipMinutes(*cell, &done).Done());
        EXPECT_EQ(cell->Cooldown.Value(), after);
        EXPECT_EQ(done, completed);
    }
}

TEST_F(Purchases, ARepositorySellsAllOfItOnceAndChangingItPaysItOut)
{
    auto repository = Cell(0, 2, TerritoriesType::Repository, 1);
    repository->Volume.SetValue(40);
    repository->Money.SetValue(250);
    const uint64_t money = farm.Money.Value();
    // Three times the worth of 250 is paid, but the task counts the 40 units that were sold and is
    // not multiplied.
    const auto tripled = purchases.SellRepository(*repository, FieldPurchases::MultipliedSale);
    ASSERT_TRUE(tripled.Done());
    EXPECT_EQ(tripled.moneyEarned, 750u);
    EXPECT_EQ(farm.Money.Value(), money + 750);
    ASSERT_EQ(tripled.tasks.size(), 1u);
    EXPECT_EQ(tripled.tasks[0].type, TaskType::SellResource);
    EXPECT_EQ(tripled.tasks[0].count, 40);
    EXPECT_EQ(repository->Volume.Value(), 0);
    EXPECT_EQ(purchases.SellRepository(*repository).outcome, PurchaseOutcome::Empty)
        << "a second tap sells nothing";
    // Here there is volume but no worth, since the sale above took the money. What a repository is
    // worth decides whether it can be sold, not how full it is.
    repository->Volume.SetValue(3);
    EXPECT_EQ(purchases.SellRepository(*repository).outcome, PurchaseOutcome::Empty) << "stored but worth 0";

    repository->Money.SetValue(250);
    farm.Part.SetValue(1);
    const uint64_t before = farm.Money.Value();
    const auto changed = purchases.ChangeTerritory(*repository, TerritoriesType::Grass);
    ASSERT_TRUE(changed.Done());
    // In chapter 1 the change costs the full 1015, and the 250 still in the repository are paid
    // out: 100750 becomes 99985. The cell starts over as a level 1 pasture with nothing left in
    // store.
    EXPECT_EQ(farm.Money.Value(), before - 1015 + 250);
    EXPECT_EQ(repository->Type(), TerritoriesType::Grass);
    EXPECT_EQ(repository->Money.Value(), 0);
    EXPECT_EQ(repository->Level.Value(), 1);

    // The two cells differ only in their position: in row 1, column 2 may not become a repository
    // and column 1 may.
    EXPECT_FALSE(FieldPurchases::CanChange(*Cell(2, 1, TerritoriesType::Grass), TerritoriesType::Repository));
    EXPECT_TRUE(FieldPurchases::CanChange(*Cell(1, 1, TerritoriesType::Grass), TerritoriesType::Repository));
}

TEST_F(Purchases, TheMultipliedSaleIsOfferedFromFifteenPercentPastChapterFour)
{
    auto repository = Cell(0, 2, TerritoriesType::Repository, 1); // capacity 100
    // The repository needs some worth, or there would be nothing to multiply. Against the capacity
    // of 100 the line lies at 15 units, and 14 are not enough.
    repository->Money.SetValue(10);
    struct Case
    {
        int volume;
        bool ad;
        int sheepPart;
        bool offered;
    };
    // Each refusal differs from the accepted case in what matters: too little stored, no
    // advertisement, or chapter 4. The chapter is passed in as an argument, so the fixture's own
    // farm can stay in chapter 1.
    for (const Case& c : {Case{14, true, 5, false}, Case{15, true, 5, true}, Case{15, false, 5, false},
                          Case{50, true, 4, false}})
    {
        repository->Volume.SetValue(c.volume);
        EXPECT_EQ(purchases.OffersMultipliedSale(*repository, c.ad, c.sheepPart), c.offered) << c.volume;
    }
}

} // namespace
