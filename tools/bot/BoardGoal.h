// What the task board asks for, read from its title as a player reads it ("Raise the fair to level 4"), and
// the amounts on buttons as the game writes them ("1.5K"): the bot plans its next purchases from these.
#pragma once

#include <string>

namespace Orvelle::Tools::Bot
{

enum class GoalKind
{
    None,        // nothing the bot knows how to aim at: it plays on
    Forest,      // buy a forest plot
    Pasture,     // sow a pasture on bought land
    Pond,        // dig a pond on bought land
    Repository,  // build a repository on bought land
    Fair,        // raise the pen to a level
    Collector,   // upgrade the collectors' house to a level
    Merge,       // merge animals into a breed
    Plots,       // improve pastures and ponds to a level
    Sell,        // sell produce from the repository
    Save,        // save up money
    Cave,        // take the cave's diamond animal
    Spend,       // spend diamonds
    Boost,       // take a feed boost
    Exchange,    // exchange diamonds for money
    BuyBreed,    // buy animals of a breed
    HandCollect, // harvest by hand
    AllBreeds    // one animal of every breed on the farm
};

struct BoardGoal
{
    GoalKind kind = GoalKind::None;
    int level = 0; // the breed or level named, 0 when none
    int count = 0; // how many, 0 when the title names none

    static BoardGoal Read(const std::string& title);
    static const char* Name(GoalKind kind);
};

// A money or diamond amount as a button shows it: digits with an optional decimal part and suffix (K, M, B,
// T, AA, AB). -1 when the text holds no amount.
long long ShortAmount(const std::string& text);

} // namespace Orvelle::Tools::Bot
