// Where diamonds went. The name travels to analytics as the "type" of "diamonds_spent".
#pragma once

#include <string_view>

namespace Orvelle::Model::Models
{

// Gives each use of diamonds a fixed text, so that the enum overload of
// UserModel::DecrementDiamonds can hand a plain name on to the overload that reports and books the
// change.
enum class HardOutcomePlace : int
{
    buy_farm = 0,
    storage = 1,
    cooldown = 2,
    boost_x2 = 3,
    boost_x3 = 4,
    boost_x4 = 5,
    diamond_collector = 6,
    convertor = 7,
};

constexpr std::string_view PlaceName(HardOutcomePlace place)
{
    // Without a default label, compilers that check enum switches can point out an enumerator that
    // has no name here.
    switch (place)
    {
    case HardOutcomePlace::buy_farm:
        return "buy_farm";
    case HardOutcomePlace::storage:
        return "storage";
    case HardOutcomePlace::cooldown:
        return "cooldown";
    case HardOutcomePlace::boost_x2:
        return "boost_x2";
    case HardOutcomePlace::boost_x3:
        return "boost_x3";
    case HardOutcomePlace::boost_x4:
        return "boost_x4";
    case HardOutcomePlace::diamond_collector:
        return "diamond_collector";
    case HardOutcomePlace::convertor:
        return "convertor";
    }
    return "";
}

} // namespace Orvelle::Model::Models
