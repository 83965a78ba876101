// Game-wide numbers: autosave period, shop breed offset, slow-down percentages, cave period, animal price.
// Fields no rule reads are kept so the data set round-trips.
#pragma once

#include <cstdint>

namespace Orvelle::Model::Definitions::Settings
{

struct GeneralSettings
{
    int AutosaveSpeed = 0; // seconds between automatic saves
    int MaxMergingTime = 0;
    int HerdBoostSpeedAnimal = 0;
    int HerdBoostTime = 0;
    int HerdBoostDelay = 0;
    int HerdBoostPrice = 0;
    int BuyBetterBreedAnimal = 0; // breeds below the fair level that the best buyable breed lies
    int FeedBoostPrice = 0;
    int SheepBadPercent = 0; // percent of normal growth while the farm's balance is in alarm
    int ChickenBadPercent = 0;
    int CowBadPercent = 0;
    int DiamondAnimalTime = 0; // seconds the cave waits between diamond animals
    uint64_t AnimalPrice = 0;  // price of a breed-1 animal; breed n costs AnimalPrice * 2^(n-1)
    int DoubleCollectorPrice = 0;
    int CollectorPrice4 = 0;
    int CollectorPrice12 = 0;
    int UnlockCollector4 = 0;
    int UnlockCollector12 = 0;
};

} // namespace Orvelle::Model::Definitions::Settings
