#include "engine/store/StoredSettings.h"

#include "engine/system/AtomicFile.h"
#include "engine/system/Log.h"

#include <nlohmann/json.hpp>

namespace Orvelle::Engine
{

StoredSettings& StoredSettings::I()
{
    static StoredSettings instance;
    return instance;
}

bool StoredSettings::Open(const std::filesystem::path& path)
{
    // Cleared before anything can fail, so a false result still leaves a usable empty store bound
    // to the new path.
    _values.clear();
    _path = path;
    _dirty = false;
    std::error_code ec;
    // No file yet is the normal first start and counts as success.
    if (!std::filesystem::exists(path, ec))
        return true;
    std::string text, error;
    if (!AtomicFile::Read(path, text, &error))
    {
        Log::Line("stored settings: " + error + "; starting empty");
        return false;
    }
    // Stored as {"key": {"s": "text"} | {"i": 1} | {"f": 1.5}} so each value keeps its kind.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
    {
        // Keep the damaged copy beside it: the next Save() replaces the file, nothing is lost for good.
        auto aside = path;
        // Appends to the file name itself: "a.json" becomes "a.json.damaged". An earlier copy of
        // that name is overwritten.
        aside += ".damaged";
        std::filesystem::copy_file(path, aside, std::filesystem::copy_options::overwrite_existing, ec);
        Log::Line("stored settings: " + path.string() + " is damaged (kept as " + aside.filename().string() +
                  "); starting empty");
        return false;
    }
    for (auto& [key, entry] : json.items())
    {
        // Entries of an unexpected shape are skipped one by one, so the others still load; the
        // skipped ones are absent from the next Save.
        if (!entry.is_object() || entry.size() != 1)
            continue;
        // The letter decides the kind, not the look of the number: {"f": 2} loads as a float,
        // while {"i": 1.5} matches no branch and is skipped.
        if (auto s = entry.find("s"); s != entry.end() && s->is_string())
            _values[key] = s->get<std::string>();
        else if (auto i = entry.find("i"); i != entry.end() && i->is_number_integer())
            _values[key] = i->get<int>();
        else if (auto f = entry.find("f"); f != entry.end() && f->is_number())
            _values[key] = f->get<float>();
    }
    return true;
}

void StoredSettings::Reset()
{
    _values.clear();
    // Forgetting the path also detaches the store from its file, so a later Save writes nothing.
    _path.clear();
    _dirty = false;
}

void StoredSettings::SetString(const std::string& key, const std::string& value)
{
    _values[key] = value;
    _dirty = true;
}
void StoredSettings::SetInt(const std::string& key, int value)
{
    _values[key] = value;
    _dirty = true;
}
void StoredSettings::SetFloat(const std::string& key, float value)
{
    _values[key] = value;
    _dirty = true;
}

std::string StoredSettings::GetString(const std::string& key, const std::string& def) const
{
    auto it = _values.find(key);
    if (it == _values.end())
        return def;
    // Kinds are not converted: a key set with SetInt gives the default in GetString and GetFloat.
    // The other getters follow the same rule.
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}
int StoredSettings::GetInt(const std::string& key, int def) const
{
    auto it = _values.find(key);
    if (it == _values.end())
        return def;
    const auto* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}
float StoredSettings::GetFloat(const std::string& key, float def) const
{
    auto it = _values.find(key);
    if (it == _values.end())
        return def;
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}
bool StoredSettings::HasKey(const std::string& key) const { return _values.count(key) != 0; }
void StoredSettings::DeleteKey(const std::string& key)
{
    // erase returns how many entries went, so deleting an unknown key does not mark the store
    // dirty.
    if (_values.erase(key))
        _dirty = true;
}
void StoredSettings::DeleteAll()
{
    _values.clear();
    _dirty = true;
}

bool StoredSettings::Save()
{
    // A store that was never opened, or was reset, lives in memory only; saving it succeeds
    // without writing.
    if (_path.empty())
        return true;
    nlohmann::json json = nlohmann::json::object();
    for (auto& [key, value] : _values)
    {
        // The doubled braces make a one-entry object such as {"s": "text"}, the form Open expects.
        if (auto s = std::get_if<std::string>(&value))
            json[key] = {{"s", *s}};
        else if (auto i = std::get_if<int>(&value))
            json[key] = {{"i", *i}};
        else if (auto f = std::get_if<float>(&value))
            json[key] = {{"f", *f}};
    }
    std::string error;
    if (!AtomicFile::Write(_path, json.dump(1), &error))
    {
        // Logged once under this key, so repeated failing saves do not flood the log. _dirty stays
        // as it was, because the changes are not yet on disk.
        Log::Once("settings-save", "stored settings: " + error);
        return false;
    }
    _dirty = false;
    return true;
}

} // namespace Orvelle::Engine
