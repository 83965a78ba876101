/*
 * Lowers each territory's cooldown by one per tick and stops at 0. The member tick lends the same
 * _walk buffer to the three farms in turn, and each pass leaves it empty for the next.
 */
#include "game/Components/Session/Economy/UpdateCooldownComponent.h"

#include "game/Model/GameSession.h"

namespace Orvelle::Components::Session
{

void UpdateCooldownComponent::SetGameSession(Model::GameSession* gameSession)
{
    _gameSession = gameSession;
}

void UpdateCooldownComponent::Awake()
{
    if (!_gameSession)
        _gameSession = GetComponent<Model::GameSession>();
}

void UpdateCooldownComponent::DecrementTerritoryCooldown()
{
    Model::GameSession* session = _gameSession.Get();
    if (!session)
        return;
    DecrementTerritoryCooldown(session->SheepFarm(), _walk);
    DecrementTerritoryCooldown(session->ChickenFarm(), _walk);
    DecrementTerritoryCooldown(session->CowFarm(), _walk);
}

void UpdateCooldownComponent::DecrementTerritoryCooldown(
    Model::Models::FarmModel& farm, std::vector<std::shared_ptr<Model::Data::TerritoryData>>& walk)
{
    // A finished cooldown may change the farm's list: walk a copy, in storage kept from the last second.
    const auto& territories = farm.TerritoriesInPlace();
    // The copied shared pointers also keep a territory alive if a change handler removes it from
    // the farm during the loop.
    walk.assign(territories.begin(), territories.end());
    for (const auto& territory : walk)
        if (territory->Cooldown.Value() > 0)
            territory->Cooldown.SetValue(territory->Cooldown.Value() - 1);
    // Clearing gives up that shared ownership but keeps the vector's capacity.
    walk.clear();
}

} // namespace Orvelle::Components::Session
