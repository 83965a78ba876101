// The local save file on disk: written whole and atomically (temporary file, fsync, rename), so a failed
// write keeps the previous save; read back with a clear error for a damaged file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/Components/Session/Save/SaveFile.h"
#include "game/Components/Session/Save/SaveSession.h"

namespace Orvelle::Components::Session
{

class SaveLocalFile
{
public:
    struct ReadResult
    {
        std::optional<SaveSession> Session; // empty: missing or damaged
        bool Missing = false;               // no file at all (not an error)
        std::string Error;                  // why a file that exists could not be read
    };

    // The file inside a data folder.
    static std::filesystem::path PathIn(const std::filesystem::path& dataFolder)
    {
        return dataFolder / SaveFile::FileName;
    }
    static bool Write(const std::filesystem::path& path, const SaveSession& session, std::string_view library,
                      std::string* error);
    static ReadResult Read(const std::filesystem::path& path);
    // Deletes the file if it is there; true unless a file stays behind.
    static bool Delete(const std::filesystem::path& path);
};

} // namespace Orvelle::Components::Session
