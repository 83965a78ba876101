// Which money icon a farm's money bar shows.
#pragma once

namespace Orvelle::UI::Bars
{

enum class MoneyIcon
{
    Sheep = 0,
    Chicken = 1,
    Cow = 2,
};

} // namespace Orvelle::UI::Bars
