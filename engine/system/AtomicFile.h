// Writes whole files atomically: a temporary file beside the target, fsync, rename, fsync of the folder.
// A crash leaves either the old file or the new one, never a torn mix.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Orvelle::Engine
{

class AtomicFile
{
public:
    // Replaces path with bytes (file mode 0600). On failure returns false, fills error and leaves the old
    // file.
    static bool Write(const std::filesystem::path& path, std::string_view bytes,
                      std::string* error = nullptr);
    // Reads a whole file. Returns false when it cannot be opened or read.
    static bool Read(const std::filesystem::path& path, std::string& bytes, std::string* error = nullptr);
};

} // namespace Orvelle::Engine
