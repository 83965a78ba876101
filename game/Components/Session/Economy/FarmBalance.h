// The grass and water balance of one farm: what its pastures and ponds regrow per second against what its
// animals eat and drink per second, from the definitions rather than the current volumes. A farm whose
// animals need more than it regrows is in alarm until the player adds or improves territories or sells.
#pragma once

#include "game/Model/Data/Properties/BoolProperty.h"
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

class FarmBalance
{
public:
    // Follows the session's model of that farm (the session replaces its models when a game is loaded).
    FarmBalance(Model::GameSession* gameSession, Model::FarmType farmType);
    // Works on one model for its whole life (offline progress, tools, tests).
    explicit FarmBalance(Model::Models::FarmModel& farmModel);
    FarmBalance(const FarmBalance&) = delete;
    FarmBalance& operator=(const FarmBalance&) = delete;

    // Clears the flags, then sums regrowth and needs and raises the flags of what is short. Subscribers of a
    // flag that stays true see false then true.
    void CalculateBalance();

    bool HasGrassRecovery() const { return _grassRecovery > 0.0f; }
    bool HasWaterRecovery() const { return _waterRecovery > 0.0f; }

    Model::Data::Properties::BoolProperty Alarm;
    Model::Data::Properties::BoolProperty NotEnoughtGrass;
    Model::Data::Properties::BoolProperty NotEnoughtWater;

private:
    Model::Models::FarmModel* CurrentModel() const;

    Model::GameSession* _gameSession = nullptr;
    Model::FarmType _farmType = Model::FarmType::Sheep;
    Model::Models::FarmModel* _farmModel = nullptr;
    float _waterConsumption = 0.0f;
    float _grassConsumption = 0.0f;
    float _waterRecovery = 0.0f;
    float _grassRecovery = 0.0f;
};

} // namespace Orvelle::Components::Session
