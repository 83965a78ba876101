// PostgreSQL storage through libpq: a pool of connections, each with synchronous_commit on and its own
// prepared statements. Callers wait for a connection in the order they came, a connection the server closed
// is opened again before use, and no lock is held while a statement is on its way. Several server processes
// may share one database; all state lives in it.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/Database.h"

namespace Orvelle::Server
{

class PostgresDatabase : public Database
{
public:
    PostgresDatabase(const std::string& url, int connections); // throws DatabaseError when it cannot connect
    ~PostgresDatabase() override;
    PostgresDatabase(const PostgresDatabase&) = delete;
    PostgresDatabase& operator=(const PostgresDatabase&) = delete;

    // Lets Database::Open open PostgreSQL URLs in this program; called once at start, before any thread.
    static void Register();

    Dialect Kind() const override { return Dialect::Postgres; }
    void Transact(const std::function<void(DbConnection&)>& body) override;
    void Autocommit(const std::function<void(DbConnection&)>& body) override;

    struct PoolState
    {
        int size = 0;    // connections the pool may hold
        int idle = 0;    // of them free now (opened or not yet)
        int waiting = 0; // callers queued for one
    };
    PoolState Pool() const;

private:
    class Connection;
    // A caller queued for a connection; Release hands one straight to the oldest.
    struct Waiter
    {
        std::condition_variable ready;
        std::unique_ptr<Connection> connection;
        bool handed = false;
    };
    std::unique_ptr<Connection> Acquire();
    void Release(std::unique_ptr<Connection> connection);
    void Run(const std::function<void(DbConnection&)>& body, bool transaction);

    std::string _url;
    int _size;
    mutable std::mutex _mutex;
    std::vector<std::unique_ptr<Connection>> _idle; // empty slots stand for connections not opened yet
    std::deque<Waiter*> _waiters;
};

} // namespace Orvelle::Server
