// The territory grid of a farm scene: one object per cell of the farm's territory list, made from the
// template of the cell's kind and replaced when the cell changes its kind; the fences between cells; and
// the grid queries of animals, collectors, produce, task hints and windows (the cell under a point, the
// pastures and ponds, where a new animal goes, which forest can be bought first).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/Components/Territories/TerritoryField.h"
#include "game/Model/Data/TerritoriesType.h"
#include "game/Model/Data/TerritoryData.h"
#include "game/Model/FarmType.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvelle::Components::Territories
{

class BordersControllerComponent;
class ImprovedTerritory;
class Territory;

class TerritorySpawner : public Engine::Component
{
public:
    static constexpr int ForestCount = 8;
    static constexpr int SpawnProbes = 7;
    static constexpr float SpawnProbeX = 3.62f;

    // Template names by kind; Cave also serves Factory and any unknown kind.
    struct Templates
    {
        std::string cave, water, grass, house, closed, repository, notPurchased, merging;
    };

    struct Settings
    {
        Templates templates;
        Engine::Ref<Engine::GameObject> parent; // cells are created under it (none: under the spawner)
        float size = 1.875f;                    // cell edge in world units
        float topOffset = 0.9375f;              // world y of the top edge of row 0
        Engine::Ref<BordersControllerComponent> bordersController;
        Engine::Ref<Engine::GameObject> followPoint; // the camera's follow point; only its y is read
        // Shown until a session root has loaded (previews and tests); the loaded session's farm wins.
        Model::Models::FarmModel* previewFarm = nullptr;
        Model::FarmType previewFarmType = Model::FarmType::Sheep;
    };

    TerritorySpawner() = default;
    explicit TerritorySpawner(Settings settings) : _settings(std::move(settings)) {}

    Engine::GameObject* Spawn(std::shared_ptr<Model::Data::TerritoryData> data);
    // Replaces the object of the cell at data's position; data already has its new kind.
    void UpdateTerritory(const std::shared_ptr<Model::Data::TerritoryData>& data);

    Territory* GetTerritoryFromPosition(Engine::Vec2 point) const;
    Territory* GetTerritoryFromPosition(float x, float y) const
    {
        return GetTerritoryFromPosition(Engine::Vec2{x, y});
    }
    Territory* GetTerritoryFromData(const Model::Data::TerritoryData& data) const;
    Territory* GetTerritoryByType(Model::Data::TerritoriesType type) const;
    // The first forest without a lock badge.
    Territory* GetTerritoryForBuy() const;
    // The pasture, pond or repository of the lowest level below `level` (earliest among equals).
    ImprovedTerritory* GetLowerLevelTerritory(int level) const;
    // Pastures and ponds in grid order, their animal counts set to 0.
    std::vector<ImprovedTerritory*> GetAllowedTerritories() const;
    // A pasture or pond at the camera's height or up to six rows above; (0, 0) when none.
    Engine::Vec2 GetTerritoryForAnimalSpawn() const;
    // World position of cell (x, y).
    Engine::Vec2 CellPosition(int x, int y) const;

    // The live territories in the farm's list order.
    std::vector<Territory*> Territories() const;
    float TopOffset() const { return _settings.topOffset; }
    float Size() const { return _settings.size; }
    int Forest() const { return _forest; }
    bool Built() const { return _built; }
    const TerritoryField& Field() const { return _field; }
    // Builds the grid now if the farm is known and it was not built yet (the spawner does it before its
    // first frame, or as soon as the session has loaded).
    bool BuildGrid();

protected:
    void Awake() override;
    void Start() override;

private:
    bool TakeField();
    const std::string& TemplateFor(Model::Data::TerritoriesType type) const;
    void UpdateBorders();
    // Rebuilds the cell index from the territory list (after the grid is built or a cell is replaced).
    void IndexCells();

    Settings _settings;
    TerritoryField _field;
    std::vector<Engine::Ref<Engine::GameObject>> _territories;
    // The territory of each object of _territories, found once when the cell is spawned.
    std::vector<Engine::Ref<Territory>> _listed;
    // The territories by grid position, row * _columns + column: the cell under a point is found by
    // arithmetic.
    std::vector<Engine::Ref<Territory>> _cells;
    int _columns = 0;
    int _forest = 0;
    bool _built = false;
};

} // namespace Orvelle::Components::Territories
