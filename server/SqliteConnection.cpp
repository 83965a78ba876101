// One SQLite file: opening it, its kept statements and its errors.
#include "server/SqliteConnection.h"

#include <sqlite3.h>

#include "server/DatabaseError.h"
#include "server/SqliteStatement.h"

namespace Orvelle::Server
{

using SqliteStatement::IsBusy;
using SqliteStatement::ToSqlitePlaceholders;

SqliteConnection::SqliteConnection(const std::string& path)
{
    // NOMUTEX leaves out SQLite's own lock on the connection, so two threads must not use this
    // object at once.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.c_str(), &_db, flags, nullptr);
    if (rc != SQLITE_OK)
    {
        // A failed open still leaves a handle, unless memory ran out, and the message belongs to
        // it: copy the text, then close. The close is done here because a constructor that throws
        // gets no destructor call.
        std::string what = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        _db = nullptr;
        throw DatabaseError("cannot open SQLite database " + path + ": " + what);
    }
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, 5000);
}

SqliteConnection::~SqliteConnection()
{
    // sqlite3_close refuses to close while a statement is not finalized, so the kept ones go
    // first.
    for (auto& [sql, statement] : _statements)
    {
        sqlite3_finalize(statement);
    }
    sqlite3_close(_db);
}

void SqliteConnection::Fail(const std::string& what, int code)
{
    throw DatabaseError(what + ": " + sqlite3_errmsg(_db), IsBusy(code));
}

void SqliteConnection::Run(const char* sql)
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

sqlite3_stmt* SqliteConnection::Prepare(std::string_view sql)
{
    // The key is the caller's text with its "$1" placeholders, not the converted text handed to
    // SQLite.
    auto it = _statements.find(sql);
    if (it != _statements.end())
    {
        // An earlier run that failed may have left values bound, and SQLite refuses to bind to a
        // statement that was not reset.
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

void SqliteConnection::Step(std::string_view sql)
{
    sqlite3_stmt* statement = Prepare(sql);
    const int rc = sqlite3_step(statement);
    // Reset on failure too, so the kept statement is not left active; rc already holds the
    // outcome.
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
    {
        Fail(std::string(sql) + " failed", rc);
    }
}

void SqliteConnection::BeginImmediate()
{
    // Attempts 0 to 5 make six tries. Each may wait out the 5000 ms busy timeout, so the caller
    // can be held for about 30 seconds.
    for (int attempt = 0;; ++attempt)
    {
        try
        {
            Step("BEGIN IMMEDIATE");
            return;
        }
        catch (const DatabaseError& e)
        {
            if (!e.Retryable() || attempt >= 5)
            {
                throw;
            }
        }
    }
}

void SqliteConnection::RunQuietly(const char* sql)
{
    sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
}

std::vector<DbRow> SqliteConnection::Query(std::string_view sql, const std::vector<DbValue>& params)
{
    sqlite3_stmt* statement = Prepare(sql);
    return SqliteStatement::Run(statement, params, [this](const char* what, int code) { Fail(what, code); });
}

std::int64_t SqliteConnection::Execute(std::string_view sql, const std::vector<DbValue>& params)
{
    Query(sql, params);
    // SQLite counts the latest INSERT, UPDATE or DELETE: 0 when an UPDATE matches no row, but the
    // older count stays after a statement of another kind.
    return sqlite3_changes64(_db);
}

} // namespace Orvelle::Server
