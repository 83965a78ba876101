// Where diamonds came from. The name travels to analytics as the "type" of "diamonds_get".
#pragma once

#include <string_view>

namespace Orvelle::Model::Models
{

// Gives each source of diamonds a fixed text, so that the enum overload of
// UserModel::IncrementDiamonds can hand a plain name on to the overload that reports and books the
// change.
enum class HardIncomePlace : int
{
    diamond_animal = 0,
    chapter_award = 1,
    task_award = 2,
    daily_award_day = 3,
    daily_award = 4,
    donate = 5,
    bank_page = 6,
    take_ad_diamond = 7,
};

constexpr std::string_view PlaceName(HardIncomePlace place)
{
    switch (place)
    {
    case HardIncomePlace::diamond_animal:
        return "diamond_animal";
    case HardIncomePlace::chapter_award:
        return "chapter_award";
    case HardIncomePlace::task_award:
        return "task_award";
    case HardIncomePlace::daily_award_day:
        return "daily_award_day";
    case HardIncomePlace::daily_award:
        return "daily_award";
    // UserModel compares the place with this name to leave out the diamonds_get event.
    case HardIncomePlace::donate:
        return "donate";
    case HardIncomePlace::bank_page:
        return "bank_page";
    case HardIncomePlace::take_ad_diamond:
        return "take_ad_diamond";
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    return "";
}

} // namespace Orvelle::Model::Models
