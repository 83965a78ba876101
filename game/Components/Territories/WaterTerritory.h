// A pond: animals standing in it drink its water, which fills up again every second.
#pragma once

#include "game/Components/Territories/ImprovedTerritory.h"

namespace Orvelle::Components::Territories
{

class WaterTerritory : public ImprovedTerritory
{
public:
    explicit WaterTerritory(Settings settings)
        : ImprovedTerritory(Model::Data::TerritoriesType::Water, std::move(settings))
    {
    }
};

} // namespace Orvelle::Components::Territories
