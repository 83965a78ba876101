// SQLite transactions run where they are asked for.
#include "server/InlineSqliteDatabase.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include <sqlite3.h>

#include "server/DatabaseError.h"

namespace Orvelle::Server
{

namespace
{
bool NewFile(const std::string& path)
{
    std::error_code missing;
    return !std::filesystem::exists(path, missing) || std::filesystem::file_size(path, missing) == 0;
}
} // namespace

InlineSqliteDatabase::InlineSqliteDatabase(const std::string& path)
    : InlineSqliteDatabase(path, NewFile(path))
{
}

InlineSqliteDatabase::InlineSqliteDatabase(const std::string& path, bool fresh) : _sqlite(path)
{
#ifdef __EMSCRIPTEN__
    // A page has no shared memory between processes: with the file held alone, the write-ahead log keeps
    // its index in this process's memory.
    _sqlite.Run("PRAGMA locking_mode=EXCLUSIVE");
#endif
    // A new file holds nothing to lose: its change to the write-ahead log waits for no disk.
    if (fresh)
    {
        _sqlite.Run("PRAGMA synchronous=OFF");
    }
    _sqlite.Run("PRAGMA journal_mode=WAL");
    _sqlite.Run("PRAGMA synchronous=FULL");
    _sqlite.Run("PRAGMA foreign_keys=ON");
    // The file holds the player's progress and their session: readable by the player's user only.
    ::chmod(path.c_str(), 0600);
}

InlineSqliteDatabase::~InlineSqliteDatabase() = default;

void InlineSqliteDatabase::SetDurable(bool durable)
{
    if (durable != _durable)
    {
        _sqlite.Run(durable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
        _durable = durable;
    }
}

std::vector<DbRow> InlineSqliteDatabase::Query(std::string_view sql, const std::vector<DbValue>& params)
{
    return _sqlite.Query(sql, params);
}

std::int64_t InlineSqliteDatabase::Execute(std::string_view sql, const std::vector<DbValue>& params)
{
    return _sqlite.Execute(sql, params);
}

void InlineSqliteDatabase::Transact(const std::function<void(DbConnection&)>& body)
{
    if (_inTransaction)
    {
        throw DatabaseError("a transaction inside a transaction");
    }
    // Another process on the same file (a tool, a second game) may hold the write lock past the busy timeout.
    _sqlite.BeginImmediate();
    _inTransaction = true;
    try
    {
        body(*this);
        _sqlite.Step("COMMIT");
    }
    catch (...)
    {
        _inTransaction = false;
        if (!sqlite3_get_autocommit(_sqlite.Handle()))
        {
            _sqlite.RunQuietly("ROLLBACK");
        }
        throw;
    }
    _inTransaction = false;
}

} // namespace Orvelle::Server
