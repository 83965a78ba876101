// The kinds of modal window. The name of each value is also the name of its window template ("UI/" + name).
#pragma once

#include <array>
#include <string_view>

namespace Orvelle::UI::Windows
{

// The values run from 0 to 16 without gaps because ModalsName() uses them as positions in its
// table. A new kind needs a value and a name at the same position, and the array size raised with
// them.
enum class Modals
{
    BuyTerritoryWindow = 0,
    ChangeTerritoryWindow = 1,
    ConvertorWindow = 2,
    ExpelWindow = 3,
    ImproveCollectorWindow = 4,
    MergingWindow = 5,
    MessageWindow = 6,
    SetTerritoryWindow = 7,
    ShopWindow = 8,
    TerritoryWindow = 9,
    FarmProgressWindow = 10,
    ConfirmBuyCooldownWindow = 11,
    DailyWindow = 12,
    DonateWindow = 13,
    SettingsWindow = 14,
    MultiplyWindow = 15,
    CloseGameWindow = 16,
};

constexpr std::string_view ModalsName(Modals modal)
{
    // The position must match the enum: ShopWindow is 8, so its name is the ninth entry. Too few
    // names would still compile and leave empty ones at the end.
    constexpr std::array<std::string_view, 17> names = {
        "BuyTerritoryWindow", "ChangeTerritoryWindow",  "ConvertorWindow",
        "ExpelWindow",        "ImproveCollectorWindow", "MergingWindow",
        "MessageWindow",      "SetTerritoryWindow",     "ShopWindow",
        "TerritoryWindow",    "FarmProgressWindow",     "ConfirmBuyCooldownWindow",
        "DailyWindow",        "DonateWindow",           "SettingsWindow",
        "MultiplyWindow",     "CloseGameWindow",
    };
    // The unsigned cast lets one comparison catch both ends: 17 is past the table and -1 becomes a
    // huge index, so both give "Unknown".
    auto index = static_cast<size_t>(modal);
    return index < names.size() ? names[index] : std::string_view("Unknown");
}

} // namespace Orvelle::UI::Windows
