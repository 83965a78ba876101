/*
 * Answers the animals' questions about the field from the territory grid, and passes rewards,
 * produce views and tutorial steps on to the callbacks given at construction. Cell queries go
 * through CellOf, which copies a territory's details into a FieldCell. The grid is held through a
 * Ref and checked at each query, so without one the answers are empty.
 */
#include "game/Components/Animals/TerritoryAnimalScene.h"

#include "engine/core/GameObject.h"
#include "game/Components/Territories/ImprovedTerritory.h"
#include "game/Components/Territories/MergingTerritory.h"
#include "game/Components/Territories/Territory.h"
#include "game/Components/Territories/TerritorySpawner.h"

namespace Orvelle::Components::Animals
{

TerritoryAnimalScene::TerritoryAnimalScene(Territories::TerritorySpawner* grid, Calls calls)
    : _grid(grid), _calls(std::move(calls))
{
}

// The cell is filled at the moment of the call, so its type and positions do not follow later
// changes of the territory.
FieldCell TerritoryAnimalScene::CellOf(Territories::Territory& territory)
{
    FieldCell cell;
    cell.object = territory.GetGameObject();
    cell.type = territory.Type;
    cell.position = territory.Position;
    cell.worldPosition = territory.GetTransform().Position();
    cell.data = territory.Data;
    // The cast gives null for a territory that is not a merging pen, so a set pen also tells the
    // caller what kind of cell this is.
    cell.pen = dynamic_cast<Territories::MergingTerritory*>(&territory);
    return cell;
}

std::optional<FieldCell> TerritoryAnimalScene::TerritoryAt(Engine::Vec2 world)
{
    auto* grid = _grid.Get();
    auto* territory = grid ? grid->GetTerritoryFromPosition(world) : nullptr;
    if (!territory)
        return std::nullopt;
    return CellOf(*territory);
}

std::vector<FieldCell> TerritoryAnimalScene::AllowedTerritories()
{
    std::vector<FieldCell> out;
    // Null entries are dropped and the grid's own order is kept.
    if (auto* grid = _grid.Get())
        for (auto* territory : grid->GetAllowedTerritories())
            if (territory)
                out.push_back(CellOf(*territory));
    return out;
}

Engine::Vec2 TerritoryAnimalScene::TerritoryForAnimalSpawn()
{
    auto* grid = _grid.Get();
    // Without a grid this is the default Vec2, which the interface defines as no place found.
    return grid ? grid->GetTerritoryForAnimalSpawn() : Engine::Vec2{};
}

std::optional<Engine::Vec2> TerritoryAnimalScene::TerritoryPositionOf(const Model::Data::TerritoryData& data)
{
    auto* grid = _grid.Get();
    auto* territory = grid ? grid->GetTerritoryFromData(data) : nullptr;
    if (!territory)
        return std::nullopt;
    return territory->GetTransform().Position();
}

void TerritoryAnimalScene::CollectMoney(Engine::Vec2 screen, Animations::FlyingType type)
{
    // Calling an empty std::function throws, so here and in the methods below each callback is
    // tested first.
    if (_calls.collectMoney)
        _calls.collectMoney(screen, type);
}

void TerritoryAnimalScene::CollectDiamonds(Engine::Vec2 screen, int count)
{
    if (_calls.collectDiamonds)
        _calls.collectDiamonds(screen, count);
}

void TerritoryAnimalScene::BindResourceView(Engine::GameObject* view, std::shared_ptr<Model::Data::ResourceData> data)
{
    if (_calls.bindResourceView)
        _calls.bindResourceView(view, std::move(data));
}

void TerritoryAnimalScene::SheepTutorialStepDone(int step)
{
    if (_calls.sheepTutorialStepDone)
        _calls.sheepTutorialStepDone(step);
}

void TerritoryAnimalScene::ShowAdditionalTutorial(const std::string& key)
{
    if (_calls.showAdditionalTutorial)
        _calls.showAdditionalTutorial(key);
}

} // namespace Orvelle::Components::Animals
