/*
 * Keeps typed values in memory and writes them to one JSON file with Save(). String keys
 * registered through KeepCopies() also get two plain-text copies beside that file, from which a
 * missing or empty value is read back. KeepCopies() needs the path that Open() sets before it can
 * read them. Setters change memory only and mark _dirty; Save() writes the copies first, then the
 * main file, and clears the mark when the main file succeeded.
 */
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
    // _kept is left alone here, because the branch for a damaged file goes through it to restore
    // the registered keys.
    _values.clear();
    _path = path;
    _dirty = false;
    _damagedCopy.clear();
    std::error_code ec;
    // A missing file counts as success: there are simply no values yet.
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
        // Keep the damaged copy beside it under a name no earlier damage took: the next Save() replaces the
        // file, and nothing is lost for good.
        std::filesystem::path aside;
        // For settings.json the names tried are settings.json.damaged, settings.json.damaged.1,
        // settings.json.damaged.2 and so on.
        for (int n = 0; n < 1000; ++n)
        {
            aside = path;
            aside += n == 0 ? std::string(".damaged") : ".damaged." + std::to_string(n);
            if (!std::filesystem::exists(aside, ec))
                break;
        }
        // With copy_options::none an existing target is an error and is not overwritten;
        // _damagedCopy is set only when the copy was made.
        std::filesystem::copy_file(path, aside, std::filesystem::copy_options::none, ec);
        if (!ec)
            _damagedCopy = aside;
        Log::Line("stored settings: " + path.string() + " is damaged (kept as " + aside.filename().string() +
                  "); starting empty");
        // KeepCopies() only assigns to entries _kept already has here, so the loop stays valid
        // while it runs.
        for (auto& [key, value] : _kept)
        {
            (void)value;
            KeepCopies(key);
        }
        return false;
    }
    for (auto& [key, entry] : json.items())
    {
        // A malformed entry is skipped alone and the rest still load.
        if (!entry.is_object() || entry.size() != 1)
            continue;
        // The member's name decides the kind: {"f": 2} loads as the float 2, while {"i": 1.5} is
        // dropped.
        if (auto s = entry.find("s"); s != entry.end() && s->is_string())
            _values[key] = s->get<std::string>();
        else if (auto i = entry.find("i"); i != entry.end() && i->is_number_integer())
            _values[key] = i->get<int>();
        else if (auto f = entry.find("f"); f != entry.end() && f->is_number())
            _values[key] = f->get<float>();
    }
    return true;
}

// For settings.json and the key "name" this gives settings.json.name and settings.json.name.copy.
std::filesystem::path StoredSettings::CopyPath(const std::string& key, bool second) const
{
    auto file = _path;
    file += "." + key + (second ? ".copy" : "");
    return file;
}

// Registers the key even when no path is open, and answers true only when a value was read back
// from a copy.
bool StoredSettings::KeepCopies(const std::string& key)
{
    if (!_kept.count(key))
        _kept[key] = "";
    if (_path.empty())
        return false;
    bool restored = false;
    // Value(0) stands for a missing key, so a missing value, one of another kind and an empty
    // string all lead to the copies. The second test runs only when a string is present, so
    // std::get cannot throw.
    if (!std::holds_alternative<std::string>(_values.count(key) ? _values[key] : Value(0)) ||
        std::get<std::string>(_values[key]).empty())
    {
        for (bool second : {false, true})
        {
            std::string text;
            // An empty text or one with a line break is not accepted as a value, and the second
            // copy is tried next.
            if (AtomicFile::Read(CopyPath(key, second), text, nullptr) && !text.empty() &&
                text.find_first_of("\n\r") == std::string::npos)
            {
                _values[key] = text;
                _kept[key] = ""; // both copies are written again with the next Save
                _dirty = true;
                restored = true;
                Log::Line("stored settings: " + key + " read back from " +
                          CopyPath(key, second).filename().string());
                break;
            }
        }
    }
    else
    {
        // Copies made by an earlier run count as written when they hold the value already.
        std::string text;
        if (AtomicFile::Read(CopyPath(key, false), text, nullptr))
            _kept[key] = text;
    }
    return restored;
}

// In _kept each key carries the text last known to be in its copies. It moves forward only after
// both writes succeed, so a failed pair is tried again with the next Save().
void StoredSettings::WriteCopies()
{
    for (auto& [key, written] : _kept)
    {
        auto it = _values.find(key);
        if (it == _values.end() || !std::holds_alternative<std::string>(it->second))
            continue;
        const std::string& value = std::get<std::string>(it->second);
        // An empty value never replaces the copies, which therefore keep the last text that was
        // not empty.
        if (value.empty() || value == written)
            continue;
        std::string error;
        // One after the other: a crash between the two leaves one file with the new value and one with the
        // old.
        if (AtomicFile::Write(CopyPath(key, false), value, &error) &&
            AtomicFile::Write(CopyPath(key, true), value, &error))
            written = value;
        else
            Log::Once("settings-copy", "stored settings: " + error);
    }
}

// Unlike Open(), this forgets the registered keys too, and unsaved changes are dropped.
void StoredSettings::Reset()
{
    _values.clear();
    _path.clear();
    _kept.clear();
    _damagedCopy.clear();
    _dirty = false;
}

void StoredSettings::SetString(const std::string& key, const std::string& value)
{
    // The new value also replaces the kind: after SetInt() on the same key, GetString() gives its
    // default.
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
    // Kinds are not converted: a value stored as the int 1 gives def here, not 1.0.
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}
bool StoredSettings::HasKey(const std::string& key) const
{
    return _values.count(key) != 0;
}
void StoredSettings::DeleteKey(const std::string& key)
{
    // Deleting a key that is not there changes nothing, so it does not mark the settings as
    // unsaved.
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
    // Without a path the values live in memory only; that counts as success, but _dirty keeps its
    // state.
    if (_path.empty())
        return true;
    nlohmann::json json = nlohmann::json::object();
    for (auto& [key, value] : _values)
    {
        // The double braces build an object with one member, the shape Open() expects: the float
        // 0.5 becomes {"f": 0.5}.
        if (auto s = std::get_if<std::string>(&value))
            json[key] = {{"s", *s}};
        else if (auto i = std::get_if<int>(&value))
            json[key] = {{"i", *i}};
        else if (auto f = std::get_if<float>(&value))
            json[key] = {{"f", *f}};
    }
    // Done before the main file, so a crash in between leaves the newer text in the copies. A
    // failure here is logged but does not stop the main write or change the result.
    WriteCopies();
    std::string error;
    if (!AtomicFile::Write(_path, json.dump(1), &error))
    {
        // _dirty stays as it was, so the changes still count as unsaved.
        Log::Once("settings-save", "stored settings: " + error);
        return false;
    }
    _dirty = false;
    return true;
}

} // namespace Orvelle::Engine
