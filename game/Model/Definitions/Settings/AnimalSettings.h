// One breed: the value of its produce and what it grows, eats and drinks per second.
#pragma once

namespace Orvelle::Model::Definitions::Settings
{

struct AnimalSettings
{
    int ResourcePrice = 0;  // money for one unit of produce
    int ResourceGrowth = 0; // produce volume (of 1000) per second
    int Eating = 0;         // pasture volume per second while on pasture
    int Drinking = 0;       // water volume per second while on water
};

} // namespace Orvelle::Model::Definitions::Settings
