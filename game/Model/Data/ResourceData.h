// One piece of produce lying on a territory. Every construction draws a new random id: ids only tell the
// pieces of one run apart and are regenerated at every load.
#pragma once

#include "game/Model/Data/Properties/BoolProperty.h"

#include <string>

namespace Orvelle::Model::Data
{

class ResourceData
{
public:
    static constexpr int IdLength = 24;

    explicit ResourceData(int type);
    ResourceData(float x, float y, int type);
    // Same position and breed as data, with a new id and a fresh Collected flag.
    explicit ResourceData(const ResourceData& data);
    ResourceData& operator=(const ResourceData&) = delete;

    std::string Id;
    float X = 0.0f;
    float Y = 0.0f;
    int Type = 0;                       // breed of the animal that produced it
    float Timer = 0;                    // seconds it has been lying
    Properties::BoolProperty Collected; // a collector has taken it
};

} // namespace Orvelle::Model::Data
