#include "game/Model/Models/UserModel.h"

#include "engine/services/Services.h"

#include <algorithm>
#include <climits>

namespace Orvelle::Model::Models
{

namespace
{

void Report(const char* event, std::string_view place, int value)
{
    Engine::Services::Analytics().LogEvent(event, {{"type", Engine::AnalyticsValue(std::string(place))},
                                                   {"count", Engine::AnalyticsValue(int64_t{value})}});
}

// The balance saturates at the int range instead of wrapping round.
int Add(int balance, int64_t change)
{
    // For example, 2147483640 + 10 gives 2147483647.
    return static_cast<int>(std::clamp<int64_t>(int64_t{balance} + change, INT_MIN, INT_MAX));
}

} // namespace

void UserModel::IncrementDiamonds(int value, HardIncomePlace place)
{
    // PlaceName yields a string_view, so this picks the text overload and does not call itself.
    IncrementDiamonds(value, PlaceName(place));
}

void UserModel::DecrementDiamonds(int value, HardOutcomePlace place)
{
    DecrementDiamonds(value, PlaceName(place));
}

void UserModel::IncrementDiamonds(int value, std::string_view place)
{
    if (place != PlaceName(HardIncomePlace::donate))
        Report("diamonds_get", place, value);
    Diamonds.SetValue(Add(Diamonds.Value(), value));
}

void UserModel::DecrementDiamonds(int value, std::string_view place)
{
    Report("diamonds_spent", place, value);
    // Widened before the minus, because the negative of INT_MIN does not fit in an int.
    Diamonds.SetValue(Add(Diamonds.Value(), -int64_t{value}));
}

// The timer stops at zero: 600 less 700 seconds gives 0, not -100.
void UserModel::DecrementFreeDiamondTime(int time)
{
    // In 64 bits: a stored timer below zero minus a long offline time would wrap round in int.
    TakeFreeDiamondTime.SetValue(
        static_cast<int>(std::clamp<int64_t>(int64_t{TakeFreeDiamondTime.Value()} - time, 0, INT_MAX)));
}

} // namespace Orvelle::Model::Models
