// The chapter's other tasks, unrolled below the board on the list control: one card per task, open ones
// first, then by their place on the board. It opens only after the farm's first tutorial, never while the
// current task waits for its award or a hint is on screen, and rolls itself up when a window opens, a hint
// shows or its timer runs out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/Model/Definitions/Tasks/Task.h"
#include "game/Utils/Cooldown.h"
#include "game/Utils/Disposables/IDisposable.h"

#include <string>
#include <vector>

namespace Orvelle::Engine
{
class GameObject;
class RectTransform;
} // namespace Orvelle::Engine
namespace Orvelle::Components::Session
{
class CheckTaskComponent;
}
namespace Orvelle::UI::Hints
{
class HintsController;
}
namespace Orvelle::UI::Windows
{
class ModalController;
}

namespace Orvelle::UI::TaskBoard
{

class InActiveTaskBoardWidget;

class TasksListWidget : public Engine::Component
{
public:
    struct Settings
    {
        Engine::RectTransform* rectComponent = nullptr; // the panel holding the cards
        std::string cardTemplate;
        Engine::RectTransform* progressButton = nullptr;
        float elementHeight = 150;
        float autoCloseSeconds = 5;
        float openSeconds = 0.7f;
        float closeSeconds = 0.4f;
        float progressButtonDrop = 145;
        Components::Session::CheckTaskComponent* taskComponent = nullptr;
        Hints::HintsController* hintsController = nullptr;
        Windows::ModalController* modalController = nullptr;
    };

    TasksListWidget() = default;
    explicit TasksListWidget(Settings settings);

    void SwitchState();
    void OpenAnimation();
    void CloseAnimation();
    void OpenProgressWindow();
    void UpdateState();

    bool IsOpen() const { return _isOpen; }
    bool AnimationIsOn() const { return _animationIsOn; }
    bool Blocked() const { return _block; }
    size_t CardCount() const { return _boards.size(); }
    // The cards' tasks in the order shown.
    std::vector<std::string> ShownIds() const;

    // Open ones before done ones, then by Sort; chapter order among equals.
    static std::vector<Model::Definitions::Tasks::Task>
    Sorted(const std::vector<Model::Definitions::Tasks::Task>& tasks);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateCards();
    void RemoveCards();
    void Spread(float amount);
    bool HintShown() const;

    Settings _settings;
    Engine::Ref<Engine::RectTransform> _rectComponent, _progressButton;
    Engine::Ref<Components::Session::CheckTaskComponent> _taskComponent;
    Engine::Ref<Hints::HintsController> _hintsController;
    Engine::Ref<Windows::ModalController> _modalController;
    Utils::Cooldown _cooldown;
    std::vector<Model::Definitions::Tasks::Task> _tasks;
    std::vector<Engine::Ref<InActiveTaskBoardWidget>> _boards;
    Engine::Vec2 _startPosition{}, _startButtonPosition{};
    float _spread = 0;
    bool _isOpen = false;
    bool _animationIsOn = false;
    bool _block = false;
    Utils::Disposables::DisposablePtr _trash;
};

} // namespace Orvelle::UI::TaskBoard
