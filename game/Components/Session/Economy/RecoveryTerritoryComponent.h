// Regrows grass and refills water on all three farms once a second, whether or not a farm is shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Components/Session/Economy/FarmRecoveryTerritory.h"

#include <memory>

namespace Orvelle::Components::Session
{

class RecoveryTerritoryComponent : public Engine::Component
{
public:
    void SetGameSession(Model::GameSession* gameSession);

    // One-second tick: sheep, chicken and cow farm in turn; nothing before the first frame.
    void RecoveryTerritories();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Model::GameSession> _gameSession;
    std::unique_ptr<FarmRecoveryTerritory> _sheepFarm;
    std::unique_ptr<FarmRecoveryTerritory> _chickenFarm;
    std::unique_ptr<FarmRecoveryTerritory> _cowFarm;
};

} // namespace Orvelle::Components::Session
