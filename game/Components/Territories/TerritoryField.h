// What every territory of a farm scene works with: the session root, the farm shown and its kind, and the
// scene's grid, window controller, task check, hint bubble and animal spawner. The grid hands it to each
// territory object it creates; any of the scene parts may be missing, and their calls then do nothing.
#pragma once

#include "engine/core/Ref.h"
#include "game/Model/FarmType.h"

namespace Orvelle::Model
{
class GameSession;
namespace Models
{
class FarmModel;
}
} // namespace Orvelle::Model

namespace Orvelle::UI::Windows
{
class ModalController;
}
namespace Orvelle::UI::Hints
{
class HintsController;
}
namespace Orvelle::Components::Session
{
class CheckTaskComponent;
}
namespace Orvelle::Components::Animals
{
class AnimalSpawner;
}

namespace Orvelle::Components::Territories
{

class TerritorySpawner;

struct TerritoryField
{
    Engine::Ref<Model::GameSession> gameSession;
    Model::Models::FarmModel* farmModel = nullptr;
    Model::FarmType farmType = Model::FarmType::Sheep;
    Engine::Ref<TerritorySpawner> spawner;
    Engine::Ref<UI::Windows::ModalController> modalController;
    Engine::Ref<Session::CheckTaskComponent> checkTaskComponent;
    Engine::Ref<UI::Hints::HintsController> hintsController;
    Engine::Ref<Animals::AnimalSpawner> animalSpawner;
};

} // namespace Orvelle::Components::Territories
