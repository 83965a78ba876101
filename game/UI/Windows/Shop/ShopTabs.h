// The four tabs of the shop window, by the number its tab buttons and callers use.
#pragma once

namespace Orvelle::UI::Windows
{

enum class ShopTabs : int
{
    Diamond = 0,
    Money = 1,
    Animal = 2,
    Boost = 3,
};

} // namespace Orvelle::UI::Windows
