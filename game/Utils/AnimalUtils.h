// Animal prices and the best breed the shop sells, from the general settings of the definitions.
#pragma once

#include <cstdint>

namespace Orvelle::Utils
{

class AnimalUtils
{
public:
    // AnimalPrice * 2^(type - 1): breed 1 costs AnimalPrice, breed 2 twice that, breed 0 nothing. Saturates
    // at the largest amount.
    static uint64_t GetAnimalPrice(int type);
    static uint64_t GetAnimalPrice(int type, uint64_t animalPrice);
    // fairLevel - BuyBetterBreedAnimal, and 1 when that is below 2.
    static int GetMaxTypeForBuy(int fairLevel);
    static int GetMaxTypeForBuy(int fairLevel, int buyBetterBreedAnimal);
};

} // namespace Orvelle::Utils
