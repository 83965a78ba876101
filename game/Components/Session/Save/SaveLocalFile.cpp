// Disk access for the local save file.
#include "game/Components/Session/Save/SaveLocalFile.h"

#include <system_error>

#include "engine/system/AtomicFile.h"

namespace Orvelle::Components::Session
{

// The bytes come from SaveFile::Encode, so `library` ends up in the encoded file and plays no part
// in choosing the path.
bool SaveLocalFile::Write(const std::filesystem::path& path, const SaveSession& session,
                          std::string_view library, std::string* error)
{
    // Encode builds the complete contents in memory before the file is touched, and the result and
    // error text of AtomicFile go back to the caller unchanged.
    return Engine::AtomicFile::Write(path, SaveFile::Encode(session, library), error);
}

SaveLocalFile::ReadResult SaveLocalFile::Read(const std::filesystem::path& path)
{
    ReadResult result;
    std::error_code code;
    // The overload with an error code does not throw. A file that is not there leaves `code`
    // clear, giving Missing = true and no Error; a lookup that itself fails sets `code`, giving
    // Missing = false and a text.
    if (!std::filesystem::exists(path, code))
    {
        result.Missing = !code;
        if (code)
        {
            result.Error = path.string() + ": " + code.message();
        }
        return result;
    }
    std::string bytes;
    std::string error;
    if (!Engine::AtomicFile::Read(path, bytes, &error))
    {
        result.Error = path.string() + ": " + (error.empty() ? "cannot be read" : error);
        return result;
    }
    result.Session = SaveFile::Decode(bytes, &error);
    if (!result.Session)
    {
        result.Error = path.string() + ": " + error;
    }
    return result;
}

bool SaveLocalFile::Delete(const std::filesystem::path& path)
{
    std::error_code code;
    // Removing an absent file is no error, and the result of remove is dropped: the answer comes
    // from looking for the file afterwards.
    std::filesystem::remove(path, code);
    return !std::filesystem::exists(path, code);
}

} // namespace Orvelle::Components::Session
