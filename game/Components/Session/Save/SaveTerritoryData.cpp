// The territory record from a live grid cell, its produce in order.
#include "game/Components/Session/Save/SaveTerritoryData.h"

#include "game/Model/Data/TerritoryData.h"

namespace Orvelle::Components::Session
{

// The values behind Value() are copied as they stand now, so later changes to the cell do not
// reach the record. PrepareResourceData is static and reads only `data`, so it can run while this
// object is still being built.
SaveTerritoryData::SaveTerritoryData(const Model::Data::TerritoryData& data)
    : Position(data.Position()), Type(data.Type()), BoughtType(data.BoughtType()), Bought(data.Bought()),
      Volume(data.Volume.Value()), Money(data.Money.Value()), Cooldown(data.Cooldown.Value()),
      Level(data.Level.Value()), Resources(PrepareResourceData(data))
{
}

std::vector<SaveResourceData> SaveTerritoryData::PrepareResourceData(const Model::Data::TerritoryData& data)
{
    std::vector<SaveResourceData> resources;
    for (const auto& resource : data.Resources())
    {
        // Empty pointers are skipped, so pieces [a, null, b] are saved as [a, b], with their order
        // kept.
        if (resource)
        {
            resources.emplace_back(*resource);
        }
    }
    return resources;
}

} // namespace Orvelle::Components::Session
