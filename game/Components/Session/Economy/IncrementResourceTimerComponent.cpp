#include "game/Components/Session/Economy/IncrementResourceTimerComponent.h"

#include "engine/core/World.h"
#include "game/Model/GameSession.h"

namespace Orvelle::Components::Session
{

void IncrementResourceTimerComponent::SetGameSession(Model::GameSession* gameSession)
{
    _gameSession = gameSession;
}

void IncrementResourceTimerComponent::Awake()
{
    if (!_gameSession)
        _gameSession = GetComponent<Model::GameSession>();
}

void IncrementResourceTimerComponent::FixedUpdate()
{
    Model::GameSession* session = _gameSession.Get();
    if (!session)
        return;
    UpdateTimer(session->SheepFarm().Territories(), Engine::World::FixedDeltaTime);
    UpdateTimer(session->ChickenFarm().Territories(), Engine::World::FixedDeltaTime);
    UpdateTimer(session->CowFarm().Territories(), Engine::World::FixedDeltaTime);
}

void IncrementResourceTimerComponent::UpdateTimer(
    const std::vector<std::shared_ptr<Model::Data::TerritoryData>>& territories, float seconds)
{
    for (const auto& territory : territories)
        for (const auto& resource : territory->Resources())
            resource->Timer += seconds;
}

} // namespace Orvelle::Components::Session
