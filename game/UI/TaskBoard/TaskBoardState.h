// What the task board shows: a task in progress, a done task waiting for its award, a finished chapter
// waiting to be closed, or the farm's last chapter finished.
#pragma once

namespace Orvelle::UI::TaskBoard
{

enum class TaskBoardState
{
    Active = 0,
    DoneTask = 1,
    DonePart = 2,
    DoneFarm = 3,
};

} // namespace Orvelle::UI::TaskBoard
