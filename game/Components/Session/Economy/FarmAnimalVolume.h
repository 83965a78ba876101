// Produce growth of one farm: each second every animal's gauge grows by its breed's growth, slowed while
// the farm's balance is in alarm (integer division: growth / 100 x percent, at least 1; the diamond breed
// is never slowed), and not at all without a regrowing pasture and a regrowing pond.
#pragma once

#include "game/Model/Data/AnimalData.h"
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

class FarmBalance;

class FarmAnimalVolume
{
public:
    // Follows the session's model and its balance of that farm.
    FarmAnimalVolume(Model::GameSession* gameSession, Model::FarmType farmType);
    // Works on one model and one balance for its whole life (tools, tests); balance may be nullptr.
    FarmAnimalVolume(Model::Models::FarmModel& farmModel, FarmBalance* balance);

    void IncrementAnimalsVolume();

    // The gauge growth per second of a breed with that growth (the online rule).
    static int Growth(int resourceGrowth, int breed, bool alarm, int badPercent);

private:
    void InitSettings();

    Model::GameSession* _gameSession = nullptr;
    Model::FarmType _farmType = Model::FarmType::Sheep;
    Model::Models::FarmModel* _farmModel = nullptr;
    FarmBalance* _balance = nullptr;
    int _badPercent = 0;
    // The animals being grown, kept between seconds so a tick allocates nothing.
    std::vector<std::shared_ptr<Model::Data::AnimalData>> _walk;
};

} // namespace Orvelle::Components::Session
