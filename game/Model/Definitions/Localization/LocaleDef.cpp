/*
 * Holds the texts of one language as an ordered list of keys and values, filled from a JSON object
 * or from a tab-separated sheet. For a sheet, UpdateLocaleRU fetches the text and ImportSheet cuts
 * it into rows for AddRow, which picks the column by _lang. The list may hold a key twice; GetData
 * and ToJsonText both let the first entry win.
 */
#include "game/Model/Definitions/Localization/LocaleDef.h"

#include "engine/system/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Orvelle::Model::Definitions::Localization
{

namespace
{

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    // Always yields at least one part, even for empty text, which is why AddRow can read cells[0]
    // directly. The parts are views, so text must outlive them.
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true)
    {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos)
        {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

} // namespace

std::optional<LocaleDef> LocaleDef::LoadFromFile(const std::filesystem::path& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        if (error)
            *error = path.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string why;
    auto table = LoadFromText(text.str(), &why);
    if (!table && error)
        *error = path.string() + ": " + why;
    return table;
}

std::optional<LocaleDef> LocaleDef::LoadFromText(std::string_view text, std::string* error)
{
    // With exceptions off, a syntax error comes back as a discarded value. ordered_json keeps the
    // file's key order.
    auto root = nlohmann::ordered_json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        if (error)
            *error = "not a JSON object of texts";
        return std::nullopt;
    }
    LocaleDef table;
    table._localeItems.reserve(root.size());
    for (const auto& [key, value] : root.items())
    {
        if (!value.is_string())
        {
            if (error)
                *error = "the text of \"" + key + "\" is not a string";
            return std::nullopt;
        }
        table._localeItems.push_back({key, value.get<std::string>()});
    }
    return table;
}

std::string LocaleDef::ToJsonText() const
{
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    for (const auto& item : _localeItems)
        if (!root.contains(item.Key))
            root[item.Key] = item.Value;
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::unordered_map<std::string, std::string> LocaleDef::GetData() const
{
    std::unordered_map<std::string, std::string> data;
    data.reserve(_localeItems.size());
    for (const auto& item : _localeItems)
        data.emplace(item.Key, item.Value);
    return data;
}

void LocaleDef::UpdateLocaleRU(const Fetch& fetch)
{
    if (_request)
        return;
    // Set before the fetch, so a second call while waiting starts no other request.
    _request = true;
    _lang = Languages::RU;
    fetch(_url,
          [this](const std::string& text, const std::string& error)
          {
              // On failure the old texts stay, since only ImportSheet clears them.
              if (!error.empty())
              {
                  Engine::Log::Line("Locale import from " + _url + " failed: " + error);
                  return;
              }
              ImportSheet(text, Languages::RU);
          });
}

int LocaleDef::ImportSheet(std::string_view sheet, Languages lang)
{
    _lang = lang;
    _localeItems.clear();
    int failures = 0;
    for (std::string_view row : Split(sheet, '\n'))
    {
        // Sheets saved on another system end their lines with CR LF; the CR is not part of the text.
        if (!row.empty() && row.back() == '\r')
            row.remove_suffix(1);
        // Without a tab, the whole row is the key. The "#" row still goes through AddRow before
        // the loop ends.
        const bool last = row.substr(0, row.find('\t')) == "#";
        if (!AddRow(row))
            ++failures;
        if (last)
            break;
    }
    return failures;
}

bool LocaleDef::AddRow(std::string_view row)
{
    const auto cells = Split(row, '\t');
    if (cells[0].empty())
        return true;
    // Cell 0 is the key, so a Russian row needs at least two cells and other languages need three.
    const size_t column = _lang == Languages::RU ? 1 : 2;
    if (cells.size() <= column)
    {
        Engine::Log::Line("Can't parse row: " + std::string(row) + ".\n " + "the row has no cell " +
                          std::to_string(column + 1));
        return false;
    }
    _localeItems.push_back({std::string(cells[0]), std::string(cells[column])});
    return true;
}

} // namespace Orvelle::Model::Definitions::Localization
