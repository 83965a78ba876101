// A saved animal (an object record): id, breed, diamond harvests given and produce gauge.
#pragma once

#include <string>

namespace Orvelle::Model::Data
{
class AnimalData;
}

namespace Orvelle::Components::Session
{

struct SaveAnimalData
{
    std::string Id;
    int Type = 0;
    int Diamond = 0;
    int Volume = 0;

    SaveAnimalData() = default;
    explicit SaveAnimalData(const Model::Data::AnimalData& animal);

    friend bool operator==(const SaveAnimalData&, const SaveAnimalData&) = default;
};

} // namespace Orvelle::Components::Session
