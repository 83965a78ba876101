// SQLite storage: one connection in WAL mode with synchronous=FULL, so a committed save survives a crash or a
// power cut. Transactions of this process take turns on a mutex; other processes wait on the busy timeout.
#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "server/Database.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Orvelle::Server {

class SqliteDatabase : public Database, private DbConnection {
public:
    explicit SqliteDatabase(const std::string& path); // throws DatabaseError
    ~SqliteDatabase() override;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    Dialect Kind() const override { return Dialect::Sqlite; }
    void Transact(const std::function<void(DbConnection&)>& body) override;
    bool Ping(std::string* error) override;

private:
    std::vector<DbRow> Query(std::string_view sql, const std::vector<DbValue>& params) override;
    std::int64_t Execute(std::string_view sql, const std::vector<DbValue>& params) override;
    sqlite3_stmt* Prepare(std::string_view sql);
    void Run(const char* sql);
    [[noreturn]] void Fail(const std::string& what, int code);

    std::mutex _mutex;
    sqlite3* _db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> _statements;
};

} // namespace Orvelle::Server
