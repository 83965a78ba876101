// The stored settings: a persistent key-value store of strings, integers and floats, one file in the
// player's data folder, rewritten atomically on Save(). A damaged file is set aside under a name of its own
// (settings.json.damaged, then .damaged.1, ... never over an earlier one), logged once and read as empty.
// A key that must survive any one damaged file (the play id) is kept too in two small files of its own
// beside the settings, each written atomically, and read back from them when the settings lack it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Orvelle::Engine
{

class StoredSettings
{
public:
    // The program-wide store. Until Open() is called it holds values in memory only.
    static StoredSettings& I();

    // Reads the file at path (missing = empty); later Save() calls write there. Returns false when the file
    // was damaged (the store is then empty and the damaged file is left in place until the next Save()).
    bool Open(const std::filesystem::path& path);
    // Forgets every value and the file (tests).
    void Reset();
    // Keeps this string key's value in its own two files too (PATH.KEY and PATH.KEY.copy), and brings it
    // back from the first readable one now if the settings lack it. Answers whether it was brought back.
    bool KeepCopies(const std::string& key);
    // Where the damaged settings file of this run's Open was set aside (empty when it was not damaged).
    const std::filesystem::path& DamagedCopy() const { return _damagedCopy; }

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    // A missing key, or one holding another kind, answers the default.
    std::string GetString(const std::string& key, const std::string& def = "") const;
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0.0f) const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file atomically (temporary file, fsync, rename). Returns false (logged) on an I/O failure.
    bool Save();
    const std::filesystem::path& Path() const { return _path; }

private:
    using Value = std::variant<std::string, int, float>;
    std::filesystem::path CopyPath(const std::string& key, bool second) const;
    void WriteCopies();
    std::map<std::string, Value> _values;
    std::filesystem::path _path;
    bool _dirty = false;
    std::filesystem::path _damagedCopy;
    std::map<std::string, std::string> _kept; // kept key -> the value its copies hold
};

} // namespace Orvelle::Engine
