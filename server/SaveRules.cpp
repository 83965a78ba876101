// Checking a save against the definitions.
#include "server/SaveRules.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "protocol/JsonCodec.h"

namespace Orvelle::Server
{

namespace
{

using Orvelle::Components::Session::Network::Structures::JsonCodec;

// The position is the farm's number: it indexes save.farms and the count arrays, and Check
// requires it as the farm's Type, so CowFarm must carry 2. The names are also keys in the
// definitions, so the order must not change.
constexpr const char* kFarms[3] = {"SheepFarm", "ChickenFarm", "CowFarm"};

std::string Range(const std::string& name, std::int64_t low, std::int64_t high)
{
    return name + " must be an integer from " + std::to_string(low) + " to " + std::to_string(high);
}

// Empty when number is absent or an integer within [low, high].
std::string Within(const SaveSummary::Number& number, const std::string& name, std::int64_t low,
                   std::int64_t high)
{
    if (!number.present)
    {
        return {};
    }
    // The integer and huge flags are tested before value, so the comparison with the bounds
    // decides only for a number that passed both. Both ends are allowed.
    if (!number.integer || number.huge || number.value < low || number.value > high)
    {
        return Range(name, low, high);
    }
    return {};
}

} // namespace

bool SaveRules::Load(const std::string& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        if (error)
        {
            *error = "cannot open " + path;
        }
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), error);
}

// A failed parse returns before any count is touched, so the earlier bounds stay in force.
bool SaveRules::LoadText(const std::string& text, std::string* error)
{
    JsonCodec::Limits limits;
    limits.maxBytes = 64 * 1024 * 1024;
    auto json = JsonCodec::Parse(text, error, limits);
    if (!json || !json->is_object())
    {
        // The message is set here only when parsing succeeded but gave something other than an
        // object; otherwise *error stays as Parse left it.
        if (error && json)
        {
            *error = "the definitions are not a JSON object";
        }
        return false;
    }
    // Stores only the length of each farm's list. A missing section or list keeps the count it
    // had, which is -1 on a fresh object, and loading still succeeds.
    const auto sizes = [&](const char* section, std::array<std::int64_t, 3>& out)
    {
        const auto found = json->find(section);
        if (found == json->end() || !found->is_object())
        {
            return;
        }
        for (int farm = 0; farm < 3; ++farm)
        {
            const auto list = found->find(kFarms[farm]);
            if (list != found->end() && list->is_array())
            {
                out[farm] = static_cast<std::int64_t>(list->size());
            }
        }
    };
    sizes("PartsSettings", _chapters);
    sizes("AnimalsSettings", _breeds);
    sizes("BasicTerritories", _cells);
    return true;
}

// Stops at the first broken rule and returns its message. Absent farms and absent numbers pass, so
// a partial save is judged by what it holds.
std::string SaveRules::Check(const SaveSummary& save, std::int64_t dayNumber) const
{
    std::string why = Within(save.activeFarm, "ActiveFarm", 0, 2);
    if (!why.empty())
    {
        return why;
    }
    constexpr auto kIntMax = static_cast<std::int64_t>(std::numeric_limits<int>::max());
    for (int i = 0; i < 3; ++i)
    {
        const auto& farm = save.farms[i];
        if (!farm.present)
        {
            continue;
        }
        const std::string name = kFarms[i];
        // The range i to i pins Type to the farm's own position. Part may equal the chapter count:
        // with 5 chapters, 0 to 5 pass. Without a count, the limit is the largest int.
        if (!(why = Within(farm.type, name + ".Type", i, i)).empty() ||
            !(why = Within(farm.money, name + ".Money", 0, kMaxMoney)).empty() ||
            !(why = Within(farm.part, name + ".Part", 0, _chapters[i] >= 0 ? _chapters[i] : kIntMax)).empty())
        {
            return why;
        }
        if (farm.animalsNotArray || farm.animals > kMaxAnimals)
        {
            return name + ".Animals must be an array of at most " + std::to_string(kMaxAnimals) + " animals";
        }
        // Breeds count from 0, so 10 breeds allow 0 to 9. An empty list is treated like a missing
        // one and leaves only the int limit.
        const std::int64_t highestBreed = _breeds[i] >= 1 ? _breeds[i] - 1 : kIntMax;
        // The lowest and highest breed stand for the whole list, so two comparisons cover every
        // animal; they are looked at only when there is one.
        if (farm.animals > 0 &&
            (farm.breedNotInteger || farm.lowestBreed < 0 || farm.highestBreed > highestBreed))
        {
            return Range(name + ".Animals[].Type (the breed)", 0, highestBreed);
        }
        // Unlike breeds, a count of 0 is taken literally here and allows no cells; 64 applies only
        // when the definitions gave no count.
        const std::int64_t cells = _cells[i] >= 0 ? _cells[i] : 64;
        if (farm.territoriesNotArray || static_cast<std::int64_t>(farm.territories) > cells)
        {
            return name + ".Territories must be an array of at most " + std::to_string(cells) + " cells";
        }
        if (farm.territories > 0 &&
            (farm.kindNotInteger || farm.lowestKind < 0 || farm.highestKind > kHighestKind))
        {
            return Range(name + ".Territories[].Type and BoughtType (the kind)", 0, kHighestKind);
        }
    }
    if (!(why = Within(save.diamonds, "User.Diamonds", 0, kIntMax)).empty())
    {
        return why;
    }
    // CurrentDay grows by one with each new day the server grants, so it never passes the server's count
    // (one more allows for a game that counts its first day from 1 and the server's from 1 as well).
    return Within(save.currentDay, "User.CurrentDay", 0, std::max<std::int64_t>(dayNumber, 1) + 1);
}

std::int64_t SaveRules::DiamondAllowance(std::int64_t seconds) const
{
    // Whole hours are counted and one is added, so even saves moments apart get an hour's worth.
    // With the defaults, 5400 seconds is 1 hour and gives 500 + 300 * 2 = 1100. A negative span
    // counts as 0 and gives 800.
    const std::int64_t hours = std::max<std::int64_t>(seconds, 0) / 3600;
    // The hours stop at 8760, one year, which keeps the product bounded however long the player
    // was away.
    return _diamondAllowance + _diamondsPerHour * std::min<std::int64_t>(hours + 1, 24 * 365);
}

} // namespace Orvelle::Server
