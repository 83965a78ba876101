/*
 * Stores an animal's starting values and counts diamond harvests before testing them: 1 becomes 2,
 * false; 2 becomes 3, true.
 */
#include "game/Model/Data/AnimalData.h"

#include <utility>

namespace Orvelle::Model::Data
{

AnimalData::AnimalData(std::string id, int type, int volume, int diamond)
    : Volume(volume), _id(std::move(id)), _type(type), _diamond(diamond)
{
}

bool AnimalData::IncrementAndCheckDiamonds()
{
    _diamond += 1;
    return _diamond > 2;
}

} // namespace Orvelle::Model::Data
