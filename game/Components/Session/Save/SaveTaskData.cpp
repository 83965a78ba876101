// The task record from a farm's live task.
#include "game/Components/Session/Save/SaveTaskData.h"

#include "game/Model/Definitions/Tasks/Task.h"

namespace Orvelle::Components::Session
{

SaveTaskData::SaveTaskData(const Model::Definitions::Tasks::Task& task)
    : Id(task.Id), Progress(task.Progress), AwardTaken(task.AwardTaken), Done(task.Done)
{
}

} // namespace Orvelle::Components::Session
