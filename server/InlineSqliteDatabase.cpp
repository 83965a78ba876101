// SQLite transactions run where they are asked for.
#include "server/InlineSqliteDatabase.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include <sqlite3.h>

#include "server/DatabaseError.h"
#include "server/SqliteStatement.h"

namespace Orvelle::Server
{

using SqliteStatement::IsBusy;
using SqliteStatement::ToSqlitePlaceholders;

InlineSqliteDatabase::InlineSqliteDatabase(const std::string& path)
{
    std::error_code missing;
    const bool fresh =
        !std::filesystem::exists(path, missing) || std::filesystem::file_size(path, missing) == 0;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.c_str(), &_db, flags, nullptr);
    if (rc != SQLITE_OK)
    {
        std::string what = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        _db = nullptr;
        throw DatabaseError("cannot open SQLite database " + path + ": " + what);
    }
    try
    {
        sqlite3_extended_result_codes(_db, 1);
        sqlite3_busy_timeout(_db, 5000);
#ifdef __EMSCRIPTEN__
        // A page has no shared memory between processes: with the file held alone, the write-ahead log keeps
        // its index in this process's memory.
        Run("PRAGMA locking_mode=EXCLUSIVE");
#endif
        // A new file holds nothing to lose: its change to the write-ahead log waits for no disk.
        if (fresh)
        {
            Run("PRAGMA synchronous=OFF");
        }
        Run("PRAGMA journal_mode=WAL");
        Run("PRAGMA synchronous=FULL");
        Run("PRAGMA foreign_keys=ON");
    }
    catch (...)
    {
        sqlite3_close(_db);
        throw;
    }
    // The file holds the player's progress and their session: readable by the player's user only.
    ::chmod(path.c_str(), 0600);
}

InlineSqliteDatabase::~InlineSqliteDatabase()
{
    for (auto& [sql, statement] : _statements)
    {
        sqlite3_finalize(statement);
    }
    sqlite3_close(_db);
}

void InlineSqliteDatabase::SetDurable(bool durable)
{
    if (durable != _durable)
    {
        Run(durable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
        _durable = durable;
    }
}

void InlineSqliteDatabase::Fail(const std::string& what, int code)
{
    throw DatabaseError(what + ": " + sqlite3_errmsg(_db), IsBusy(code));
}

void InlineSqliteDatabase::Run(const char* sql)
{
    char* message = nullptr;
    const int rc = sqlite3_exec(_db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK)
    {
        std::string what = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        throw DatabaseError(std::string(sql) + ": " + what, IsBusy(rc));
    }
}

sqlite3_stmt* InlineSqliteDatabase::Prepare(std::string_view sql)
{
    auto it = _statements.find(sql);
    if (it != _statements.end())
    {
        sqlite3_reset(it->second);
        sqlite3_clear_bindings(it->second);
        return it->second;
    }
    const std::string text = ToSqlitePlaceholders(sql);
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v3(_db, text.c_str(), static_cast<int>(text.size()),
                                      SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (rc != SQLITE_OK)
    {
        Fail("prepare failed", rc);
    }
    _statements.emplace(std::string(sql), statement);
    return statement;
}

void InlineSqliteDatabase::Step(std::string_view sql)
{
    sqlite3_stmt* statement = Prepare(sql);
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
    {
        Fail(std::string(sql) + " failed", rc);
    }
}

std::vector<DbRow> InlineSqliteDatabase::Query(std::string_view sql, const std::vector<DbValue>& params)
{
    sqlite3_stmt* statement = Prepare(sql);
    return SqliteStatement::Run(statement, params, [this](const char* what, int code) { Fail(what, code); });
}

std::int64_t InlineSqliteDatabase::Execute(std::string_view sql, const std::vector<DbValue>& params)
{
    Query(sql, params);
    return sqlite3_changes64(_db);
}

void InlineSqliteDatabase::Transact(const std::function<void(DbConnection&)>& body)
{
    if (_inTransaction)
    {
        throw DatabaseError("a transaction inside a transaction");
    }
    // Another process on the same file (a tool, a second game) may hold the write lock past the busy timeout.
    for (int attempt = 0;; ++attempt)
    {
        try
        {
            Step("BEGIN IMMEDIATE");
            break;
        }
        catch (const DatabaseError& e)
        {
            if (!e.Retryable() || attempt >= 5)
            {
                throw;
            }
        }
    }
    _inTransaction = true;
    try
    {
        body(*this);
        Step("COMMIT");
    }
    catch (...)
    {
        _inTransaction = false;
        if (!sqlite3_get_autocommit(_db))
        {
            sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw;
    }
    _inTransaction = false;
}

bool InlineSqliteDatabase::Ping(std::string* error)
{
    try
    {
        Transact([](DbConnection& db) { db.Query("SELECT 1", {}); });
        return true;
    }
    catch (const DatabaseError& e)
    {
        if (error)
        {
            *error = e.what();
        }
        return false;
    }
}

} // namespace Orvelle::Server
