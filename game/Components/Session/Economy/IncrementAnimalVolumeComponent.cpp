/*
 * Passes a periodic tick on to one volume object per farm. These objects are built in the callback
 * that Start registers for the loaded session, and they follow the session rather than a model.
 */
#include "game/Components/Session/Economy/IncrementAnimalVolumeComponent.h"

#include "game/Model/GameSession.h"

namespace Orvelle::Components::Session
{

void IncrementAnimalVolumeComponent::SetGameSession(Model::GameSession* gameSession)
{
    _gameSession = gameSession;
}

using Model::FarmType;

void IncrementAnimalVolumeComponent::Awake()
{
    if (!_gameSession)
        _gameSession = GetComponent<Model::GameSession>();
}

void IncrementAnimalVolumeComponent::Start()
{
    Model::GameSession* session = _gameSession.Get();
    if (!session)
        return;
    // Until this callback runs the three pointers are null, and IncrementAnimalsVolume skips them,
    // so early ticks are harmless. Should it run again, the new objects replace the old ones.
    session->WhenLoaded(*this,
                        [this, session]
                        {
                            _sheepFarm = std::make_unique<FarmAnimalVolume>(session, FarmType::Sheep);
                            _chickenFarm = std::make_unique<FarmAnimalVolume>(session, FarmType::Chicken);
                            _cowFarm = std::make_unique<FarmAnimalVolume>(session, FarmType::Cow);
                        });
}

void IncrementAnimalVolumeComponent::IncrementAnimalsVolume()
{
    if (!_gameSession)
        return;
    for (auto* farm : {_sheepFarm.get(), _chickenFarm.get(), _cowFarm.get()})
        if (farm)
            farm->IncrementAnimalsVolume();
}

} // namespace Orvelle::Components::Session
