// Produce one animal made while the game was away and that is not placed yet: a count of units, so that an
// absence of a year costs no more than one of an hour. Built afresh by every offline computation.
#pragma once

#include <cstdint>
#include <string>

namespace Orvelle::Components::Session
{

struct ResourceProgressData
{
    std::string Id; // the animal's id
    int Type = 0;   // its breed
    int64_t Count = 0;
};

} // namespace Orvelle::Components::Session
