// A pasture: animals standing on it eat its grass, which grows back every second.
#pragma once

#include "game/Components/Territories/ImprovedTerritory.h"

namespace Orvelle::Components::Territories
{

class GrassTerritory : public ImprovedTerritory
{
public:
    explicit GrassTerritory(Settings settings)
        : ImprovedTerritory(Model::Data::TerritoriesType::Grass, std::move(settings))
    {
    }
};

} // namespace Orvelle::Components::Territories
