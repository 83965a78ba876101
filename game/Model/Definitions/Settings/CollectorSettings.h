// The collector at one level: free time granted, items moved per second, price of reaching this level.
#pragma once

#include <cstdint>

namespace Orvelle::Model::Definitions::Settings
{

struct CollectorSettings
{
    int Time = 0;              // minutes granted by one free collector
    float Speed = 0.0f;        // items per second; the step delay is 1 / Speed
    uint64_t ImprovePrice = 0; // money price of raising the collector to this level
};

} // namespace Orvelle::Model::Definitions::Settings
