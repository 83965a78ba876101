// PostgreSQL storage through libpq: a small pool of connections, each with synchronous_commit on and its own
// prepared statements. Several server processes may share one database; all state lives in it.
#pragma once

#include <condition_variable>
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

    Dialect Kind() const override { return Dialect::Postgres; }
    void Transact(const std::function<void(DbConnection&)>& body) override;
    bool Ping(std::string* error) override;

private:
    class Connection;
    std::unique_ptr<Connection> Acquire();
    void Release(std::unique_ptr<Connection> connection);

    std::string _url;
    std::mutex _mutex;
    std::condition_variable _available;
    std::vector<std::unique_ptr<Connection>> _idle;
};

} // namespace Orvelle::Server
