// Reading the diamond packs out of the definitions file.
#include "server/PackageCatalog.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "protocol/JsonCodec.h"

namespace Orvelle::Server
{

using Orvelle::Components::Session::Network::Structures::JsonCodec;

bool PackageCatalog::Load(const std::string& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        if (error)
        {
            *error = "cannot read the definitions file " + path;
        }
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!LoadText(text.str(), error))
    {
        if (error)
        {
            *error = path + ": " + *error;
        }
        return false;
    }
    return true;
}

bool PackageCatalog::LoadText(const std::string& text, std::string* error)
{
    JsonCodec::Limits limits;
    limits.maxBytes = std::numeric_limits<std::size_t>::max();
    limits.maxDepth = 256;
    auto json = JsonCodec::Parse(text, error, limits);
    if (!json)
    {
        return false;
    }
    const auto fail = [&](const std::string& why)
    {
        if (error)
        {
            *error = why;
        }
        return false;
    };
    if (!json->is_object() || !json->contains("PackagesSettings") || !(*json)["PackagesSettings"].is_object())
    {
        return fail("no PackagesSettings object");
    }
    const auto& settings = (*json)["PackagesSettings"];
    if (!settings.contains("Packages") || !settings["Packages"].is_array())
    {
        return fail("PackagesSettings has no Packages array");
    }
    std::map<int, Pack> packs;
    for (const auto& item : settings["Packages"])
    {
        int id = 0;
        int diamonds = 0;
        int bonus = 0;
        if (!item.is_object() || !JsonCodec::Take(item, "Id", id, error) ||
            !JsonCodec::Take(item, "Diamonds", diamonds, error) ||
            !JsonCodec::Take(item, "Bonus", bonus, error))
        {
            return fail("a package is not an object of integers Id, Diamonds, Bonus");
        }
        if (id <= 0 || diamonds < 0 || bonus < 0 || diamonds > std::numeric_limits<int>::max() - bonus)
        {
            return fail("package " + std::to_string(id) + " has an invalid id or diamond count");
        }
        packs[id] = Pack{id, diamonds + bonus};
    }
    if (packs.empty())
    {
        return fail("PackagesSettings.Packages is empty");
    }
    _packs = std::move(packs);
    return true;
}

std::optional<PackageCatalog::Pack> PackageCatalog::Find(int id) const
{
    auto it = _packs.find(id);
    if (it == _packs.end())
    {
        return std::nullopt;
    }
    return it->second;
}

} // namespace Orvelle::Server
