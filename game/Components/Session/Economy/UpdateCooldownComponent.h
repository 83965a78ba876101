// Counts down the construction cooldown of every territory of the three farms, once a second. A cooldown
// that reaches 0 turns a bought plot into its kind when its field is next shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Orvelle::Model
{
class GameSession;
namespace Models
{
class FarmModel;
}
} // namespace Orvelle::Model

namespace Orvelle::Components::Session
{

class UpdateCooldownComponent : public Engine::Component
{
public:
    void SetGameSession(Model::GameSession* gameSession);

    // One-second tick: sheep, chicken and cow farm in turn.
    void DecrementTerritoryCooldown();
    // One second on one farm's territories.
    static void DecrementTerritoryCooldown(Model::Models::FarmModel& farm);

protected:
    void Awake() override;

private:
    Engine::Ref<Model::GameSession> _gameSession;
};

} // namespace Orvelle::Components::Session
