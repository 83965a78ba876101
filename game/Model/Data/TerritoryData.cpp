/*
 * Keeps the state of one grid cell: its kind, a pending order, its observable numbers and the
 * produce on it. SetBoughtType only records an order, and the kind itself changes in SetType,
 * which also resets the numbers that the new kind needs. Produce is matched by pointer, not by id.
 */
#include "game/Model/Data/TerritoryData.h"

#include <algorithm>
#include <utility>

namespace Orvelle::Model::Data
{

TerritoryData::TerritoryData(TerritoryPosition position, TerritoriesType type, int level, int volume,
                             int money, int cooldown, bool bought, TerritoriesType boughtType)
    : Volume(volume), Money(money), Cooldown(cooldown), Level(level), _position(position), _type(type),
      _bought(bought), _boughtType(boughtType)
{
}

TerritoryData::TerritoryData(const TerritoryData& data)
    : TerritoryData(data._position, data._type, data.Level.Value(), data.Volume.Value(), data.Money.Value(),
                    data.Cooldown.Value(), data._bought, data._boughtType)
{
    _resources.reserve(data._resources.size());
    // AddResource lets no null into the list, so each entry can be dereferenced. The copies start
    // with Timer at 0.
    for (const auto& resource : data._resources)
        _resources.push_back(std::make_shared<ResourceData>(*resource));
}

void TerritoryData::AddResource(std::shared_ptr<ResourceData> resource)
{
    // A null pointer or a piece already lying here is ignored, so no piece is listed twice.
    if (resource && !HoldsResource(resource.get()))
        _resources.push_back(std::move(resource));
}

void TerritoryData::RemoveResource(const std::shared_ptr<ResourceData>& resource)
{
    std::erase(_resources, resource);
}

bool TerritoryData::HoldsResource(const ResourceData* resource) const
{
    return std::any_of(_resources.begin(), _resources.end(),
                       [resource](const auto& held) { return held.get() == resource; });
}

void TerritoryData::ImproveLevel()
{
    Level.SetValue(Level.Value() + 1);
    if (_type == TerritoriesType::Grass || _type == TerritoriesType::Water)
        Volume.SetValue(FullVolume);
}

void TerritoryData::SetType(TerritoriesType type)
{
    // Changed before the numbers, so code reacting to them already finds the new kind.
    _type = type;
    switch (type)
    {
    case TerritoriesType::Grass:
    case TerritoriesType::Water:
        Level.SetValue(1);
        Volume.SetValue(FullVolume);
        break;
    case TerritoriesType::Repository:
        Level.SetValue(1);
        Volume.SetValue(0);
        Money.SetValue(0);
        break;
    default:
        break;
    }
}

void TerritoryData::SetBoughtType(TerritoriesType type)
{
    _bought = true;
    _boughtType = type;
}

void TerritoryData::DecrementCooldown(int value)
{
    // Stops at zero: 5 left minus 8 gives 0, not -3.
    if (Cooldown.Value() > 0)
        Cooldown.SetValue(std::max(Cooldown.Value() - value, 0));
}

} // namespace Orvelle::Model::Data
