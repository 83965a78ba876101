// SQLite connection, statement cache and transactions.
#include "server/SqliteDatabase.h"

#include <sys/stat.h>

#include <sqlite3.h>

#include "server/DatabaseError.h"

namespace Orvelle::Server
{

SqliteDatabase::SqliteDatabase(const std::string& path, int maxBatch)
    : _sqlite(path), _maxBatch(maxBatch < 1 ? 1 : maxBatch)
{
    _sqlite.Run("PRAGMA journal_mode=WAL");
    _sqlite.Run("PRAGMA synchronous=FULL");
    _sqlite.Run("PRAGMA foreign_keys=ON");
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
}

std::vector<DbRow> SqliteDatabase::Query(std::string_view sql, const std::vector<DbValue>& params)
{
    return _sqlite.Query(sql, params);
}

std::int64_t SqliteDatabase::Execute(std::string_view sql, const std::vector<DbValue>& params)
{
    return _sqlite.Execute(sql, params);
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

void SqliteDatabase::RunBatch(std::vector<Job*>& batch)
{
    try
    {
        _sqlite.BeginImmediate();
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
            _sqlite.Step("SAVEPOINT job");
            (*job->body)(*this);
            _sqlite.Step("RELEASE job");
            anyDone = true;
        }
        catch (...)
        {
            job->failure = std::current_exception();
            _sqlite.RunQuietly("ROLLBACK TO job");
            _sqlite.RunQuietly("RELEASE job");
        }
    }
    try
    {
        _sqlite.Step(anyDone ? "COMMIT" : "ROLLBACK");
    }
    catch (...)
    {
        auto failure = std::current_exception();
        if (!sqlite3_get_autocommit(_sqlite.Handle()))
        {
            _sqlite.RunQuietly("ROLLBACK");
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

} // namespace Orvelle::Server
