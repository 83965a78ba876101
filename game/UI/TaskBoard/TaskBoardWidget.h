// The task board at the top of a farm: the chapter's current task (picture, text, progress, award), a take
// control once it is done, a close-the-chapter control once every award is taken, and a closing text on the
// farm's last chapter. The done mark flies once per finished task: when the board enters DoneTask from
// another state; taking the award sets the old state back to Active.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/Model/Definitions/Tasks/Task.h"
#include "game/Model/FarmType.h"
#include "game/UI/TaskBoard/TaskBoardState.h"
#include "game/Utils/Disposables/IDisposable.h"

#include <array>
#include <optional>
#include <string>

namespace Orvelle::Engine
{
class GameObject;
class Image;
class Text;
} // namespace Orvelle::Engine
namespace Orvelle::Components::Session
{
class CheckTaskComponent;
}
namespace Orvelle::Components::Resources
{
class FlyingResourcesSpawner;
}
namespace Orvelle::Components::Animations
{
class DoneMarkAnimation;
}
namespace Orvelle::UI::Windows
{
class ModalController;
}

namespace Orvelle::UI::TaskBoard
{

class TaskBoardAnimationController;

class TaskBoardWidget : public Engine::Component
{
public:
    struct Settings
    {
        Engine::Image* icon = nullptr;
        Engine::Text* title = nullptr;
        Engine::Text* progressText = nullptr;
        Engine::Text* awardCount = nullptr;
        Engine::Image* awardIcon = nullptr;
        Engine::GameObject* takeButton = nullptr;
        Engine::GameObject* donepartButton = nullptr;
        Engine::GameObject* doneFarmText = nullptr;
        Engine::GameObject* mainInfo = nullptr;
        Engine::GameObject* awardGroup = nullptr;
        Engine::GameObject* partWidget = nullptr; // pulses when an award is taken
        std::array<std::string, 4> awardIcons;    // the three farms' coins, then the diamond
        Model::FarmType farm = Model::FarmType::Sheep;
        TaskBoardAnimationController* animationController = nullptr;
        Components::Session::CheckTaskComponent* taskComponent = nullptr;
        Components::Resources::FlyingResourcesSpawner* resourcesSpawner = nullptr;
        Components::Animations::DoneMarkAnimation* doneMarkAnimation = nullptr;
        Windows::ModalController* modalController = nullptr;
        float pulseScale = 1.2f; // the progress text on a rise
        float pulseUp = 0.3f;
        float pulseDown = 0.2f;
        int maxDiamondIcons = 3;
    };

    TaskBoardWidget() = default;
    explicit TaskBoardWidget(Settings settings);

    void OnTakeButton();
    void OnDonePart();
    void UpdateState();

    TaskBoardState State() const { return _newState; }
    TaskBoardState OldState() const { return _oldState; }
    const Model::Definitions::Tasks::Task* Data() const { return _data; }
    // Done marks flown so far.
    int DoneMarks() const { return _doneMarks; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetActiveState();
    void SetDoneTaskState();
    void SetDonePartState();
    void SetDoneFarmState();
    void TrySetCompleteAnimation();
    void UpdateTexts();
    void Pulse(Engine::GameObject* target);
    Engine::Vec2 ScreenPoint(Engine::GameObject* object) const;

    Settings _settings;
    Engine::Ref<Engine::Image> _icon, _awardIcon;
    Engine::Ref<Engine::Text> _title, _progressText, _awardCount;
    Engine::Ref<Engine::GameObject> _takeButton, _donepartButton, _doneFarmText, _mainInfo, _awardGroup,
        _partWidget;
    Engine::Ref<TaskBoardAnimationController> _animationController;
    Engine::Ref<Components::Session::CheckTaskComponent> _taskComponent;
    Engine::Ref<Components::Resources::FlyingResourcesSpawner> _resourcesSpawner;
    Engine::Ref<Components::Animations::DoneMarkAnimation> _doneMarkAnimation;
    Engine::Ref<Windows::ModalController> _modalController;
    TaskBoardState _oldState = TaskBoardState::Active;
    TaskBoardState _newState = TaskBoardState::Active;
    std::optional<Model::Definitions::Tasks::Task> _oldData;
    const Model::Definitions::Tasks::Task* _data = nullptr;
    std::string _shownAward;
    int _doneMarks = 0;
    Utils::Disposables::DisposablePtr _trash;
};

} // namespace Orvelle::UI::TaskBoard
