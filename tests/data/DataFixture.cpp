/*
 * Parses data files on first request and keeps them until the process ends, so the references
 * handed out stay valid. A file that cannot be opened or parsed throws before anything is stored,
 * and the next request tries again.
 */
#include "data/DataFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <stdexcept>

namespace Orvelle::Tests::Data
{
namespace
{

nlohmann::json ReadJson(const std::string& relative)
{
    const std::string path = std::string(ORVELLE_SOURCE_DATA_DIR) + "/" + relative;
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    return nlohmann::json::parse(in); // throws on malformed JSON or bad UTF-8
}

} // namespace

const nlohmann::json& Defs()
{
    static const nlohmann::json defs = ReadJson("DefsFacade.json");
    return defs;
}

const nlohmann::json& Locale(const std::string& lang)
{
    // A map does not move its entries when it grows, so references to earlier languages survive
    // loading another.
    static std::map<std::string, nlohmann::json> tables;
    auto it = tables.find(lang);
    if (it == tables.end())
        it = tables.emplace(lang, ReadJson("Locales/" + lang + ".json")).first;
    return it->second;
}

std::set<std::string> LocaleKeys(const std::string& lang)
{
    std::set<std::string> keys;
    for (const auto& [key, value] : Locale(lang).items())
        keys.insert(key);
    return keys;
}

} // namespace Orvelle::Tests::Data
