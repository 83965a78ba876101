// One seeded source for everything random in the game, so tests and the bot are reproducible.
#pragma once

#include <cstdint>
#include <random>

namespace Orvelle::Engine
{

class Random
{
public:
    static void Seed(uint64_t seed);
    // Integers in [minInclusive, maxExclusive); answers minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Floats in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();
    static std::mt19937_64& Engine();
};

} // namespace Orvelle::Engine
