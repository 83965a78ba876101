// The convertor window's pictures of what is missing: a farm's coin or the diamond.
#pragma once

namespace Orvelle::UI::Windows
{

enum class IconType
{
    SheepMoney = 0,
    ChickenMoney = 1,
    CowMoney = 2,
    Diamond = 3,
};

} // namespace Orvelle::UI::Windows
