// The last shortage, kept in the session's Convertor slot for the convertor window: what ran short, by how
// much, and the free way on that a watched advertisement offers (none for purchases without one).
#pragma once

#include "game/UI/Windows/Field/ConvertorType.h"
#include "game/UI/Windows/TerritoryAction.h"

#include <functional>

namespace Orvelle::UI::Windows
{

struct ConvertorData
{
    ConvertorType Type = ConvertorType::Money;
    int Count = 0;    // the missing amount
    int Diamonds = 0; // the full price
    std::function<void()> Callback;
    TerritoryAction ActionType = TerritoryAction::None;
};

} // namespace Orvelle::UI::Windows
