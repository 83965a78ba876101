// What a territory window was about to do when the money ran short; the convertor and its advertisement
// offer read it, and its name goes into the advertisement's place ("Buy_territory").
#pragma once

#include <string_view>

namespace Orvelle::UI::Windows
{

enum class TerritoryAction
{
    None = 0,
    Improve = 1,
    Set = 2,
    Buy = 3
};

constexpr std::string_view TerritoryActionName(TerritoryAction action)
{
    switch (action)
    {
    case TerritoryAction::Improve:
        return "Improve";
    case TerritoryAction::Set:
        return "Set";
    case TerritoryAction::Buy:
        return "Buy";
    case TerritoryAction::None:
        break;
    }
    return "None";
}

} // namespace Orvelle::UI::Windows
