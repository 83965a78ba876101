// One cell of a farm's grid: its kind, a pending purchase or change, the produce lying on it and the
// observable volume, money, cooldown and level. Held by shared pointer: the farm, the selection slot and
// the field objects all point at the same cell.
#pragma once

#include "game/Model/Data/Properties/IntProperty.h"
#include "game/Model/Data/ResourceData.h"
#include "game/Model/Data/TerritoriesType.h"
#include "game/Model/Data/TerritoryPosition.h"

#include <memory>
#include <vector>

namespace Orvelle::Model::Data
{

class TerritoryData
{
public:
    static constexpr int FullVolume = 1000;

    TerritoryData(TerritoryPosition position, TerritoriesType type, int level, int volume, int money,
                  int cooldown, bool bought, TerritoriesType boughtType);
    // A copy for a farm of its own (basic territories): same values, each resource copied with a new id.
    TerritoryData(const TerritoryData& data);
    TerritoryData& operator=(const TerritoryData&) = delete;

    TerritoryPosition Position() const { return _position; }
    TerritoriesType Type() const { return _type; }
    bool Bought() const { return _bought; }
    TerritoriesType BoughtType() const { return _boughtType; }

    // A snapshot: callers may add or remove resources while they walk it.
    std::vector<std::shared_ptr<ResourceData>> Resources() const { return _resources; }
    // The resources themselves, for a walk that adds or removes none (a per-frame walk copies nothing).
    const std::vector<std::shared_ptr<ResourceData>>& ResourcesInPlace() const { return _resources; }
    size_t ResourceCount() const { return _resources.size(); }
    void AddResource(std::shared_ptr<ResourceData> resource);
    void RemoveResource(const std::shared_ptr<ResourceData>& resource);
    bool HoldsResource(const ResourceData* resource) const;

    // Level + 1; pasture and water are refilled.
    void ImproveLevel();
    void SetLevel(int level) { Level.SetValue(level); }
    // A territory can be improved only while its level is below the farm's current chapter.
    bool CheckImprove(int currentPart) const { return Level.Value() < currentPart; }
    // Pasture and water start full at level 1, a repository empty at level 1; other kinds keep their values.
    void SetType(TerritoriesType type);
    void SetBoughtType(TerritoriesType type);
    void IncrementCooldown(int value) { Cooldown.SetValue(Cooldown.Value() + value); }
    // Only while something is pending; never below 0.
    void DecrementCooldown(int value);

    Properties::IntProperty Volume;   // pasture/water fill of 1000; repository: units stored
    Properties::IntProperty Money;    // repository: money value of the stored produce
    Properties::IntProperty Cooldown; // seconds until the ordered purchase or change completes
    Properties::IntProperty Level;    // counted from 1

private:
    TerritoryPosition _position;
    TerritoriesType _type = TerritoriesType::Closed;
    bool _bought = false;
    TerritoriesType _boughtType = TerritoriesType::Closed;
    std::vector<std::shared_ptr<ResourceData>> _resources;
};

} // namespace Orvelle::Model::Data
