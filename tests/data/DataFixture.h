// Loads the shipped data files once for the data checks (read straight with nlohmann-json, so the
// checks do not depend on the game's own loader).
#pragma once

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace Orvelle::Tests::Data
{

// Numbers of the enumerations the data uses.
enum Kind : int
{
    Closed = 0,
    NotPurchased = 1,
    Grass = 2,
    Water = 3,
    Merging = 4,
    Repository = 5,
    House = 6,
    Cave = 7
};

inline const std::vector<std::string> FarmNames = {"Sheep", "Chicken", "Cow"};

// The parsed file; a missing or broken file fails the test that asks for it.
const nlohmann::json& Defs();
const nlohmann::json& Locale(const std::string& lang);

// Keys of a locale table.
std::set<std::string> LocaleKeys(const std::string& lang);

} // namespace Orvelle::Tests::Data
