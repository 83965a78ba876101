// The kinds of things that fly across the screen as rewards and marks: the three farms' coins (same numbers
// as the farm types, so a farm type is passed as its coin kind), diamonds, the task board's done mark and
// stars.
#pragma once

namespace Orvelle::Components::Animations
{

enum class FlyingType : int
{
    SheepMoney = 0,
    ChickenMoney = 1,
    CowMoney = 2,
    Diamond = 3,
    DoneMark = 4,
    Star = 5,
};

} // namespace Orvelle::Components::Animations
