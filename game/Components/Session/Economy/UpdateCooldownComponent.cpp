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
    DecrementTerritoryCooldown(session->SheepFarm());
    DecrementTerritoryCooldown(session->ChickenFarm());
    DecrementTerritoryCooldown(session->CowFarm());
}

void UpdateCooldownComponent::DecrementTerritoryCooldown(Model::Models::FarmModel& farm)
{
    for (const auto& territory : farm.Territories())
        if (territory->Cooldown.Value() > 0)
            territory->Cooldown.SetValue(territory->Cooldown.Value() - 1);
}

} // namespace Orvelle::Components::Session
