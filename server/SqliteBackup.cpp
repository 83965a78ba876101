// Copying a live SQLite database page by page.
#include "server/SqliteBackup.h"

#include <cstdio>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvelle::Server
{

namespace
{

bool SyncFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

bool SqliteBackup::Copy(const std::string& sourcePath, const std::string& targetPath, std::string* error)
{
    const auto fail = [&](const std::string& why, sqlite3* source, sqlite3* target)
    {
        if (error)
        {
            *error = why;
        }
        sqlite3_close(source);
        sqlite3_close(target);
        std::remove((targetPath + ".tmp").c_str());
        return false;
    };
    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    if (sqlite3_open_v2(sourcePath.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        return fail("cannot open " + sourcePath + ": " + sqlite3_errmsg(source), source, target);
    }
    sqlite3_busy_timeout(source, 5000);
    const std::string temporary = targetPath + ".tmp";
    std::remove(temporary.c_str());
    // The copy holds every player's save: only the owner may read it.
    const mode_t previous = ::umask(077);
    const int rc =
        sqlite3_open_v2(temporary.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    ::umask(previous);
    if (rc != SQLITE_OK)
    {
        return fail("cannot create " + temporary + ": " + sqlite3_errmsg(target), source, target);
    }
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup)
    {
        return fail(std::string("cannot start the backup: ") + sqlite3_errmsg(target), source, target);
    }
    // All pages in one step: one read transaction, so the copy is a single snapshot; with WAL the server's
    // writers go on meanwhile.
    int step = SQLITE_OK;
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        step = sqlite3_backup_step(backup, -1);
        if (step != SQLITE_BUSY && step != SQLITE_LOCKED)
        {
            break;
        }
        sqlite3_sleep(50);
    }
    sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE)
    {
        return fail(std::string("backup failed: ") + sqlite3_errstr(step), source, target);
    }
    // A plain rollback journal in the copy: one self-contained file.
    sqlite3_exec(target, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_close(source);
    sqlite3_close(target);
    source = target = nullptr;
    if (!SyncFile(temporary) || std::rename(temporary.c_str(), targetPath.c_str()) != 0)
    {
        return fail("cannot move the copy to " + targetPath, source, target);
    }
    const auto slash = targetPath.rfind('/');
    SyncFile(slash == std::string::npos ? "." : (slash == 0 ? "/" : targetPath.substr(0, slash)));
    return true;
}

} // namespace Orvelle::Server
