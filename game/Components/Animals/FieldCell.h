// One territory cell of the field as animals see it: its object, kind, grid and world position, its data
// and, for the merging pen, the pen. A snapshot: check `object` before using `pen` in a later frame.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/Model/Data/TerritoriesType.h"
#include "game/Model/Data/TerritoryData.h"
#include "game/Model/Data/TerritoryPosition.h"

#include <memory>

namespace Orvelle::Components::Animals
{

class IMergingPen;

struct FieldCell
{
    Engine::Ref<Engine::GameObject> object;
    Model::Data::TerritoriesType type = Model::Data::TerritoriesType::Closed;
    Model::Data::TerritoryPosition position;
    Engine::Vec2 worldPosition;
    std::shared_ptr<Model::Data::TerritoryData> data;
    IMergingPen* pen = nullptr; // set for the pen only

    bool IsGrassOrWater() const
    {
        return type == Model::Data::TerritoriesType::Grass || type == Model::Data::TerritoriesType::Water;
    }
    // Pastures, ponds and repositories: the cells that count the animals on them.
    bool IsImproved() const { return IsGrassOrWater() || type == Model::Data::TerritoriesType::Repository; }
    bool IsPen() const { return type == Model::Data::TerritoriesType::Merging && pen != nullptr; }
};

} // namespace Orvelle::Components::Animals
