// The bot's reading of the board and of prices (every task title it plans for, as the game writes it, and the
// short amounts on buttons) and its table of chapters.
#include "tools/bot/BoardGoal.h"
#include "tools/bot/ChapterTable.h"

#include <gtest/gtest.h>

using namespace Orvelle::Tools::Bot;

TEST(BoardGoal, ReadsEveryTaskTitle)
{
    // A level or count that the title does not give is expected as 0.
    struct Case
    {
        const char* title;
        GoalKind kind;
        int level, count;
    };
    // A number in brackets is the count and the one before it the level: "Merge sheep into breed 4
    // (2)" gives level 4, count 2. Sums of coins are treated by kind: selling or storing milk
    // worth 1200 coins leaves the count at 0, while saving up or exchanging puts the sum there.
    // "All 12 breeds" is a count too, not a level.
    const Case cases[] = {
        {"Buy a forest plot", GoalKind::Forest, 0, 0},
        {"Sow a pasture on bought land", GoalKind::Pasture, 0, 0},
        {"Dig a pond on bought land", GoalKind::Pond, 0, 0},
        {"Build a repository on bought land", GoalKind::Repository, 0, 0},
        {"Raise the fair to level 4", GoalKind::Fair, 4, 0},
        {"Upgrade the shearers' house to level 12", GoalKind::Collector, 12, 0},
        {"Upgrade the milkmaids' house to level 3", GoalKind::Collector, 3, 0},
        {"Merge sheep into breed 4 (2)", GoalKind::Merge, 4, 2},
        {"Merge hens into breed 10 (1)", GoalKind::Merge, 10, 1},
        {"Improve plots to level 5 (2)", GoalKind::Plots, 5, 2},
        {"Sell wool from the repository (55)", GoalKind::Sell, 0, 55},
        {"Sell milk worth 1200 coins", GoalKind::Sell, 0, 0},
        {"Store milk worth 90000 coins", GoalKind::Sell, 0, 0},
        {"Save up 140000 coins", GoalKind::Save, 0, 140000},
        {"Get a diamond animal from the cave", GoalKind::Cave, 0, 0},
        {"Collect diamonds from diamond animals (3)", GoalKind::Cave, 0, 3},
        {"Spend 22 diamonds", GoalKind::Spend, 0, 22},
        {"Take a feed boost", GoalKind::Boost, 0, 0},
        {"Exchange diamonds for 13000 coins", GoalKind::Exchange, 0, 13000},
        {"Buy breed 5 sheep (3)", GoalKind::BuyBreed, 5, 3},
        {"Buy breed 1 hens (3)", GoalKind::BuyBreed, 1, 3},
        {"Shear sheep by hand (42)", GoalKind::HandCollect, 0, 42},
        {"Keep sheep of all 12 breeds on the farm", GoalKind::AllBreeds, 0, 12},
        {"Keep cows of all 12 breeds on the farm", GoalKind::AllBreeds, 0, 12},
        {"", GoalKind::None, 0, 0},
    };
    for (const auto& c : cases)
    {
        const BoardGoal goal = BoardGoal::Read(c.title);
        // The kind is compared first, and its name is printed on failure because the enum value
        // alone would say little.
        EXPECT_EQ(goal.kind, c.kind) << c.title << " read as " << BoardGoal::Name(goal.kind);
        EXPECT_EQ(goal.level, c.level) << c.title;
        EXPECT_EQ(goal.count, c.count) << c.title;
    }
}

TEST(BoardGoal, ReadsShortAmounts)
{
    // K, M and B multiply by a thousand, a million and a thousand million, and AA by 10 to the
    // 15th, so "2.5AA" is 2500000000000000 and needs 64 bits. Text that is no amount gives -1,
    // which cannot be mistaken for a price of zero.
    const std::pair<const char*, long long> cases[] = {
        {"50", 50},
        {"9999", 9999},
        {"13.0K", 13000},
        {"29.5K", 29500},
        {"1.2M", 1200000},
        {"4.0B", 4000000000LL},
        {"2.5AA", 2500000000000000LL},
        {"", -1},
        {"Take", -1},
    };
    for (const auto& [text, amount] : cases)
        EXPECT_EQ(ShortAmount(text), amount) << text;
}

TEST(ChapterTable, AFarmPlayedAgainGoesOnInItsChaptersRow)
{
    // Sheep chapter 10 for 100 s, the chicken farm's first chapter for 50 s, sheep again for 30 s, then sheep
    // chapter 11.
    ChapterTable table;
    // Current takes the farm, the chapter and the game time, and gives back the row itself, so
    // taps are added in place. The time since the previous call is credited to the row that was
    // current until then.
    table.Current("sheep", 10, 0).taps += 2;
    table.Current("sheep", 10, 100);
    table.Current("chicken", 1, 100).taps += 1;
    table.Current("chicken", 1, 150);
    // Back to the first row, not a new one: its taps become 2 + 3 = 5.
    table.Current("sheep", 10, 150).taps += 3;
    // The 30 s from 150 to 180 still belong to chapter 10, although this call already names
    // chapter 11. That makes 100 + 30 = 130 s for the first row.
    table.Current("sheep", 11, 180);
    table.Current("sheep", 11, 200);
    // Held by reference, so the effect of FinishFarm below shows up in the same rows.
    const auto& rows = table.Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].chapter, 10);
    EXPECT_DOUBLE_EQ(rows[0].gameSeconds, 130);
    EXPECT_EQ(rows[0].taps, 5);
    // A chapter is finished when its own farm moves on to the next one. Leaving the chicken farm
    // for the sheep does not finish the chicken's chapter.
    EXPECT_TRUE(rows[0].finished);
    EXPECT_EQ(rows[1].farm, "chicken");
    EXPECT_DOUBLE_EQ(rows[1].gameSeconds, 50);
    EXPECT_FALSE(rows[1].finished);
    EXPECT_DOUBLE_EQ(rows[2].gameSeconds, 20);
    EXPECT_FALSE(rows[2].finished);
    // The last chapter has no next one: the farm's end finishes it, and only that farm's rows.
    table.FinishFarm("sheep");
    EXPECT_TRUE(rows[2].finished);
    EXPECT_FALSE(rows[1].finished);
}
