// One task definition and, once a farm copies it, that farm's live state of the task. Copying copies
// every field; saves keep only Id, Progress, AwardTaken and Done.
#pragma once

#include "game/Model/Definitions/Tasks/AwardType.h"
#include "game/Model/Definitions/Tasks/TaskType.h"

#include <string>

namespace Orvelle::Model::Definitions::Tasks
{

struct Task
{
    std::string Id; // unique within the game; the key of saved progress
    TaskType Type = TaskType::BuyAnimal;
    int State = 0; // breed, territory kind or level; 0 = any
    int Count = 0; // target amount
    int Progress = 0;
    int Sort = 10; // position on the task board
    int Award = 1;
    Tasks::AwardType AwardType = Tasks::AwardType::Diamonds;
    bool AwardTaken = false;
    bool Done = false;
    std::string Icon;   // picture name
    std::string Locale; // text key; "$1" stands for Count, "$2" for State
    int UniqueId = 0;
};

} // namespace Orvelle::Model::Definitions::Tasks
