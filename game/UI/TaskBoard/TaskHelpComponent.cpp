/*
 * Guides the player towards the current task. A click on the board leads through Help, which
 * chooses by task type between a text hint, an arrow on a button and an arrow on a territory.
 * Arrows chosen this way pass through SetArrow, which remembers the last one so that it can be
 * hidden when another takes over. Update works apart from that: for a few early tasks of the Sheep
 * farm it shows a territory's arrow without a click and without recording it as the current one.
 */
#include "game/UI/TaskBoard/TaskHelpComponent.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Components/Territories/IArrowHandler.h"
#include "game/Components/Territories/ImprovedTerritory.h"
#include "game/Components/Territories/Territory.h"
#include "game/Components/Territories/TerritorySpawner.h"
#include "game/Model/Models/FarmModel.h"
#include "game/UI/Hints/HintsController.h"
#include "game/UI/TaskBoard/TaskBoardWidget.h"
#include "game/UI/TaskBoard/TasksListWidget.h"
#include "game/Utils/Cameras/CameraController.h"
#include "game/Utils/Cameras/FollowPointController.h"

namespace Orvelle::UI::TaskBoard
{

using Components::Territories::IArrowHandler;
using Components::Territories::Territory;
using Model::Data::TerritoriesType;
using Model::Definitions::Tasks::Task;
using Model::Definitions::Tasks::TaskType;

TaskHelpComponent::TaskHelpComponent(Settings settings) : _settings(std::move(settings))
{
    _listWidget = _settings.listWidget;
    _taskBoard = _settings.taskBoard;
    _territorySpawner = _settings.territorySpawner;
    _taskComponent = _settings.taskComponent;
    _hintsController = _settings.hintsController;
    _followPoint = _settings.followPoint;
}

// Empty until a click has led to an arrow, and again when its owner is gone; arrows shown by
// Update don't appear here.
std::string TaskHelpComponent::CurrentArrowId() const
{
    return _currentArrow && _currentArrowOwner ? _currentArrow->ArrowId() : std::string();
}

bool TaskHelpComponent::SheepFarmBeforeTutorial() const
{
    auto* tasks = _taskComponent.Get();
    Model::Models::FarmModel* farm = tasks ? tasks->FarmModel() : nullptr;
    // A missing farm counts as before the tutorial, so OnTaskBoardClick stops. Help relies on
    // this, as it uses FarmModel() without a test of its own.
    return !farm || (farm->Type == Model::FarmType::Sheep && !farm->TutorialCompleted());
}

void TaskHelpComponent::OnTaskBoardClick()
{
    auto* tasks = _taskComponent.Get();
    if (!tasks || SheepFarmBeforeTutorial())
        return;
    const Task* task = tasks->GetCurrentTask();
    // A done task needs no help; its award is waiting.
    if (!task || task->Done)
        return;
    // The list is closed before the hint or arrow appears.
    if (auto* list = _listWidget.Get())
        list->CloseAnimation();
    Help(*task);
}

// Maps the task type to one kind of help. Territory lookups may give null, which TerritoryArrow
// ignores, so a missing spawner or territory means no arrow. Types not listed give no help.
void TaskHelpComponent::Help(const Task& task)
{
    auto* spawner = _territorySpawner.Get();
    const std::string farmName(Model::FarmTypeName(_taskComponent->FarmModel()->Type));
    switch (task.Type)
    {
    case TaskType::BuyAnimal:
        ButtonArrow(_settings.buyButton, _buyButton);
        break;
    case TaskType::MergeAnimal:
        Hint("taskHelp_2");
        break;
    case TaskType::TakeCollector:
    case TaskType::TakeFeedBoost:
        ButtonArrow(_settings.collectorButton, _collectorButton);
        break;
    case TaskType::GetAnimal:
        Hint("taskHelp_4");
        break;
    case TaskType::BuyTerritory:
        TerritoryHelp(task);
        break;
    case TaskType::CollectMoney:
        Hint("taskHelp_6");
        break;
    case TaskType::ImproveFair:
        TerritoryArrow(spawner ? spawner->GetTerritoryByType(TerritoriesType::Merging) : nullptr, false);
        break;
    case TaskType::HandCollect:
    case TaskType::CollectDiamondsFromAnimal:
        // The farm's name sits inside the key, so each farm that has these tasks needs its own
        // text under it.
        Hint("taskHelp" + farmName + "_11");
        break;
    case TaskType::AnimalOnFarm:
        Hint("taskHelp" + farmName + "_14");
        break;
    case TaskType::SpendDiamonds:
        Hint("taskHelp_15");
        break;
    case TaskType::TakeDiamondsAnimal:
        TerritoryArrow(spawner ? spawner->GetTerritoryByType(TerritoriesType::Cave) : nullptr, false);
        break;
    case TaskType::SellResource:
        TerritoryArrow(spawner ? spawner->GetTerritoryByType(TerritoriesType::Repository) : nullptr, true);
        break;
    case TaskType::ImproveCollector:
        TerritoryArrow(spawner ? spawner->GetTerritoryByType(TerritoriesType::House) : nullptr, false);
        break;
    case TaskType::SaveMilk:
        Hint("taskHelp_26");
        break;
    case TaskType::ImproveAllTerritory:
        // State is passed on as the lookup's argument here, whereas TerritoryHelp uses it to
        // choose a branch.
        TerritoryArrow(spawner ? spawner->GetLowerLevelTerritory(task.State) : nullptr, true);
        break;
    case TaskType::ExchangeDiamonds:
        ButtonArrow(_settings.shopButton, _shopButton);
        break;
    default:
        break;
    }
}

// Picks the territory to buy from the task's State: 1 asks for GetTerritoryForBuy, while 2, 3 and
// 5 ask for one of type NotPurchased. Another value, such as 4, gives neither arrow nor hint.
void TaskHelpComponent::TerritoryHelp(const Task& task)
{
    auto* spawner = _territorySpawner.Get();
    Territory* territory = nullptr;
    if (task.State == 1)
    {
        territory = spawner ? spawner->GetTerritoryForBuy() : nullptr;
        // An arrow would point at something that can't be bought yet, so a cooldown above 0 brings
        // a hint instead, as does a missing territory or missing data.
        if (!territory || !territory->Data || territory->Data->Cooldown.Value() > 0)
        {
            Hint("taskHelp_5");
            return;
        }
    }
    else if (task.State == 2 || task.State == 3 || task.State == 5)
    {
        territory = spawner ? spawner->GetTerritoryByType(TerritoriesType::NotPurchased) : nullptr;
        if (!territory || !territory->Data || territory->Data->Cooldown.Value() > 0)
        {
            Hint("taskHelp_5_1");
            return;
        }
    }
    else
        return;
    TerritoryArrow(territory, true);
}

void TaskHelpComponent::TerritoryArrow(Territory* territory, bool scrollToIt)
{
    if (!territory)
        return;
    // Without scrollToIt the view goes to height 0 rather than staying where it is.
    if (auto* follow = _followPoint.Get())
        follow->ScrollToY(scrollToIt ? territory->GetTransform().Position().y : 0.0f);
    SetArrow(territory, territory);
}

void TaskHelpComponent::ButtonArrow(const std::string& name, Engine::Ref<Engine::GameObject>& cache)
{
    // The search by name runs when the cache is empty; a button once found is reused on later
    // clicks.
    if (!cache)
        cache = GetGameObject()->GetWorld().Find(name);
    Engine::GameObject* button = cache.Get();
    if (!button)
        return;
    // The arrow belongs to an interface and not to a fixed component type, so the components are
    // tried in turn and the first that implements it is used.
    for (Engine::Component* component : button->GetComponents<Engine::Component>())
        if (auto* arrow = dynamic_cast<IArrowHandler*>(component))
        {
            SetArrow(arrow, component);
            return;
        }
    // Reached when the button exists but none of its components handles an arrow; the key with the
    // button's name keeps repeated clicks from filling the log.
    Engine::Log::Once("taskhelp:" + name, "the button " + name + " shows no guide arrow");
}

void TaskHelpComponent::SetArrow(IArrowHandler* arrow, Engine::Component* owner)
{
    // The old arrow is hidden before its pointer is overwritten, or nothing could hide it
    // afterwards. With an equal ArrowId it stays up and is just shown again.
    if (_currentArrow && _currentArrowOwner && _currentArrow->ArrowId() != arrow->ArrowId())
        _currentArrow->HideArrow();
    _currentArrow = arrow;
    _currentArrowOwner = owner;
    arrow->ShowArrow();
}

void TaskHelpComponent::Hint(const std::string& key)
{
    if (auto* hints = _hintsController.Get())
        hints->ShowHint(key);
}

// Shows an arrow unasked for four tasks, "1-4", "2-1", "2-2" and "2-6", on the Sheep farm after
// its tutorial. The checks run from the farm down to the territory, and the first that fails ends
// the call.
void TaskHelpComponent::Update()
{
    auto* tasks = _taskComponent.Get();
    Model::Models::FarmModel* farm = tasks ? tasks->FarmModel() : nullptr;
    if (!farm || farm->Type != Model::FarmType::Sheep || !farm->TutorialCompleted())
        return;
    const int part = farm->Part.Value();
    // Limited to parts 1 and 2, and held back while the progress animation is on.
    if ((part != 1 && part != 2) ||
        Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).ProgressAnimation)
        return;
    const Task* task = tasks->GetCurrentTask();
    if (!task || task->Done)
        return;
    auto* spawner = _territorySpawner.Get();
    if (!spawner)
        return;
    Territory* territory = nullptr;
    if (task->Id == "2-2")
        territory = spawner->GetTerritoryByType(TerritoriesType::NotPurchased);
    else if (task->Id == "2-1")
        territory = spawner->GetTerritoryForBuy();
    else if (task->Id == "1-4")
    {
        territory = spawner->GetTerritoryByType(TerritoriesType::Repository);
        // An arrow to the repository makes sense when it holds something: with a Volume of 0 the
        // pointer is cleared and no arrow shows.
        if (territory && (!territory->Data || territory->Data->Volume.Value() <= 0))
            territory = nullptr;
    }
    else if (task->Id == "2-6")
        territory = spawner->GetTerritoryByType(TerritoriesType::House);
    // Null for other task Ids and for failed lookups.
    if (territory)
        territory->ShowArrow();
}

} // namespace Orvelle::UI::TaskBoard
