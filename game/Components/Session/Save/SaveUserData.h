// The saved player (a value record): identity, diamonds, offers, tutorials and the day counter. The award
// day is not saved: the server reports it at start-up.
#pragma once

#include <string>

#include "game/Model/Models/AdditionalTutorial.h"

namespace Orvelle::Model::Models
{
class UserModel;
}

namespace Orvelle::Components::Session
{

struct SaveUserData
{
    std::string Id;
    std::string Test;
    int Diamonds = 0;
    std::string Hash;
    int TakeFreeDiamondTime = 0;
    std::string Build;
    int Counter = 0;
    Model::Models::AdditionalTutorial Tutorials;
    bool TakenFreeDiamonds = false;
    bool Starterpack = false;
    bool TakenDailyAward = false;
    int CurrentDay = 0;
    bool Newbie = false;

    SaveUserData() = default;
    explicit SaveUserData(const Model::Models::UserModel& model);

    friend bool operator==(const SaveUserData&, const SaveUserData&) = default;
};

} // namespace Orvelle::Components::Session
