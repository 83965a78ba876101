// SQLite storage: one connection in WAL mode with synchronous=FULL, so a committed save survives a crash or a
// power cut. One writer thread runs every transaction; transactions that arrive while a commit is on disk are
// grouped into the next commit (each in its own savepoint), and each caller is answered only after the commit
// that holds its work. Other processes on the same file wait on the busy timeout.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <semaphore>
#include <string>
#include <string_view>
#include <thread>

#include "server/Database.h"
#include "server/SqliteConnection.h"

namespace Orvelle::Server
{

class SqliteDatabase : public Database, private DbConnection
{
public:
    // Opens (creating when missing) the file at path; throws DatabaseError. maxBatch bounds a group commit.
    explicit SqliteDatabase(const std::string& path, int maxBatch = 256);
    ~SqliteDatabase() override;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    Dialect Kind() const override { return Dialect::Sqlite; }
    void Transact(const std::function<void(DbConnection&)>& body) override;

private:
    // A caller's transaction body, waiting on its own semaphore. After a commit the writer wakes only the
    // first caller of the batch; each woken caller wakes two more (wakes[]), so the writer thread, which
    // every save waits on, spends no time on the others.
    struct Job
    {
        const std::function<void(DbConnection&)>* body = nullptr;
        std::exception_ptr failure;
        std::binary_semaphore done{0};
        Job* wakes[2] = {nullptr, nullptr};
    };
    std::vector<DbRow> Query(std::string_view sql, const std::vector<DbValue>& params) override;
    std::int64_t Execute(std::string_view sql, const std::vector<DbValue>& params) override;
    void WriterLoop();
    void RunBatch(std::vector<Job*>& batch);

    SqliteConnection _sqlite;
    int _maxBatch;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job*> _queue;
    bool _stopping = false;
    std::thread _writer;
};

} // namespace Orvelle::Server
