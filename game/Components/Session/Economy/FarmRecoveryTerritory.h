// Regrowth of one farm: every pasture and pond below full regains its level's regeneration each second,
// capped at full.
#pragma once

#include "game/Model/FarmType.h"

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
};

} // namespace Orvelle::Components::Session
