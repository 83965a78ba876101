// The kinds of a farm's grid cell. The number is the stored and transmitted value.
#pragma once

namespace Orvelle::Model::Data
{

enum class TerritoriesType : int
{
    Closed = 0,       // a forest, locked until its chapter, then bought
    NotPurchased = 1, // bought land waiting to be given a use
    Grass = 2,
    Water = 3,
    Merging = 4, // the pen whose level is the farm's fair
    Repository = 5,
    House = 6,   // the collectors' house
    Cave = 7,    // gives a diamond animal on a timer
    Factory = 8, // defined, with no behaviour of its own
};

constexpr bool IsValidTerritoriesType(int value)
{
    return value >= 0 && value <= 8;
}

} // namespace Orvelle::Model::Data
