// The player's state that belongs to no single farm: the identity the server knows, the diamonds shared by
// all farms, the daily-award cycle, the free-diamond offer and the additional tutorials. Diamond changes are
// reported to analytics with the place they came from or went to.
#pragma once

#include "game/Model/Data/Properties/BoolProperty.h"
#include "game/Model/Data/Properties/IntProperty.h"
#include "game/Model/Models/AdditionalTutorial.h"
#include "game/Model/Models/HardIncomePlace.h"
#include "game/Model/Models/HardOutcomePlace.h"

#include <string>
#include <string_view>

namespace Orvelle::Model::Models
{

class UserModel
{
public:
    // Seconds an advertisement diamond puts on the free-diamond timer.
    static constexpr int AdDiamondWait = 600;

    UserModel() = default;
    UserModel(const UserModel&) = delete;
    UserModel& operator=(const UserModel&) = delete;

    bool CheckEnoughtDiamonds(int price) const { return Diamonds.Value() >= price; }
    void IncrementDiamonds(int value, HardIncomePlace place);
    void DecrementDiamonds(int value, HardOutcomePlace place);
    // Sends "diamonds_get" (type, count) unless the place is "donate" (purchases report revenue instead).
    void IncrementDiamonds(int value, std::string_view place);
    // Sends "diamonds_spent" (type, count) before the balance changes. No floor: purchases check first.
    void DecrementDiamonds(int value, std::string_view place);
    void DecrementFreeDiamondTime(int time);

    std::string Id;
    std::string Hash;
    int Counter = 0;
    std::string Build; // kept for the server, never set by the game
    std::string Test;  // kept for the server, never set by the game
    Data::Properties::IntProperty TakeFreeDiamondTime;
    Data::Properties::BoolProperty TakenFreeDiamonds;
    bool TakenDailyAward = false;
    bool Starterpack = false;
    int Daily = 0;      // day of the seven-day award cycle, 1 to 7; from the server at start-up
    int CurrentDay = 0; // new days the player has seen
    Data::Properties::IntProperty Diamonds;
    AdditionalTutorial Tutorials;
    bool Newbie = false; // from the server, never set by the game
};

} // namespace Orvelle::Model::Models
