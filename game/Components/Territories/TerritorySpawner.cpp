/*
 * Builds the cell objects of a farm and finds them again by position, data or kind. BuildGrid
 * takes the field, spawns one slot per data record, indexes the slots and refreshes the borders;
 * it succeeds once. The lists _territories and _listed match slot for slot in the farm's order,
 * while _cells holds the same territories by row and column. After a change to _territories,
 * IndexCells must run before a query can see the new cell.
 */
#include "game/Components/Territories/TerritorySpawner.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Log.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/FarmSceneContext.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Components/SpawnComponent.h"
#include "game/Components/Territories/BordersControllerComponent.h"
#include "game/Components/Territories/ClosedTerritory.h"
#include "game/Components/Territories/ImprovedTerritory.h"
#include "game/Components/Territories/LockTerritoryComponent.h"
#include "game/Components/Territories/Territory.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"
#include "game/UI/Hints/HintsController.h"
#include "game/UI/Windows/ModalController.h"

#include <algorithm>
#include <cmath>

namespace Orvelle::Components::Territories
{

using Model::Data::TerritoriesType;

void TerritorySpawner::Awake()
{
    FarmSceneContext::Of(GetGameObject()->GetWorld()).Enter(this);
}

void TerritorySpawner::Start()
{
    if (BuildGrid())
        return;
    // A farm scene shown before the load (a preview without a farm) builds its grid once the game has loaded.
    if (Model::GameSession* session = Model::GameSession::Find(GetGameObject()->GetWorld()))
        session->WhenLoaded(*this, [this] { BuildGrid(); });
}

bool TerritorySpawner::TakeField()
{
    Engine::World& world = GetGameObject()->GetWorld();
    TerritoryField field;
    field.gameSession = Model::GameSession::Find(world);
    auto* session = field.gameSession.Get();
    if (session && session->IsLoad())
    {
        field.farmType = session->ActiveFarm();
        field.farmModel = session->Farm(field.farmType);
    }
    else if (_settings.previewFarm)
    {
        field.farmModel = _settings.previewFarm;
        field.farmType = _settings.previewFarmType;
    }
    // _field is written only when a farm is known, so a failed try leaves it as it was.
    if (!field.farmModel)
        return false;
    field.spawner = this;
    const FarmSceneContext& scene = FarmSceneContext::Of(world);
    field.modalController = scene.Modals();
    field.checkTaskComponent = scene.Tasks();
    field.hintsController = scene.Hints();
    field.animalSpawner = scene.Animals();
    _field = field;
    return true;
}

bool TerritorySpawner::BuildGrid()
{
    // False means either that the grid already stands or that there is no farm yet. The built test
    // comes first, so a later call does not replace the field the cells were given.
    if (_built || !TakeField())
        return false;
    _built = true;
    _territories.clear();
    // A record that yields no object still takes a slot, which keeps the slots in step with the
    // farm's list.
    for (const auto& data : _field.farmModel->Territories())
        _territories.emplace_back(Spawn(data));
    // Comes before the borders, so a grid query made during their refresh already finds the new
    // cells.
    IndexCells();
    UpdateBorders();
    return true;
}

// Works in two passes, because the width of the grid must be known before a position can be turned
// into an index. The first pass lists the territories and measures the grid, the second files them
// by position.
void TerritorySpawner::IndexCells()
{
    _listed.clear();
    _cells.clear();
    _columns = 0;
    int rows = 0;
    for (const auto& slot : _territories)
    {
        Engine::GameObject* object = slot.Get();
        Territory* territory = object ? object->GetComponent<Territory>() : nullptr;
        _listed.emplace_back(territory);
        if (territory && territory->Position.X >= 0 && territory->Position.Y >= 0)
        {
            _columns = std::max(_columns, territory->Position.X + 1);
            rows = std::max(rows, territory->Position.Y + 1);
        }
    }
    // The list was cleared above, so each entry starts empty, and a position that no territory
    // holds stays empty.
    _cells.resize(static_cast<size_t>(_columns) * static_cast<size_t>(rows));
    // The earliest in list order wins a position held twice.
    for (const auto& ref : _listed)
        if (Territory* territory = ref.Get())
        {
            // A negative position would become a huge index once cast to an unsigned type. Such a
            // territory stays in _listed but cannot be found by a point.
            const auto at = territory->Position;
            if (at.X < 0 || at.Y < 0)
                continue;
            // With 3 columns, the cell at column 1, row 2 goes to index 2 * 3 + 1 = 7.
            auto& cell =
                _cells[static_cast<size_t>(at.Y) * static_cast<size_t>(_columns) + static_cast<size_t>(at.X)];
            if (!cell)
                cell = territory;
        }
}

void TerritorySpawner::UpdateBorders()
{
    if (auto* borders = _settings.bordersController.Get())
        borders->UpdateBorders();
}

const std::string& TerritorySpawner::TemplateFor(TerritoriesType type) const
{
    const Templates& t = _settings.templates;
    switch (type)
    {
    case TerritoriesType::Closed:
        return t.closed;
    case TerritoriesType::NotPurchased:
        return t.notPurchased;
    case TerritoriesType::Grass:
        return t.grass;
    case TerritoriesType::Water:
        return t.water;
    case TerritoriesType::Merging:
        return t.merging;
    case TerritoriesType::Repository:
        return t.repository;
    case TerritoriesType::House:
        return t.house;
    default:
        return t.cave;
    }
}

Engine::Vec2 TerritorySpawner::CellPosition(int x, int y) const
{
    // Rows run downwards: from an origin of (0, 0) and a size of 1.875, cell (2, 1) lies at (3.75,
    // -1.875).
    const Engine::Vec2 origin = GetTransform().Position();
    return {origin.x + _settings.size * static_cast<float>(x),
            origin.y - _settings.size * static_cast<float>(y)};
}

Engine::GameObject* TerritorySpawner::Spawn(std::shared_ptr<Model::Data::TerritoryData> data)
{
    // The counter moves on with each call, even for null data or a cell that is no forest, and
    // runs from 7 back to 0. The forest picture therefore depends on how many spawns came before;
    // the first call gives 1.
    _forest = _forest + 1 >= ForestCount ? 0 : _forest + 1;
    if (!data)
        return nullptr;
    Engine::World& world = GetGameObject()->GetWorld();
    Engine::Transform* parent = _settings.parent ? &_settings.parent->GetTransform() : &GetTransform();
    Engine::GameObject* object = world.Instantiate(TemplateFor(data->Type()), parent);
    if (!object)
        return nullptr;
    object->GetTransform().SetPosition(CellPosition(data->Position().X, data->Position().Y));
    // Cells are named by column and row, whatever their kind: Cell_1_2.
    object->SetName("Cell_" + std::to_string(data->Position().X) + "_" + std::to_string(data->Position().Y));
    // An object without a territory keeps its slot but gets neither field nor data, and the
    // queries pass over it.
    auto* territory = object->GetComponent<Territory>();
    if (!territory)
    {
        Engine::Log::Once("territory.template." + TemplateFor(data->Type()),
                          "the territory template " + TemplateFor(data->Type()) + " has no territory on it");
        return object;
    }
    // Field, position, kind and settings are set before Subscribe, so a kind that overrides it can
    // rely on them there.
    territory->SetField(_field);
    territory->Position = data->Position();
    // One template can serve several kinds, so the kind comes from the data and replaces the one
    // given to the constructor.
    territory->Type = data->Type();
    const int level = data->Level.Value();
    // Level 0 has no settings, and a level for which no row is found leaves them empty too.
    if (level > 0)
        if (const auto* row = Model::Definitions::DefsFacade::I().PartRow(_field.farmType, level))
            territory->SetSettings(row->Territory);
    if (data->Type() == TerritoriesType::Closed)
        if (auto* closed = dynamic_cast<ClosedTerritory*>(territory))
            closed->SetForestSprite(_forest);
    territory->Subscribe(data);
    return object;
}

void TerritorySpawner::UpdateTerritory(const std::shared_ptr<Model::Data::TerritoryData>& data)
{
    if (!data)
        return;
    Engine::World& world = GetGameObject()->GetWorld();
    for (auto& slot : _territories)
    {
        Engine::GameObject* old = slot.Get();
        auto* territory = old ? old->GetComponent<Territory>() : nullptr;
        // Matched by position, as the data already carries the new kind while the old object still
        // has the former one. The loop goes on after a match, so further slots with the same
        // position are replaced as well.
        if (!territory || !(territory->Position == data->Position()))
            continue;
        // The effect comes from the old object and must be made before that is destroyed. When a
        // forest turns into bought land, the effect takes over the picture of that very forest.
        if (auto* spawn = old->GetComponent<SpawnComponent>())
        {
            Engine::GameObject* effect = spawn->SpawnInstance();
            auto* closed = dynamic_cast<ClosedTerritory*>(territory);
            if (effect && closed && data->Type() == TerritoriesType::NotPurchased)
                if (auto* picture = effect->GetComponentInChildren<Engine::SpriteRenderer>())
                    picture->SetSprite(closed->ForestSprite());
        }
        // The new object takes over the same slot, which keeps the list order that the "first
        // found" queries depend on.
        slot = Spawn(data);
        world.Destroy(old);
    }
    IndexCells();
    UpdateBorders();
}

std::vector<Territory*> TerritorySpawner::Territories() const
{
    // Empty slots are left out, so an index into this result need not match a slot of
    // _territories.
    std::vector<Territory*> out;
    out.reserve(_listed.size());
    for (const auto& ref : _listed)
        if (Territory* territory = ref.Get())
            out.push_back(territory);
    return out;
}

Territory* TerritorySpawner::GetTerritoryFromPosition(Engine::Vec2 point) const
{
    const float s = _settings.size;
    // Column 0 is centred on world x 0. With a size of 1.875, x = 2 gives (2 - 0.9375) / 1.875 =
    // 0.57, rounded up to column 1. With a top offset of 0.9375, y = -2 gives -1.57, rounded up to
    // -1 and negated to row 1.
    const int column = static_cast<int>(std::ceil((point.x - s / 2.0f) / s));
    const int row = -static_cast<int>(std::ceil((point.y - _settings.topOffset) / s));
    // A column past the right edge has to be refused here, or its index would land in the next
    // row. A row that is too large is caught by the size test below.
    if (column < 0 || row < 0 || column >= _columns)
        return nullptr;
    const size_t index =
        static_cast<size_t>(row) * static_cast<size_t>(_columns) + static_cast<size_t>(column);
    return index < _cells.size() ? _cells[index].Get() : nullptr;
}

Territory* TerritorySpawner::GetTerritoryFromData(const Model::Data::TerritoryData& data) const
{
    // Compares positions and not pointers, so another record with the same position finds the cell
    // too.
    for (Territory* territory : Territories())
        if (territory->Data && territory->Data->Position() == data.Position())
            return territory;
    return nullptr;
}

Territory* TerritorySpawner::GetTerritoryByType(TerritoriesType type) const
{
    for (Territory* territory : Territories())
        if (territory->Type == type)
            return territory;
    return nullptr;
}

Territory* TerritorySpawner::GetTerritoryForBuy() const
{
    for (Territory* territory : Territories())
        if (territory->Type == TerritoriesType::Closed &&
            !territory->GetGameObject()->GetComponentInChildren<LockTerritoryComponent>(true))
            return territory;
    return nullptr;
}

ImprovedTerritory* TerritorySpawner::GetLowerLevelTerritory(int level) const
{
    ImprovedTerritory* best = nullptr;
    for (Territory* territory : Territories())
    {
        if (territory->Type != TerritoriesType::Grass && territory->Type != TerritoriesType::Water &&
            territory->Type != TerritoriesType::Repository)
            continue;
        auto* improved = dynamic_cast<ImprovedTerritory*>(territory);
        if (!improved || improved->Level >= level)
            continue;
        // The strict comparison keeps the earlier of two equals: for a limit of 5 and levels 4, 2,
        // 2, the first territory of level 2 is returned.
        if (!best || improved->Level < best->Level)
            best = improved;
    }
    return best;
}

std::vector<ImprovedTerritory*> TerritorySpawner::GetAllowedTerritories() const
{
    std::vector<ImprovedTerritory*> out;
    for (Territory* territory : Territories())
        if (auto* improved = dynamic_cast<ImprovedTerritory*>(territory))
            if (improved->Type != TerritoriesType::Repository)
            {
                // The reset is a side effect of the query: a caller that needs the counts has to
                // count the animals again afterwards.
                improved->AnimalCount = 0;
                out.push_back(improved);
            }
    return out;
}

Engine::Vec2 TerritorySpawner::GetTerritoryForAnimalSpawn() const
{
    auto* follow = _settings.followPoint.Get();
    float y = follow ? follow->GetTransform().Position().y : 0.0f;
    for (int probe = 0; probe < SpawnProbes; ++probe)
    {
        // Each probe goes one row up. With the default size and offset, x = 3.62 falls in column
        // 2, and a start at y = -5 tries rows 3, 2, 1 and 0. A position without a territory ends
        // the search at once, even if a pasture lies above it.
        Territory* territory = GetTerritoryFromPosition(SpawnProbeX, y);
        if (!territory)
            return {};
        if (territory->Type == TerritoriesType::Grass || territory->Type == TerritoriesType::Water)
            return territory->GetTransform().Position();
        y += _settings.size;
    }
    return {};
}

} // namespace Orvelle::Components::Territories
