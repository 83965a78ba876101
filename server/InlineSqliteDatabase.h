// SQLite on the caller's own thread, for the game's in-process server: one connection, and each transaction
// runs and commits (WAL, synchronous=FULL, so a save that was answered survives a crash) before Transact
// returns. No writer thread and no locks: one caller at a time.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "server/Database.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Orvelle::Server
{

class InlineSqliteDatabase : public Database, private DbConnection
{
public:
    // Opens (creating when missing) the file at path; throws DatabaseError.
    explicit InlineSqliteDatabase(const std::string& path);
    ~InlineSqliteDatabase() override;
    InlineSqliteDatabase(const InlineSqliteDatabase&) = delete;
    InlineSqliteDatabase& operator=(const InlineSqliteDatabase&) = delete;

    Dialect Kind() const override { return Dialect::Sqlite; }
    void Transact(const std::function<void(DbConnection&)>& body) override;
    bool Ping(std::string* error) override;
    // True (as opened): each commit is on the disk before Transact returns. False: commits wait for no disk;
    // a crash may lose the last ones, never the database's consistency (for work a start redoes anyway).
    void SetDurable(bool durable);

private:
    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::vector<DbRow> Query(std::string_view sql, const std::vector<DbValue>& params) override;
    std::int64_t Execute(std::string_view sql, const std::vector<DbValue>& params) override;
    sqlite3_stmt* Prepare(std::string_view sql);
    void Run(const char* sql);
    void Step(std::string_view sql);
    [[noreturn]] void Fail(const std::string& what, int code);

    sqlite3* _db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*, TextHash, std::equal_to<>> _statements;
    bool _inTransaction = false;
};

} // namespace Orvelle::Server
