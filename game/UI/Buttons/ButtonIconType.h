// The pictures a game button's icon can show. The three money values are the FarmType number + 1.
#pragma once

namespace Orvelle::UI::Buttons
{

enum class ButtonIconType
{
    Lock = 0,
    SheepMoney = 1,
    ChickenMoney = 2,
    CowMoney = 3,
    Diamond = 4,
};

} // namespace Orvelle::UI::Buttons
