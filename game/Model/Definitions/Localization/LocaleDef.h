// One language table: an ordered list of key/text items, read from a flat JSON object {"key": "text"} and
// filled, when authoring, from a tab-separated sheet (key, Russian text, English text; a "#" key ends it).
#pragma once

#include "game/Model/Definitions/Localization/LocaleItem.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Orvelle::Model::Definitions::Localization
{

class LocaleDef
{
public:
    enum class Languages : int
    {
        RU = 0,
        EN = 1,
    };

    // A GET of url that answers once, on the main loop, with the response text or an error text.
    using Fetch = std::function<void(
        const std::string& url, std::function<void(const std::string& text, const std::string& error)> done)>;

    LocaleDef() = default;
    explicit LocaleDef(std::string url) : _url(std::move(url)) {}

    // Reads a table file; nothing (and why, in *error) when it is missing or not a flat object of texts.
    static std::optional<LocaleDef> LoadFromFile(const std::filesystem::path& path, std::string* error);
    static std::optional<LocaleDef> LoadFromText(std::string_view text, std::string* error);
    // The table as a flat JSON object, in item order.
    std::string ToJsonText() const;

    // Key -> text; a repeated key keeps its first text.
    std::unordered_map<std::string, std::string> GetData() const;
    const std::vector<LocaleItem>& Items() const { return _localeItems; }
    Languages Lang() const { return _lang; }
    const std::string& Url() const { return _url; }

    // Authoring: imports the Russian column of the sheet at the table's address, once per table.
    void UpdateLocaleRU(const Fetch& fetch);
    // Replaces the items with the rows of a sheet: rows split at line feeds, cells at tabs. Rows with an
    // empty key are skipped, rows lacking the language's cell are logged ("Can't parse row: ...") and
    // skipped, and the "#" row ends the table. Returns how many rows were logged.
    int ImportSheet(std::string_view sheet, Languages lang);

private:
    bool AddRow(std::string_view row);

    std::string _url;
    std::vector<LocaleItem> _localeItems;
    bool _request = false; // an import has been started on this table
    Languages _lang = Languages::RU;
};

} // namespace Orvelle::Model::Definitions::Localization
