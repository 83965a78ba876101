// The grass and water balances of the three farms, recomputed every second; the session's start-up
// component hands it out as Balance(). The balances exist from the first frame on and always follow the
// session's current models.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Components/Session/Economy/FarmBalance.h"

#include <memory>

namespace Orvelle::Components::Session
{

class BalanceComponent : public Engine::Component
{
public:
    void SetGameSession(Model::GameSession* gameSession);

    // nullptr until the component has started.
    FarmBalance* SheepFarm() const { return _sheepFarm.get(); }
    FarmBalance* ChickenFarm() const { return _chickenFarm.get(); }
    FarmBalance* CowFarm() const { return _cowFarm.get(); }
    FarmBalance* Farm(Model::FarmType farm) const;

    // One-second tick: every farm whose chapter is above 0, sheep, chicken, cow; nothing before the balances
    // exist.
    void CalculateBalance();

protected:
    void Awake() override;
    void Start() override;

private:
    void Create();

    Engine::Ref<Model::GameSession> _gameSession;
    std::unique_ptr<FarmBalance> _sheepFarm;
    std::unique_ptr<FarmBalance> _chickenFarm;
    std::unique_ptr<FarmBalance> _cowFarm;
};

} // namespace Orvelle::Components::Session
