/*
 * Lowers the Volume of the farm's territory records according to which animals stand where. Each
 * call of EatingTerritory makes sure the cached grid and herd belong to the active farm, then
 * walks the herd: position gives the cell, the cell's kind and the breed give the amount, and the
 * record at the same grid position is charged. The views are only read; whatever listens to Volume
 * does the redrawing.
 */
#include "game/Components/Territories/EatingTerritoryComponent.h"

#include "engine/core/World.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animals/BrainComponent.h"
#include "game/Components/Animals/DragComponent.h"
#include "game/Components/FarmSceneContext.h"
#include "game/Components/Territories/Territory.h"
#include "game/Components/Territories/TerritorySpawner.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"

#include <algorithm>

namespace Orvelle::Components::Territories
{

using Model::Data::TerritoriesType;

Model::GameSession* EatingTerritoryComponent::Session() const
{
    if (auto* session = _gameSession.Get())
        return session;
    return Model::GameSession::Find(GetGameObject()->GetWorld());
}

void EatingTerritoryComponent::SetSettings()
{
    Model::GameSession* session = Session();
    if (!session)
        return;
    _currentFarm = session->ActiveFarm();
    Engine::World& world = GetGameObject()->GetWorld();
    const FarmSceneContext& scene = FarmSceneContext::Of(world);
    _territorySpawner = scene.Territories();
    _animalSpawner = scene.Animals();
}

void EatingTerritoryComponent::EatingTerritory()
{
    Model::GameSession* session = Session();
    if (!session)
        return;
    // Besides a change of farm, an empty reference also leads to a fresh lookup, which covers a
    // field whose objects are gone. If the lookup still finds nothing, the tick is skipped below.
    if (!_currentFarm || *_currentFarm != session->ActiveFarm() || !_animalSpawner || !_territorySpawner)
        SetSettings();
    auto* grid = _territorySpawner.Get();
    auto* herd = _animalSpawner.Get();
    Model::Models::FarmModel* farm = session->Farm(session->ActiveFarm());
    if (!grid || !herd || !farm)
        return;
    const auto& breeds = Model::Definitions::DefsFacade::I().FarmAnimals(session->ActiveFarm());
    const auto& territories = farm->TerritoriesInPlace();
    // Working on a copy keeps the loop valid should a Volume listener change the farm's own list.
    _records.assign(territories.begin(), territories.end());
    herd->CollectAnimals(_herd);
    for (Engine::GameObject* animal : _herd)
    {
        Territory* territory = grid->GetTerritoryFromPosition(animal->GetTransform().Position());
        if (!territory)
            continue;
        if (auto* drag = animal->GetComponent<Animals::DragComponent>(); drag && drag->Drag())
            continue;
        auto* brain = animal->GetComponent<Animals::BrainComponent>();
        // The type is used as an index into the active farm's breeds, so a value outside that list
        // must be dropped first.
        if (!brain || brain->Type() < 0 || brain->Type() >= static_cast<int>(breeds.size()))
            continue;
        const auto& breed = breeds[static_cast<size_t>(brain->Type())];
        int amount = 0;
        if (territory->Type == TerritoriesType::Grass)
            amount = breed.Eating;
        else if (territory->Type == TerritoriesType::Water)
            amount = breed.Drinking;
        if (amount <= 0)
            continue;
        for (const auto& record : _records)
            if (record->Position() == territory->Position)
            {
                // The fill stops at zero: with 3 left and a share of 5 the result is 0, not -2.
                record->Volume.SetValue(std::max(record->Volume.Value() - amount, 0));
                break;
            }
    }
    // Clearing drops the animal pointers, which may not outlive this tick, while the vectors keep
    // their capacity for the next one.
    _records.clear();
    _herd.clear();
}

} // namespace Orvelle::Components::Territories
