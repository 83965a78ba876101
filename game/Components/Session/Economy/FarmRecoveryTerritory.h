// Regrowth of one farm: every pasture and pond below full regains its level's regeneration each second,
// capped at full.
#pragma once

#include "game/Model/Data/TerritoryData.h"
#include "game/Model/FarmType.h"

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

class FarmRecoveryTerritory
{
public:
    // Follows the session's model of that farm.
    FarmRecoveryTerritory(Model::GameSession* gameSession, Model::FarmType farmType);
    // Works on one model for its whole life (tools, tests).
    explicit FarmRecoveryTerritory(Model::Models::FarmModel& farmModel);

    void RecoveryTerritories();

private:
    Model::GameSession* _gameSession = nullptr;
    Model::FarmType _farmType = Model::FarmType::Sheep;
    Model::Models::FarmModel* _farmModel = nullptr;
    // The territories being regrown, kept between seconds so a tick allocates nothing.
    std::vector<std::shared_ptr<Model::Data::TerritoryData>> _walk;
};

} // namespace Orvelle::Components::Session
