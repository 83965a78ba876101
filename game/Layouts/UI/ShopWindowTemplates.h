// The shop window's template (its four tabs and their pages: diamond packs with the free diamond, money
// packs with the free money, the farm's breeds, the feed boosts with the collector) and the donate window's,
// with every layout value of both: sizes, places, pictures, the money packs' diamonds and the boosts' prices.
#pragma once

#include <array>

namespace Orvelle::Engine
{
class World;
}

namespace Orvelle::Layouts::UI
{

class ShopWindowTemplates
{
public:
    // Diamonds of the money tab's packs, in display order.
    static constexpr std::array<int, 3> MoneyPackCounts{10, 50, 200};

    struct Boost
    {
        int multiply;
        int price;     // diamonds; 0 = free
        int openLevel; // farm chapter from which it is sold
        bool ad;       // offered for an advertisement too
    };
    static constexpr std::array<Boost, 3> Boosts{{{2, 10, 1, true}, {3, 25, 3, true}, {4, 50, 5, true}}};

    static void Register(Engine::World& world);
};

} // namespace Orvelle::Layouts::UI
