// The game's state as scripts and tools read it: a JSON object of plain values, grouped by what they belong
// to ({"sheep": {"money": 25000, ...}, "user": {"diamonds": 120}}). A script names a value by its keys joined
// with "." ("sheep.money"). The engine knows no game: the program fills this in from its live models.
#pragma once

#include <nlohmann/json.hpp>

namespace Orvelle::Engine
{

class IStateProvider
{
public:
    virtual ~IStateProvider() = default;
    // The state now; an empty object when there is none yet (before the game has loaded).
    virtual nlohmann::json State() const = 0;
};

} // namespace Orvelle::Engine
