// The chapter's tasks of the farm shown when the farm scene was built: every game action that can count for
// a task reports itself here; this advances the first matching task, pays its award when the player takes
// it, picks the task the task board shows, and closes a chapter when the player moves on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Model/Definitions/Tasks/Task.h"
#include "game/Model/Definitions/Tasks/TaskType.h"
#include "game/Model/FarmType.h"
#include "game/Utils/Disposables/IDisposable.h"
#include "game/Utils/Event.h"

#include <functional>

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

class CheckTaskComponent : public Engine::Component
{
public:
    using OnTasksChanged = std::function<void()>;

    void SetGameSession(Model::GameSession* gameSession);

    // Reports progress on the first task of that type and state: currentProgress -1 adds count, any other
    // value sets the progress to it. A task, once done, stays done.
    void TryDoneTask(Model::Definitions::Tasks::TaskType type, int state, int count, int currentProgress);
    // The task the board shows: an award to collect first, then the open task with the smallest Sort (chapter
    // order among equals); nullptr once the chapter is finished.
    const Model::Definitions::Tasks::Task* GetCurrentTask() const;
    // Pays a done task's award once.
    void TakeAward(Model::Definitions::Tasks::Task& task);
    // Closes the chapter: reports it, opens the next with fresh tasks and saves.
    void DonePart();
    bool CheckLastPart() const;
    // Calls handler at once and after every change of the tasks, until the handle is disposed.
    Utils::Disposables::DisposablePtr Subscribe(OnTasksChanged handler);
    // Fresh copies of the farm's current chapter tasks, replacing its task list.
    void SetCurrentPartTask(Model::FarmType farm);
    // Re-measures the chapter's all-territories task after a territory improvement.
    void TryImproveAllTerritoriesTask();
    // Takes the shown farm's model again.
    void UpdateFarmModel();

    Model::Models::FarmModel* FarmModel() const { return _farmModel; }

    // Fresh copies of the definitions' tasks of a farm's chapter `part` (none for an unknown chapter).
    static std::vector<Model::Definitions::Tasks::Task> PartTasks(Model::FarmType farm, int part);

protected:
    void Awake() override;

private:
    Model::GameSession* Session() const { return _gameSession.Get(); }
    void Changed() { OnChanged.Invoke(); }

    Engine::Ref<Model::GameSession> _gameSession;
    Model::Models::FarmModel* _farmModel = nullptr;
    Utils::Event<> OnChanged;
};

} // namespace Orvelle::Components::Session
