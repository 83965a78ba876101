// Help for the current task when the player taps the board: a guide arrow on the button or the cell to use
// (the camera scrolls to the cell), or a hint text. On the sheep farm's first two chapters it also keeps the
// arrows of a few tasks showing without a tap.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Model/Definitions/Tasks/Task.h"

#include <string>

namespace Orvelle::Engine
{
class GameObject;
}
namespace Orvelle::Components::Session
{
class CheckTaskComponent;
}
namespace Orvelle::Components::Territories
{
class IArrowHandler;
class Territory;
class TerritorySpawner;
} // namespace Orvelle::Components::Territories
namespace Orvelle::UI::Hints
{
class HintsController;
}
namespace Orvelle::Utils::Cameras
{
class FollowPointController;
}

namespace Orvelle::UI::TaskBoard
{

class TaskBoardWidget;
class TasksListWidget;

class TaskHelpComponent : public Engine::Component
{
public:
    struct Settings
    {
        TasksListWidget* listWidget = nullptr;
        TaskBoardWidget* taskBoard = nullptr;
        Components::Territories::TerritorySpawner* territorySpawner = nullptr;
        Components::Session::CheckTaskComponent* taskComponent = nullptr;
        Hints::HintsController* hintsController = nullptr;
        Utils::Cameras::FollowPointController* followPoint = nullptr;
        // The heads-up buttons the arrows point at, found by these names on first use.
        std::string buyButton = "BuyButtonWidget";
        std::string shopButton = "ShopButtonWidget";
        std::string collectorButton = "CollectorButtonWidget";
    };

    TaskHelpComponent() = default;
    explicit TaskHelpComponent(Settings settings);

    void OnTaskBoardClick();
    // The arrow shown by the last help (its id), empty when none.
    std::string CurrentArrowId() const;

protected:
    void Update() override;

private:
    void Help(const Model::Definitions::Tasks::Task& task);
    void TerritoryHelp(const Model::Definitions::Tasks::Task& task);
    void ButtonArrow(const std::string& name, Engine::Ref<Engine::GameObject>& cache);
    void TerritoryArrow(Components::Territories::Territory* territory, bool scrollToIt);
    void SetArrow(Components::Territories::IArrowHandler* arrow, Engine::Component* owner);
    void Hint(const std::string& key);
    Components::Territories::Territory* FirstOfType(int type) const;
    bool SheepFarmBeforeTutorial() const;

    Settings _settings;
    Engine::Ref<TasksListWidget> _listWidget;
    Engine::Ref<TaskBoardWidget> _taskBoard;
    Engine::Ref<Components::Territories::TerritorySpawner> _territorySpawner;
    Engine::Ref<Components::Session::CheckTaskComponent> _taskComponent;
    Engine::Ref<Hints::HintsController> _hintsController;
    Engine::Ref<Utils::Cameras::FollowPointController> _followPoint;
    Engine::Ref<Engine::GameObject> _buyButton, _shopButton, _collectorButton;
    Engine::Ref<Engine::Component> _currentArrowOwner;
    Components::Territories::IArrowHandler* _currentArrow = nullptr;
};

} // namespace Orvelle::UI::TaskBoard
