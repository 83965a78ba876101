// The checks a saved session must pass before it is stored, against the game definitions: no negative money
// or diamonds, farms of their own kind, chapters within the farm's, breeds and territory kinds that exist, no
// more animals or cells than a farm holds, a day count the server has granted. And the bound on how fast a
// player's diamonds may grow, which flags (never refuses) a save that outruns it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "server/SaveSummary.h"

namespace Orvelle::Server
{

class SaveRules
{
public:
    // A farm holds at most this many animals. The shop stops selling at 50, but chapter and daily awards and
    // the cave still bring animals past that, so the bound is far above what play reaches: it refuses only a
    // save no game could make.
    static constexpr std::size_t kMaxAnimals = 1000;
    // Far above what years of play earn, far below what would overflow at the next sale.
    static constexpr std::int64_t kMaxMoney = 1'000'000'000'000'000;
    // TerritoriesType runs from Closed (0) to Factory (8).
    static constexpr std::int64_t kHighestKind = 8;
    // Diamonds the newcomer reward of each day of the cycle pays (day 4: ten diamonds).
    static constexpr std::array<int, 7> kNewcomerDiamonds{0, 0, 0, 10, 0, 0, 0};

    // Reads chapters, breeds and cells per farm from the definitions file; a section the file lacks leaves
    // that check to the type's own bounds. False with *error when the file cannot be read.
    bool Load(const std::string& path, std::string* error);
    bool LoadText(const std::string& text, std::string* error);

    // Empty when the save may be stored, else what is wrong ("SheepFarm.Money is negative"). dayNumber is the
    // count of days the server has granted the player (1 on the first day).
    std::string Check(const SaveSummary& save, std::int64_t dayNumber) const;

    // How many diamonds a player may gain between two saves `seconds` apart, besides what the server
    // credited in between: a fixed allowance (a chapter's task and chapter awards) plus a rate per hour (the
    // cave's diamond animals, advertisements).
    std::int64_t DiamondAllowance(std::int64_t seconds) const;
    void SetDiamondBound(std::int64_t allowance, std::int64_t perHour)
    {
        _diamondAllowance = allowance;
        _diamondsPerHour = perHour;
    }

private:
    std::array<std::int64_t, 3> _chapters{-1, -1, -1}; // -1: not in the definitions
    std::array<std::int64_t, 3> _breeds{-1, -1, -1};
    std::array<std::int64_t, 3> _cells{-1, -1, -1};
    std::int64_t _diamondAllowance = 500;
    std::int64_t _diamondsPerHour = 300;
};

} // namespace Orvelle::Server
