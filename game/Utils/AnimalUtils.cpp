/*
 * Computes breed prices by doubling and the best breed on sale by subtraction; the short overloads
 * read their setting and pass it on.
 */
#include "game/Utils/AnimalUtils.h"

#include "game/Model/Definitions/DefsFacade.h"

#include <limits>

namespace Orvelle::Utils
{

uint64_t AnimalUtils::GetAnimalPrice(int type)
{
    return GetAnimalPrice(type, Model::Definitions::DefsFacade::I().GeneralSettings().AnimalPrice);
}

uint64_t AnimalUtils::GetAnimalPrice(int type, uint64_t animalPrice)
{
    if (type < 1)
        return 0; // the factor 1/2 (and below) truncates to 0
    const int shift = type - 1;
    // Keeps a zero price at 0 even for shifts that saturate below.
    if (animalPrice == 0)
        return 0;
    // Tested before shifting, because shifting by 64 or more is undefined. Price 100 at type 4
    // gives 100 << 3 = 800.
    if (shift >= 64 || animalPrice > (std::numeric_limits<uint64_t>::max() >> shift))
        return std::numeric_limits<uint64_t>::max();
    return animalPrice << shift;
}

int AnimalUtils::GetMaxTypeForBuy(int fairLevel)
{
    return GetMaxTypeForBuy(fairLevel,
                            Model::Definitions::DefsFacade::I().GeneralSettings().BuyBetterBreedAnimal);
}

int AnimalUtils::GetMaxTypeForBuy(int fairLevel, int buyBetterBreedAnimal)
{
    const int type = fairLevel - buyBetterBreedAnimal;
    return type < 2 ? 1 : type;
}

} // namespace Orvelle::Utils
