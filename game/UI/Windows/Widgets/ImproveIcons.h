// The pictures of improvements shown by the territory and collector windows.
#pragma once

namespace Orvelle::UI::Windows::Widgets
{

enum class ImproveIcons
{
    Grass = 0,
    Water = 1,
    Fair = 2,
    WoolCollector = 3,
    WoolRepository = 4,
    EggCollector = 5,
    EggRepository = 6,
    MilkCollector = 7,
    MilkRepository = 8,
};

} // namespace Orvelle::UI::Windows::Widgets
