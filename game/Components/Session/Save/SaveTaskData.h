// The saved progress of one chapter task (a value record): the rest of a task always comes from the
// definitions when the farm is loaded.
#pragma once

#include <string>

namespace Orvelle::Model::Definitions::Tasks
{
struct Task;
}

namespace Orvelle::Components::Session
{

struct SaveTaskData
{
    std::string Id;
    int Progress = 0;
    bool AwardTaken = false;
    bool Done = false;

    SaveTaskData() = default;
    explicit SaveTaskData(const Model::Definitions::Tasks::Task& task);

    friend bool operator==(const SaveTaskData&, const SaveTaskData&) = default;
};

} // namespace Orvelle::Components::Session
