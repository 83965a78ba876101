// Reports, once a second, the tasks measured from the farm's state rather than from events: the shown farm's
// money and, on the cow farm, the milk held in its repositories. Sits in the farm scene.
#pragma once

#include "engine/core/Component.h"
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

namespace Orvelle::Components::Session
{

class CheckTaskComponent;

class TaskIntervalComponent : public Engine::Component
{
public:
    void SetGameSession(Model::GameSession* gameSession);

    // One-second tick.
    void Check();

protected:
    void Awake() override;
    void Start() override;

private:
    void Take();

    Engine::Ref<Model::GameSession> _gameSession;
    Model::Models::FarmModel* _farmModel = nullptr;
    Engine::Ref<CheckTaskComponent> _checkTaskComponent;
    int _currentFarm = -1; // none taken yet
};

} // namespace Orvelle::Components::Session
