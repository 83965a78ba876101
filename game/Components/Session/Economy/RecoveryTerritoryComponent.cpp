/*
 * Start builds one recovery helper per farm from the session, and each tick runs them in a fixed
 * order; a tick without helpers or without a session does nothing.
 */
#include "game/Components/Session/Economy/RecoveryTerritoryComponent.h"

#include "game/Model/GameSession.h"

namespace Orvelle::Components::Session
{

void RecoveryTerritoryComponent::SetGameSession(Model::GameSession* gameSession)
{
    _gameSession = gameSession;
}

void RecoveryTerritoryComponent::Awake()
{
    if (!_gameSession)
        _gameSession = GetComponent<Model::GameSession>();
}

void RecoveryTerritoryComponent::Start()
{
    Model::GameSession* session = _gameSession.Get();
    if (!session)
        return;
    _sheepFarm = std::make_unique<FarmRecoveryTerritory>(session, Model::FarmType::Sheep);
    _chickenFarm = std::make_unique<FarmRecoveryTerritory>(session, Model::FarmType::Chicken);
    _cowFarm = std::make_unique<FarmRecoveryTerritory>(session, Model::FarmType::Cow);
}

void RecoveryTerritoryComponent::RecoveryTerritories()
{
    // Start makes the three helpers together, so testing the sheep farm's one covers the other
    // two.
    if (!_sheepFarm || !_gameSession)
        return;
    _sheepFarm->RecoveryTerritories();
    _chickenFarm->RecoveryTerritories();
    _cowFarm->RecoveryTerritories();
}

} // namespace Orvelle::Components::Session
