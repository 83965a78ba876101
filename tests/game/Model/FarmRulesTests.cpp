// The field's rules on plain models: what a harvest pays and reports, when two animals merge and what a
// drop off the pasture means.
#include "game/Model/Data/AnimalData.h"
#include "game/Model/Models/FarmModel.h"
#include "game/Model/Models/FarmRules.h"
#include "game/Model/Models/UserModel.h"
#include "game/fixtures/GameFixtures.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Orvelle::Model;
using Orvelle::Model::Definitions::Tasks::TaskType;
using Orvelle::Model::Models::FarmRules;

// Each case uses a fresh farm, so the money on the farm equals the pay of that single harvest. The
// boost multiplies the pay of 10: a boost of 3 gives 30, while 0 and -2 give the same 10 as a
// boost of 1. An unset or negative boost therefore costs the player nothing.
TEST(FarmRules, HandHarvestPaysThePriceTimesTheBoostAndEmptiesTheGauge)
{
    Orvelle::Tests::DefsFixtureScope defs;
    struct Case
    {
        int boost;
        uint64_t money;
    } cases[] = {{1, 10}, {3, 30}, {0, 10}, {-2, 10}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.boost);
        Models::FarmModel farm;
        farm.FeedBoostMultiply.SetValue(c.boost);
        Data::AnimalData sheep("s", 1, Data::AnimalData::FullVolume, 0);
        const auto harvest = FarmRules::HarvestByHand(&farm, nullptr, sheep);
        EXPECT_EQ(harvest.money, c.money);
        EXPECT_EQ(farm.Money.Value(), c.money);
        EXPECT_EQ(harvest.diamonds, 0);
        EXPECT_FALSE(harvest.animalLeaves);
        // The whole list is compared, so a second report or a changed field fails the test as
        // surely as a missing report does.
        EXPECT_EQ(harvest.tasks, (std::vector<FarmRules::TaskReport>{{TaskType::HandCollect, 0, 1, -1}}));
        EXPECT_EQ(sheep.Volume.Value(), 0);
    }
    // Without a farm nothing is paid, and the task is still reported.
    Data::AnimalData sheep("s", 1, Data::AnimalData::FullVolume, 0);
    const auto harvest = FarmRules::HarvestByHand(nullptr, nullptr, sheep);
    EXPECT_EQ(harvest.money, 0u);
    EXPECT_EQ(harvest.tasks.size(), 1u);
}

// Animal, farm and user live outside the loop because the third harvest depends on the two before
// it: animalLeaves comes out false, false, true.
TEST(FarmRules, TheDiamondAnimalPaysADiamondAndLeavesAfterItsThird)
{
    Models::FarmModel farm;
    Models::UserModel user;
    Data::AnimalData diamond("d", 0, Data::AnimalData::FullVolume, 0);
    for (int harvest = 1; harvest <= 3; ++harvest)
    {
        SCOPED_TRACE(harvest);
        // A harvest empties the gauge, so it has to be refilled before the next round.
        diamond.Volume.SetValue(Data::AnimalData::FullVolume);
        const auto result = FarmRules::HarvestByHand(&farm, &user, diamond);
        EXPECT_EQ(result.diamonds, 1);
        EXPECT_EQ(user.Diamonds.Value(), harvest);
        EXPECT_EQ(result.animalLeaves, harvest == 3);
        EXPECT_EQ(result.tasks,
                  (std::vector<FarmRules::TaskReport>{{TaskType::CollectDiamondsFromAnimal, 0, 1, -1}}));
    }
    // The farm was passed to all three harvests and still got no money: this animal pays in
    // diamonds alone.
    EXPECT_EQ(farm.Money.Value(), 0u);
}

// The fair's level is itself allowed: with a fair of 2, two animals of breed 2 merge and two of
// breed 3 do not.
TEST(FarmRules, MergesTakeTheSameBreedUpToTheFairAndGiveTheNext)
{
    Models::FarmModel farm;
    farm.Fair.SetValue(2);
    EXPECT_TRUE(FarmRules::CanMerge(&farm, 2, 2));
    EXPECT_FALSE(FarmRules::CanMerge(&farm, 3, 3)) << "above the fair";
    EXPECT_FALSE(FarmRules::CanMerge(&farm, 1, 2)) << "different breeds";
    EXPECT_FALSE(FarmRules::CanMerge(nullptr, 1, 1)) << "no farm, no fair";
    // MergeOf gets no farm and so cannot check the fair; callers ask CanMerge first. The limit
    // applies to the merging breed and not to the result, so breed 3 comes out here although the
    // fair is 2.
    const auto merge = FarmRules::MergeOf(2);
    EXPECT_TRUE(merge.merges);
    EXPECT_EQ(merge.breed, 3);
    // The task names the breed that was made, 3, and not the breed 2 that went in.
    EXPECT_EQ(merge.tasks, (std::vector<FarmRules::TaskReport>{{TaskType::MergeAnimal, 3, 1, -1}}));
}

// An empty cell means a drop outside the field, and a closed cell is treated the same way. Both
// ask to expel once the tutorial value has reached 100, the value set on the farm here; a farm
// still at its starting value, or no farm at all, does not ask.
TEST(FarmRules, ADropOffTheFieldAsksToExpelOnlyOnceTheFirstTutorialIsDone)
{
    using Data::TerritoriesType;
    Models::FarmModel learning;
    Models::FarmModel done;
    done.Tutorial.SetValue(100);
    struct Case
    {
        const char* what;
        const Models::FarmModel* farm;
        std::optional<TerritoriesType> cell;
        bool expel;
    } cases[] = {
        {"off the field", &done, std::nullopt, true},
        {"closed cell", &done, TerritoriesType::Closed, true},
        {"pasture", &done, TerritoriesType::Grass, false},
        {"still in the tutorial", &learning, std::nullopt, false},
        {"no farm", nullptr, std::nullopt, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto drop = FarmRules::DropOn(c.farm, c.cell);
        EXPECT_EQ(drop.askToExpel, c.expel);
        // The merge attempt does not depend on the cell, the tutorial or even on having a farm, so
        // it is expected in all five cases.
        EXPECT_TRUE(drop.tryMerge);
    }
}
