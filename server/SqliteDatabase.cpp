// SQLite connection, statement cache and transactions.
#include "server/SqliteDatabase.h"

#include <sys/stat.h>

#include <sqlite3.h>

#include "server/DatabaseError.h"
#include "server/SqliteStatement.h"

namespace Orvelle::Server
{

using SqliteStatement::IsBusy;
using SqliteStatement::ToSqlitePlaceholders;

SqliteDatabase::SqliteDatabase(const std::string& path, int maxBatch) : _maxBatch(maxBatch < 1 ? 1 : maxBatch)
{
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &_db, flags, nullptr);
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
        Run("PRAGMA journal_mode=WAL");
        Run("PRAGMA synchronous=FULL");
        Run("PRAGMA foreign_keys=ON");
    }
    catch (...)
    {
        sqlite3_close(_db);
        throw;
    }
    // The file holds every player's progress and their sessions: readable by the server's user only.
    ::chmod(path.c_str(), 0600);
    _writer = std::thread([this] { WriterLoop(); });
}

SqliteDatabase::~SqliteDatabase()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_writer.joinable())
    {
        _writer.join();
    }
    for (auto& [sql, statement] : _statements)
    {
        sqlite3_finalize(statement);
    }
    sqlite3_close(_db);
}

void SqliteDatabase::Fail(const std::string& what, int code)
{
    throw DatabaseError(what + ": " + sqlite3_errmsg(_db), IsBusy(code));
}

void SqliteDatabase::Run(const char* sql)
{
    char* message = nullptr;
    int rc = sqlite3_exec(_db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK)
    {
        std::string what = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        throw DatabaseError(std::string(sql) + ": " + what, IsBusy(rc));
    }
}

sqlite3_stmt* SqliteDatabase::Prepare(std::string_view sql)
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
    int rc = sqlite3_prepare_v3(_db, text.c_str(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT,
                                &statement, nullptr);
    if (rc != SQLITE_OK)
    {
        Fail("prepare failed", rc);
    }
    _statements.emplace(std::string(sql), statement);
    return statement;
}

void SqliteDatabase::Step(std::string_view sql)
{
    sqlite3_stmt* statement = Prepare(sql);
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
    {
        Fail(std::string(sql) + " failed", rc);
    }
}

std::vector<DbRow> SqliteDatabase::Query(std::string_view sql, const std::vector<DbValue>& params)
{
    sqlite3_stmt* statement = Prepare(sql);
    return SqliteStatement::Run(statement, params, [this](const char* what, int code) { Fail(what, code); });
}

std::int64_t SqliteDatabase::Execute(std::string_view sql, const std::vector<DbValue>& params)
{
    Query(sql, params);
    return sqlite3_changes64(_db);
}

void SqliteDatabase::Transact(const std::function<void(DbConnection&)>& body)
{
    Job job;
    job.body = &body;
    {
        std::lock_guard lock(_mutex);
        if (_stopping)
        {
            throw DatabaseError("the database is closing");
        }
        _queue.push_back(&job);
    }
    _wake.notify_one();
    job.done.acquire();
    // Pass the news on before anything else: the jobs named here wait for this thread, not for the writer.
    for (Job* next : job.wakes)
    {
        if (next)
        {
            next->done.release();
        }
    }
    if (job.failure)
    {
        std::rethrow_exception(job.failure);
    }
}

void SqliteDatabase::WriterLoop()
{
    std::vector<Job*> batch;
    for (;;)
    {
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [&] { return _stopping || !_queue.empty(); });
            if (_queue.empty())
            {
                return; // stopping, and every caller has been answered
            }
            while (!_queue.empty() && static_cast<int>(batch.size()) < _maxBatch)
            {
                batch.push_back(_queue.front());
                _queue.pop_front();
            }
        }
        RunBatch(batch);
        // A tree of wake-ups: job i wakes jobs 2i+1 and 2i+2 once it runs. Every link is set before the first
        // release, and a job stays alive until its caller has passed its wake-ups on.
        for (std::size_t i = 0; i < batch.size(); ++i)
        {
            for (std::size_t k = 0; k < 2; ++k)
            {
                const std::size_t child = 2 * i + 1 + k;
                batch[i]->wakes[k] = child < batch.size() ? batch[child] : nullptr;
            }
        }
        batch.front()->done.release();
        batch.clear();
    }
}

void SqliteDatabase::Begin()
{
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
            // another process held the write lock past the busy timeout
        }
    }
}

void SqliteDatabase::RunBatch(std::vector<Job*>& batch)
{
    try
    {
        Begin();
    }
    catch (...)
    {
        for (Job* job : batch)
        {
            job->failure = std::current_exception();
        }
        return;
    }
    bool anyDone = false;
    for (Job* job : batch)
    {
        // Each caller's work sits in its own savepoint: a failing body leaves the others in the commit.
        try
        {
            Step("SAVEPOINT job");
            (*job->body)(*this);
            Step("RELEASE job");
            anyDone = true;
        }
        catch (...)
        {
            job->failure = std::current_exception();
            sqlite3_exec(_db, "ROLLBACK TO job", nullptr, nullptr, nullptr);
            sqlite3_exec(_db, "RELEASE job", nullptr, nullptr, nullptr);
        }
    }
    try
    {
        Step(anyDone ? "COMMIT" : "ROLLBACK");
    }
    catch (...)
    {
        auto failure = std::current_exception();
        if (!sqlite3_get_autocommit(_db))
        {
            sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        for (Job* job : batch)
        {
            if (!job->failure)
            {
                job->failure = failure;
            }
        }
    }
}

bool SqliteDatabase::Ping(std::string* error)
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
