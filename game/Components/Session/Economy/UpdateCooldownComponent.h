// Counts down the construction cooldown of every territory of the three farms, once a second. A cooldown
// that reaches 0 turns a bought plot into its kind when its field is next shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Model/Data/TerritoryData.h"

#include <memory>
#include <vector>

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
    static void DecrementTerritoryCooldown(Model::Models::FarmModel& farm)
    {
        std::vector<std::shared_ptr<Model::Data::TerritoryData>> walk;
        DecrementTerritoryCooldown(farm, walk);
    }
    // The same, walking the territories in the caller's storage, which keeps its room between calls.
    static void DecrementTerritoryCooldown(Model::Models::FarmModel& farm,
                                           std::vector<std::shared_ptr<Model::Data::TerritoryData>>& walk);

protected:
    void Awake() override;

private:
    Engine::Ref<Model::GameSession> _gameSession;
    // The territories of the farm being counted down, kept between seconds so a tick allocates nothing.
    std::vector<std::shared_ptr<Model::Data::TerritoryData>> _walk;
};

} // namespace Orvelle::Components::Session
