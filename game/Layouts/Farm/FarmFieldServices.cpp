/*
 * Answers the animals' questions about the field by passing them to the territory spawner, the
 * follow point or the reward flights, and turns territories into FieldCell values on the way out.
 * Each method fetches its reference anew and tests it for null, so a missing part gives an empty
 * answer or no action. Only the binding of a resource view needs none of the three.
 */
#include "game/Layouts/Farm/FarmFieldServices.h"

#include "engine/core/GameObject.h"
#include "game/Components/Resources/FlyingResourcesSpawner.h"
#include "game/Components/Territories/ImprovedTerritory.h"
#include "game/Components/Territories/MergingTerritory.h"
#include "game/Components/Territories/Territory.h"
#include "game/Components/Territories/TerritorySpawner.h"
#include "game/Layouts/Farm/TerritoryTemplates.h"
#include "game/Utils/Cameras/FollowPointController.h"

namespace Orvelle::Layouts::Farm
{

using Components::Animals::FieldCell;

// Fills a cell from a live territory. The cast leaves pen null unless the territory is a
// MergingTerritory, so a caller can tell a pen by testing that field.
FieldCell FarmFieldServices::CellOf(Components::Territories::Territory& territory)
{
    FieldCell cell;
    cell.object = territory.GetGameObject();
    cell.type = territory.Type;
    cell.position = territory.Position;
    cell.worldPosition = territory.GetTransform().Position();
    cell.data = territory.Data;
    cell.pen = dynamic_cast<Components::Territories::MergingTerritory*>(&territory);
    return cell;
}

// Empty both when there is no spawner and when the spawner finds no territory at that point.
std::optional<FieldCell> FarmFieldServices::TerritoryAt(Engine::Vec2 world)
{
    auto* spawner = _settings.territories.Get();
    auto* territory = spawner ? spawner->GetTerritoryFromPosition(world) : nullptr;
    if (!territory)
        return std::nullopt;
    return CellOf(*territory);
}

std::vector<FieldCell> FarmFieldServices::AllowedTerritories()
{
    std::vector<FieldCell> cells;
    if (auto* spawner = _settings.territories.Get())
        for (auto* territory : spawner->GetAllowedTerritories())
            cells.push_back(CellOf(*territory));
    return cells;
}

// Without a spawner this gives the zero vector, which is also the centre of cell (0, 0), rather
// than an empty value.
Engine::Vec2 FarmFieldServices::TerritoryForAnimalSpawn()
{
    auto* spawner = _settings.territories.Get();
    return spawner ? spawner->GetTerritoryForAnimalSpawn() : Engine::Vec2{};
}

std::optional<Engine::Vec2> FarmFieldServices::TerritoryPositionOf(const Model::Data::TerritoryData& data)
{
    auto* spawner = _settings.territories.Get();
    auto* territory = spawner ? spawner->GetTerritoryFromData(data) : nullptr;
    if (!territory)
        return std::nullopt;
    return territory->GetTransform().Position();
}

// Without a follow point the answer is false.
bool FarmFieldServices::CameraAtTop()
{
    auto* follow = _settings.followPoint.Get();
    return follow && follow->HitTop();
}

// Starts only the flight; without a spawner for flights the call does nothing.
void FarmFieldServices::CollectMoney(Engine::Vec2 screen, Components::Animations::FlyingType type)
{
    if (auto* flights = _settings.flights.Get())
        flights->CollectMoney(screen, type);
}

void FarmFieldServices::CollectDiamonds(Engine::Vec2 screen, int count)
{
    if (auto* flights = _settings.flights.Get())
        flights->CollectDiamonds(screen, count);
}

void FarmFieldServices::BindResourceView(Engine::GameObject* view,
                                         std::shared_ptr<Model::Data::ResourceData> data)
{
    TerritoryTemplates::BindResourceView(view, std::move(data));
}

} // namespace Orvelle::Layouts::Farm
