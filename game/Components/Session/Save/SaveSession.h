// The whole saved game (an object record): the active farm, the three farms, the local file's write time
// (0 in every save sent to the server) and the player. Built fresh for every save.
#pragma once

#include "game/Components/Session/Save/SaveFarmModelData.h"
#include "game/Components/Session/Save/SaveUserData.h"
#include "game/Model/FarmType.h"

namespace Orvelle::Components::Session
{

struct SaveSession
{
    Model::FarmType ActiveFarm = Model::FarmType::Sheep;
    SaveFarmModelData SheepFarm;
    SaveFarmModelData ChickenFarm;
    SaveFarmModelData CowFarm;
    int SaveTime = 0;
    SaveUserData User;

    // Each farm record starts with its own farm type, so that a session missing a farm still names it.
    SaveSession()
    {
        ChickenFarm.Type = Model::FarmType::Chicken;
        CowFarm.Type = Model::FarmType::Cow;
    }

    friend bool operator==(const SaveSession&, const SaveSession&) = default;
};

} // namespace Orvelle::Components::Session
