/*
 * Advances the age of produce on the sheep, chicken and cow farms on every fixed step. The session
 * is set from outside or found in Awake; without one a step does nothing.
 */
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
    // Every fixed step: the timers move on in place, nothing is copied.
    UpdateTimer(session->SheepFarm().TerritoriesInPlace(), Engine::World::FixedDeltaTime);
    UpdateTimer(session->ChickenFarm().TerritoriesInPlace(), Engine::World::FixedDeltaTime);
    UpdateTimer(session->CowFarm().TerritoriesInPlace(), Engine::World::FixedDeltaTime);
}

void IncrementResourceTimerComponent::UpdateTimer(
    const std::vector<std::shared_ptr<Model::Data::TerritoryData>>& territories, float seconds)
{
    // Only Timer changes here and neither list does, which is what allows walking them in place.
    // With steps of 0.02 seconds, for example, a piece needs about 500 of them to reach an age of
    // 10.
    for (const auto& territory : territories)
        for (const auto& resource : territory->ResourcesInPlace())
            resource->Timer += seconds;
}

} // namespace Orvelle::Components::Session
