// Checking, repairing and backing up the game's own server database.
#include "server/PlayerDatabase.h"

#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace Orvelle::Server
{

namespace
{

namespace fs = std::filesystem;

// The first of NAME, NAME.1, NAME.2, ... that no earlier damage has taken.
fs::path FreeName(const fs::path& base)
{
    std::error_code failure;
    for (int n = 0; n < 1000; ++n)
    {
        fs::path candidate = base;
        if (n > 0)
        {
            candidate += "." + std::to_string(n);
        }
        if (!fs::exists(candidate, failure))
        {
            return candidate;
        }
    }
    return base.string() + ".last";
}

// Waits until the file's bytes are on the disk.
bool Flush(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        return false;
    }
    const bool flushed = ::fsync(fd) == 0;
    return ::close(fd) == 0 && flushed;
}

} // namespace

std::string PlayerDatabase::Prepare(const std::string& dataDir, std::string* error)
{
    std::error_code failure;
    fs::create_directories(dataDir, failure);
    if (failure)
    {
        if (error)
        {
            *error = "cannot create " + dataDir + ": " + failure.message();
        }
        return {};
    }
    fs::permissions(dataDir, fs::perms::owner_all, fs::perm_options::replace, failure);
    return (fs::path(dataDir) / "server.sqlite").string();
}

bool PlayerDatabase::Sound(const std::string& path)
{
    sqlite3* db = nullptr;
    bool sound = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
        {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            sound = text && std::string(text) == "ok";
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return sound;
}

PlayerDatabase::Repair PlayerDatabase::RepairIfDamaged(const std::string& database)
{
    Repair repair;
    std::error_code failure;
    if (!fs::exists(database, failure) || Sound(database))
    {
        return repair;
    }
    const fs::path aside = FreeName(database + ".damaged");
    fs::rename(database, aside, failure);
    if (failure)
    {
        repair.note = "server.sqlite is damaged and could not be set aside: " + failure.message();
        return repair;
    }
    // Its journal belongs to the damaged file and goes with it.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
    {
        std::error_code ignored;
        if (fs::exists(database + suffix, ignored))
        {
            fs::rename(database + suffix, aside.string() + suffix, ignored);
        }
    }
    const std::string backup = database + ".backup";
    if (fs::exists(backup, failure) && Sound(backup))
    {
        fs::copy_file(backup, database, fs::copy_options::none, failure);
        repair.restored = !failure;
    }
    repair.note = "server.sqlite was damaged and is kept as " + aside.filename().string() +
                  (repair.restored ? "; restored from server.sqlite.backup" : "; no sound backup was found");
    return repair;
}

void PlayerDatabase::Backup(const std::string& database)
{
    // SQLite's online backup reads a consistent copy while the server works on; it is written beside the
    // backup and renamed, so a crash never leaves half a backup in its place.
    if (!Sound(database))
    {
        return; // a damaged database never replaces the last good backup
    }
    const std::string partial = database + ".backup.partial";
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(database.c_str(), &from, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_open_v2(partial.c_str(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
            SQLITE_OK)
    {
        // The copy is flushed once, whole, before it takes the backup's place: none of its own steps wait
        // for the disk.
        ok = sqlite3_exec(to, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_backup* backup = ok ? sqlite3_backup_init(to, "main", from, "main") : nullptr;
        ok = false;
        if (backup)
        {
            ok = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
            ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
        }
        // A plain journal: the copy is one file that reads back without a write-ahead log beside it.
        ok = ok && sqlite3_exec(to, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ok = sqlite3_close(to) == SQLITE_OK && ok;
    sqlite3_close(from);
    ok = ok && Flush(partial);
    std::error_code failure;
    if (ok)
    {
        fs::rename(partial, database + ".backup", failure);
    }
    else
    {
        fs::remove(partial, failure);
    }
}

} // namespace Orvelle::Server
