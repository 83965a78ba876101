// Grows the produce gauges of all opened farms once a second; starts once the session has loaded.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Components/Session/Economy/FarmAnimalVolume.h"

#include <memory>

namespace Orvelle::Components::Session
{

class IncrementAnimalVolumeComponent : public Engine::Component
{
public:
    void SetGameSession(Model::GameSession* gameSession);

    // One-second tick: the sheep, chicken and cow farms that exist, in that order.
    void IncrementAnimalsVolume();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Model::GameSession> _gameSession;
    std::unique_ptr<FarmAnimalVolume> _sheepFarm;
    std::unique_ptr<FarmAnimalVolume> _chickenFarm;
    std::unique_ptr<FarmAnimalVolume> _cowFarm;
};

} // namespace Orvelle::Components::Session
