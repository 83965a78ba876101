// Territory figures of one level or chapter: prices, regrowth, repository capacity, plot cooldown, fair cap.
#pragma once

#include <cstdint>

namespace Orvelle::Model::Definitions::Settings
{

struct TerritorySettings
{
    int ImproveRepositoryPrice = 0;     // diamonds to build or improve a repository
    uint64_t ImproveFairPrice = 0;      // money to improve the fair at this chapter
    uint64_t ImproveTerritoryPrice = 0; // money to buy a plot, set or change a kind, improve pasture or water
    int Regeneration = 0;               // volume (of 1000) regained per second while below full
    int MaxRepositoryVolume = 0;        // units a repository of this level holds
    int Cooldown = 0;                   // seconds a plot purchase takes; setting a kind takes a quarter
    int MaxFairLevel = 0;               // highest fair level reachable at this chapter
};

} // namespace Orvelle::Model::Definitions::Settings
