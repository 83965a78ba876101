// A saved grid cell (an object record): position, kind, pending purchase, the observable values and the
// produce lying on it, in order.
#pragma once

#include <vector>

#include "game/Components/Session/Save/SaveResourceData.h"
#include "game/Model/Data/TerritoriesType.h"
#include "game/Model/Data/TerritoryPosition.h"

namespace Orvelle::Model::Data
{
class TerritoryData;
}

namespace Orvelle::Components::Session
{

struct SaveTerritoryData
{
    Model::Data::TerritoryPosition Position;
    Model::Data::TerritoriesType Type = Model::Data::TerritoriesType::Closed;
    Model::Data::TerritoriesType BoughtType = Model::Data::TerritoriesType::Closed;
    bool Bought = false;
    int Volume = 0;
    int Money = 0;
    int Cooldown = 0;
    int Level = 0;
    std::vector<SaveResourceData> Resources;

    SaveTerritoryData() = default;
    explicit SaveTerritoryData(const Model::Data::TerritoryData& data);
    static std::vector<SaveResourceData> PrepareResourceData(const Model::Data::TerritoryData& data);

    friend bool operator==(const SaveTerritoryData&, const SaveTerritoryData&) = default;
};

} // namespace Orvelle::Components::Session
