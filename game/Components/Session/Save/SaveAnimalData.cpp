// The animal record from a live animal.
#include "game/Components/Session/Save/SaveAnimalData.h"

#include "game/Model/Data/AnimalData.h"

namespace Orvelle::Components::Session
{

SaveAnimalData::SaveAnimalData(const Model::Data::AnimalData& animal)
    : Id(animal.Id()), Type(animal.Type()), Diamond(animal.Diamond()), Volume(animal.Volume.Value())
{
}

} // namespace Orvelle::Components::Session
