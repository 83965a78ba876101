// What the server checks in a saved session, gathered by the same pass that reads the user's identity: the
// numbers a client could inflate (money, diamonds, chapters, days) and the kinds and counts of animals and
// territories. Only members that are present are checked; a missing one takes the game's default.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Orvelle::Server
{

struct SaveSummary
{
    // One number member: absent, an integer (huge when above the signed 64-bit range) or something else.
    struct Number
    {
        bool present = false;
        bool integer = false;
        bool huge = false;
        std::int64_t value = 0;
    };

    struct Farm
    {
        bool present = false;
        Number type;
        Number money;
        Number part;
        std::size_t animals = 0;
        bool animalsNotArray = false;
        bool breedNotInteger = false;
        std::int64_t lowestBreed = 0;
        std::int64_t highestBreed = 0;
        std::size_t territories = 0;
        bool territoriesNotArray = false;
        bool kindNotInteger = false;
        std::int64_t lowestKind = 0;
        std::int64_t highestKind = 0;
    };

    Number activeFarm;
    std::array<Farm, 3> farms; // sheep, chicken, cow: the order of FarmType
    Number diamonds;
    Number currentDay;
};

} // namespace Orvelle::Server
