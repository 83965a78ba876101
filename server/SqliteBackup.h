// A consistent copy of a live SQLite database through SQLite's online backup: safe while a server writes to
// it (the copy is one snapshot), written beside the target and renamed over it once whole and on disk.
#pragma once

#include <string>

namespace Orvelle::Server
{

class SqliteBackup
{
public:
    // False with *error when the source cannot be read or the target written.
    static bool Copy(const std::string& sourcePath, const std::string& targetPath, std::string* error);
};

} // namespace Orvelle::Server
