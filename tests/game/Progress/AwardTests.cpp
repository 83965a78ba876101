// What the daily and chapter awards give.
#include "game/UI/Windows/Progress/ProgressAwards.h"

#include <gtest/gtest.h>

namespace Orvelle::Tests
{
namespace
{

using UI::Windows::Progress::ProgressAward;
using UI::Windows::Progress::ProgressAwards;
using Kind = ProgressAward::Kind;
using Model::FarmType;

// Money awards grow with the exchange: at 50, day 1 gives 20 × 50 = 1000 and day 6 gives 10 × 50 =
// 500. On day 5 the last number is the fair plus one, held at 12: a fair of 3 gives 4, 11 gives
// 12, and 14 still gives 12. Days outside 1 to 7 give the empty award.
TEST(ProgressAwards, EachDayOfTheCycleGivesItsAward)
{
    struct Case
    {
        int daily, fair, exchange;
        ProgressAward award;
    };
    const Case cases[] = {
        {1, 3, 50, {Kind::Money, 1000, 0}},
        {2, 3, 50, {Kind::Animals, 3, 0}},
        {3, 3, 50, {Kind::CollectorTime, 3600, 0}},
        {4, 3, 50, {Kind::Diamonds, 10, 0}},
        {5, 3, 50, {Kind::Animals, 5, 4}},
        {5, 11, 50, {Kind::Animals, 5, 12}},
        {5, 14, 50, {Kind::Animals, 5, 12}},
        {6, 3, 50, {Kind::Money, 500, 0}},
        {7, 3, 50, {Kind::Animals, 10, 0}},
        {0, 3, 50, {}},
        {8, 3, 50, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.daily);
        EXPECT_EQ(ProgressAwards::Daily(c.daily, c.fair, c.exchange), c.award);
    }
}

// Chapter 10 depends on the farm: the sheep farm opens the chicken farm and the chicken farm gives
// 5 animals. Chapter 20 gives 10 animals on both farms tried, and the ordinary chapters 4 and 11
// give 3 diamonds.
TEST(ProgressAwards, TheNewChapterDecidesTheChapterAward)
{
    struct Case
    {
        FarmType farm;
        int part;
        ProgressAward award;
    };
    const Case cases[] = {
        {FarmType::Sheep, 10, {Kind::ChickenFarm, 0, 0}}, {FarmType::Chicken, 10, {Kind::Animals, 5, 0}},
        {FarmType::Cow, 20, {Kind::Animals, 10, 0}},      {FarmType::Sheep, 20, {Kind::Animals, 10, 0}},
        {FarmType::Sheep, 4, {Kind::Diamonds, 3, 0}},     {FarmType::Cow, 11, {Kind::Diamonds, 3, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.part);
        EXPECT_EQ(ProgressAwards::Chapter(c.farm, c.part), c.award);
    }
}

} // namespace
} // namespace Orvelle::Tests
