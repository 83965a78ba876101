/*
 * Draws integers and floats from one shared generator, so the same seed and order of calls repeat
 * the same numbers.
 */
#include "engine/system/Random.h"

namespace Orvelle::Engine
{

std::mt19937_64& Random::Engine()
{
    // The fixed seed makes a run repeatable even when Seed is not called.
    static std::mt19937_64 engine(20261223u);
    return engine;
}

void Random::Seed(uint64_t seed)
{
    Engine().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // The distribution includes both ends, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Engine());
}

float Random::Range(float minInclusive, float maxInclusive)
{
    if (maxInclusive <= minInclusive)
        return minInclusive;
    // 24 random bits give every float step of [0, 1] an equal chance, ends included.
    float t = static_cast<float>(Engine()() >> 40) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::Value()
{
    return Range(0.0f, 1.0f);
}

} // namespace Orvelle::Engine
