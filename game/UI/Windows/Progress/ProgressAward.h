// One award as a plain value: what kind of thing, how much of it, and for animals their breed.
#pragma once

#include <cstdint>

namespace Orvelle::UI::Windows::Progress
{

struct ProgressAward
{
    enum class Kind
    {
        Nothing,
        Money,         // count coins of the sheep farm
        Animals,       // count animals of breed on the displayed field
        CollectorTime, // count seconds on the sheep farm's collector
        Diamonds,      // count diamonds
        ChickenFarm,   // the chicken farm opens
    };
    Kind kind = Kind::Nothing;
    uint64_t count = 0;
    int breed = 0;

    bool operator==(const ProgressAward&) const = default;
};

} // namespace Orvelle::UI::Windows::Progress
