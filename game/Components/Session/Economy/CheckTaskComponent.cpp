/*
 * Keeps the progress of chapter tasks in the PartTasks list of the farm model, to which this
 * component holds only a pointer, taken in Awake and again in UpdateFarmModel. TryDoneTask moves
 * Progress and sets Done, GetCurrentTask picks from the same list, TakeAward marks and pays, and
 * DonePart swaps in the next chapter's list. Each of those changes ends in Changed, which runs the
 * handlers added through Subscribe. Without a farm model, reports are dropped and GetCurrentTask
 * returns nullptr.
 */
#include "game/Components/Session/Economy/CheckTaskComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/Components/FarmSceneContext.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Components/Session/Services/AdsUtils.h"
#include "game/Components/Session/SessionStartComponent.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"

#include <algorithm>
#include <set>

namespace Orvelle::Components::Session
{

void CheckTaskComponent::SetGameSession(Model::GameSession* gameSession)
{
    _gameSession = gameSession;
}

using Model::FarmType;
using Model::Definitions::DefsFacade;
using Model::Definitions::Tasks::AwardType;
using Model::Definitions::Tasks::Task;
using Model::Definitions::Tasks::TaskType;

void CheckTaskComponent::Awake()
{
    FarmSceneContext::Of(GetGameObject()->GetWorld()).Enter(this);
    if (!_gameSession)
        _gameSession = Model::GameSession::Find(GetGameObject()->GetWorld());
    Model::GameSession* session = Session();
    if (!session)
        return;
    _farmModel = session->Farm(session->ActiveFarm());
    for (FarmType farm : {FarmType::Sheep, FarmType::Chicken, FarmType::Cow})
    {
        const auto* model = session->Farm(farm);
        // Only an empty list is filled, so progress already held in a farm's tasks survives a
        // rebuild of the scene. A farm at chapter 0 gets no tasks.
        if (model && model->PartTasks.empty() && model->Part.Value() > 0)
            SetCurrentPartTask(farm);
    }
}

void CheckTaskComponent::UpdateFarmModel()
{
    if (Model::GameSession* session = Session())
        _farmModel = session->Farm(session->ActiveFarm());
}

std::vector<Task> CheckTaskComponent::PartTasks(FarmType farm, int part)
{
    const auto& chapters = DefsFacade::I().FarmTasks(farm);
    // Chapters count from 1 and the vector from 0, so part 3 reads index 2. Testing part < 1 first
    // keeps 0 and negative values out of the cast to size_t.
    if (part < 1 || static_cast<size_t>(part) > chapters.size())
        return {};
    return chapters[static_cast<size_t>(part - 1)].Tasks;
}

void CheckTaskComponent::SetCurrentPartTask(FarmType farm)
{
    Model::GameSession* session = Session();
    Model::Models::FarmModel* model = session ? session->Farm(farm) : nullptr;
    if (!model)
        return;
    model->PartTasks = PartTasks(farm, model->Part.Value());
}

void CheckTaskComponent::TryDoneTask(TaskType type, int state, int count, int currentProgress)
{
    if (!_farmModel)
        return;
    auto& tasks = _farmModel->PartTasks;
    auto task = std::find_if(tasks.begin(), tasks.end(),
                             [&](const Task& t) { return t.Type == type && t.State == state; });
    // Leaving here for a done task keeps later reports from changing its Progress or calling the
    // handlers again.
    if (task == tasks.end() || task->Done)
        return;

    // -1 is the marker for adding, so a measured value, 0 included, goes through this branch and
    // may also lower Progress.
    if (currentProgress != -1)
    {
        task->Progress = currentProgress;
        if (task->Progress >= task->Count)
            task->Done = true;
        Changed();
    }
    else if (task->Progress < task->Count)
    {
        // The sum is not capped at Count: with Progress 8, Count 10 and a report of 5, Progress
        // becomes 13 and the task is done.
        task->Progress += count;
        if (task->Progress >= task->Count)
            task->Done = true;
        Changed();
    }

    // This task type can also finish by owning all breeds from 1 to 12, whatever its Progress
    // says. The set counts a breed once however many animals share it, and types outside that
    // range, such as 0, are left out.
    if (type == TaskType::AnimalOnFarm)
    {
        std::set<int> breeds;
        for (const auto& animal : _farmModel->Animals())
            if (animal->Type() >= 1 && animal->Type() <= 12)
                breeds.insert(animal->Type());
        if (breeds.size() == 12)
        {
            // The reference may have moved if a handler changed the list; look the task up again.
            auto again = std::find_if(tasks.begin(), tasks.end(),
                                      [&](const Task& t) { return t.Type == type && t.State == state; });
            if (again != tasks.end())
                again->Done = true;
            Changed();
        }
    }
}

// The result points into the farm's PartTasks, so it must not be kept past a call that replaces
// that list, such as DonePart or SetCurrentPartTask.
const Task* CheckTaskComponent::GetCurrentTask() const
{
    if (!_farmModel)
        return nullptr;
    const auto& tasks = _farmModel->PartTasks;
    // all_of is true for an empty list, so a farm without tasks also returns nullptr here.
    if (std::all_of(tasks.begin(), tasks.end(), [](const Task& t) { return t.Done && t.AwardTaken; }))
        return nullptr;
    for (const auto& task : tasks)
        if (task.Done && !task.AwardTaken)
            return &task;
    // Open before done, then by Sort; the first in the chapter among equals.
    const Task* best = nullptr;
    // Done tasks still in play here have had their award taken, so they lose to an open one. With
    // open tasks of Sort 3, 1 and 1 the second is chosen, because the strict < keeps the earlier
    // of two equals.
    for (const auto& task : tasks)
    {
        if (!best || (!task.Done && best->Done) || (task.Done == best->Done && task.Sort < best->Sort))
            best = &task;
    }
    return best;
}

void CheckTaskComponent::TakeAward(Task& task)
{
    if (task.AwardTaken)
        return;
    // Marked before paying, so a handler that reacts to the new balance and calls back in cannot
    // collect the award twice.
    task.AwardTaken = true;
    Model::GameSession* session = Session();
    if (task.AwardType == AwardType::Diamonds)
    {
        if (session)
            session->User().IncrementDiamonds(task.Award, Model::Models::HardIncomePlace::task_award);
    }
    else if (_farmModel)
    {
        // A negative award is raised to 0 first, since casting it straight to uint64_t would give
        // an enormous sum.
        _farmModel->IncrementMoney(static_cast<uint64_t>(std::max(task.Award, 0)),
                                   Model::Models::SoftIncomePlace::task_award);
    }
    AdsUtils::TryShowInterstitial("ad_interstitial_take_task_award");
    Changed();
}

void CheckTaskComponent::DonePart()
{
    if (!_farmModel)
        return;
    // Logged before IncrementPart, so the event carries the number of the chapter just closed.
    Engine::Services::Analytics().LogEvent("chapter_done",
                                           {{"capter", int64_t{_farmModel->Part.Value()}},
                                            {"farm_id", int64_t{static_cast<int>(_farmModel->Type)}}});
    _farmModel->IncrementPart(1);
    // Reads Part after the increment. Past the last chapter PartTasks returns an empty list, and
    // the board then has no task to show.
    _farmModel->PartTasks = PartTasks(_farmModel->Type, _farmModel->Part.Value());
    if (Model::GameSession* session = Session())
    {
        // The save comes after both the new chapter number and its tasks are in the model, so the
        // two are stored together.
        auto* start = SessionStartComponent::Of(*session);
        if (auto* network = start ? start->Network() : nullptr)
            network->SaveData();
    }
    Changed();
}

bool CheckTaskComponent::CheckLastPart() const
{
    if (!_farmModel)
        return false;
    // Part is raised to at least 0 before the cast, as a negative value would turn into a huge
    // size_t.
    return static_cast<size_t>(std::max(_farmModel->Part.Value(), 0)) ==
           DefsFacade::I().FarmParts(_farmModel->Type).size();
}

Utils::Disposables::DisposablePtr CheckTaskComponent::Subscribe(OnTasksChanged handler)
{
    auto handle = OnChanged.Subscribe(handler);
    handler();
    return handle;
}

void CheckTaskComponent::TryImproveAllTerritoriesTask()
{
    if (!_farmModel)
        return;
    const auto& tasks = _farmModel->PartTasks;
    auto task = std::find_if(tasks.begin(), tasks.end(),
                             [](const Task& t) { return t.Type == TaskType::ImproveAllTerritory; });
    if (task == tasks.end())
        return;
    const int state = task->State;
    int count = 0;
    for (const auto& territory : _farmModel->Territories())
        if (territory->Level.Value() == state)
            ++count;
    // The count goes in as currentProgress, so it replaces Progress and repeated calls do not add
    // up. With State 2 and territories at levels 2, 2 and 1, Progress becomes 2.
    TryDoneTask(TaskType::ImproveAllTerritory, state, 0, count);
}

} // namespace Orvelle::Components::Session
