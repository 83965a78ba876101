// What a notification badge counts: the other farms (the map button), one farm, or the shop's free diamond.
#pragma once

namespace Orvelle::UI::Windows::Widgets
{

enum class NotificatorType
{
    Map = 0,
    SheepFarm = 1,
    ChickenFarm = 2,
    CowFarm = 3,
    Shop = 4,
};

} // namespace Orvelle::UI::Windows::Widgets
