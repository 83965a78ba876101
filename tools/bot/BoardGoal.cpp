/*
 * Turns game text into values the bot can plan with. A board title is lowercased and searched
 * against an ordered table of patterns, and the first hit gives the kind of goal plus any level
 * and count captured from the title. A separate reader turns button amounts such as "1.5K" into
 * whole numbers. Neither keeps state between calls apart from its constant tables, which are built
 * on first use.
 */
#include "tools/bot/BoardGoal.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <vector>

namespace Orvelle::Tools::Bot
{

namespace
{
// tolower is undefined for negative values, and char may be signed, so each byte goes through
// unsigned char first.
std::string Lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// An optional group that took no part in the match gives 0, the same value BoardGoal uses for
// "none named".
int Group(const std::smatch& m, size_t i)
{
    return i < m.size() && m[i].matched ? std::atoi(m[i].str().c_str()) : 0;
}
} // namespace

BoardGoal BoardGoal::Read(const std::string& title)
{
    struct Pattern
    {
        GoalKind kind;
        std::regex re;
        int level, count; // which groups hold the level and the count, 0 for none
    };
    // The patterns are lower case because Read lowercases the title first. In the "buy breed"
    // pattern the closing $ makes the lazy .*? stretch as far as the bracket: "buy breed 3 sheep
    // (2)" gives level 3 and count 2, while without the $ the count would stay uncaptured.
    static const std::vector<Pattern> patterns = {
        {GoalKind::Forest, std::regex("buy a forest"), 0, 0},
        {GoalKind::Pasture, std::regex("sow a pasture"), 0, 0},
        {GoalKind::Pond, std::regex("dig a pond"), 0, 0},
        {GoalKind::Repository, std::regex("build a repository"), 0, 0},
        {GoalKind::Fair, std::regex(R"(raise the fair to level (\d+))"), 1, 0},
        {GoalKind::Collector, std::regex(R"(upgrade the .*house to level (\d+))"), 1, 0},
        {GoalKind::Merge, std::regex(R"(merge .* into breed (\d+)(?: \((\d+)\))?)"), 1, 2},
        {GoalKind::Plots, std::regex(R"(improve plots to level (\d+)(?: \((\d+)\))?)"), 1, 2},
        {GoalKind::Sell, std::regex(R"(sell .*(?:from the repository|worth)(?: \((\d+)\))?)"), 0, 1},
        {GoalKind::Sell, std::regex(R"(store milk)"), 0, 0},
        {GoalKind::Save, std::regex(R"(save up (\d+))"), 0, 1},
        {GoalKind::Cave, std::regex("diamond animal from the cave"), 0, 0},
        {GoalKind::Cave, std::regex(R"(diamonds from diamond animals(?: \((\d+)\))?)"), 0, 1},
        {GoalKind::Spend, std::regex(R"(spend (\d+) diamonds)"), 0, 1},
        {GoalKind::Boost, std::regex("feed boost"), 0, 0},
        {GoalKind::Exchange, std::regex(R"(exchange diamonds for (\d+))"), 0, 1},
        {GoalKind::BuyBreed, std::regex(R"(buy breed (\d+) .*?(?:\((\d+)\))?$)"), 1, 2},
        {GoalKind::HandCollect, std::regex(R"((?:by hand)(?: \((\d+)\))?)"), 0, 1},
        {GoalKind::AllBreeds, std::regex(R"(all (\d+) breeds)"), 0, 1},
    };
    // The match results hold iterators into this string, so it must be a named variable that
    // outlives them.
    const std::string text = Lower(title);
    // Order decides when several patterns fit: "merge sheep into breed 4 (2) by hand" stops at
    // Merge with level 4 and count 2, and never gets to HandCollect.
    for (const auto& p : patterns)
    {
        std::smatch m;
        if (!std::regex_search(text, m, p.re))
            continue;
        BoardGoal goal;
        goal.kind = p.kind;
        goal.level = p.level ? Group(m, p.level) : 0;
        goal.count = p.count ? Group(m, p.count) : 0;
        return goal;
    }
    return {};
}

const char* BoardGoal::Name(GoalKind kind)
{
    switch (kind)
    {
    case GoalKind::None:
        return "none";
    case GoalKind::Forest:
        return "forest";
    case GoalKind::Pasture:
        return "pasture";
    case GoalKind::Pond:
        return "pond";
    case GoalKind::Repository:
        return "repository";
    case GoalKind::Fair:
        return "fair";
    case GoalKind::Collector:
        return "collector";
    case GoalKind::Merge:
        return "merge";
    case GoalKind::Plots:
        return "plots";
    case GoalKind::Sell:
        return "sell";
    case GoalKind::Save:
        return "save";
    case GoalKind::Cave:
        return "cave";
    case GoalKind::Spend:
        return "spend";
    case GoalKind::Boost:
        return "boost";
    case GoalKind::Exchange:
        return "exchange";
    case GoalKind::BuyBreed:
        return "buy breed";
    case GoalKind::HandCollect:
        return "hand collect";
    case GoalKind::AllBreeds:
        return "all breeds";
    }
    return "none";
}

// Reads the first amount found anywhere in the text. Suffixes match in upper case only, and a
// comma counts as a decimal point, so "1,5K" and "1.5K" both give 1500.
long long ShortAmount(const std::string& text)
{
    static const std::regex amount(R"((\d+)(?:[.,](\d+))?\s*(AA|AB|K|M|B|T)?)");
    std::smatch m;
    if (!std::regex_search(text, m, amount))
        return -1;
    double value = std::atof(m[1].str().c_str());
    // Putting "0." before the digits keeps their leading zeros: "1.05M" becomes 1 + 0.05, then
    // 1050000.
    if (m[2].matched)
        value += std::atof(("0." + m[2].str()).c_str());
    static const std::vector<std::pair<std::string, double>> suffixes = {
        {"K", 1e3}, {"M", 1e6}, {"B", 1e9}, {"T", 1e12}, {"AA", 1e15}, {"AB", 1e18}};
    if (m[3].matched)
        for (const auto& [suffix, scale] : suffixes)
            if (m[3].str() == suffix)
                value *= scale;
    // Decimal fractions are inexact in binary, so a product can land just under a whole number;
    // rounding avoids losing one there.
    return static_cast<long long>(std::llround(value));
}

} // namespace Orvelle::Tools::Bot
