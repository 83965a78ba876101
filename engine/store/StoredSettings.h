// The stored settings: a persistent key-value store of strings, integers and floats, one file in the
// player's data folder, rewritten atomically on Save(). A damaged file is logged once and read as empty.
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
    std::map<std::string, Value> _values;
    std::filesystem::path _path;
    bool _dirty = false;
};

} // namespace Orvelle::Engine
