// SQLite on the caller's own thread, for the game's in-process server: one connection, and each transaction
// runs and commits (WAL, synchronous=FULL, so a save that was answered survives a crash) before Transact
// returns. No writer thread and no locks: one caller at a time.
#pragma once

#include <string>
#include <string_view>

#include "server/Database.h"
#include "server/SqliteConnection.h"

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
    // True (as opened): each commit is on the disk before Transact returns. False: commits wait for no disk;
    // a crash may lose the last ones, never the database's consistency (for work a start redoes anyway).
    void SetDurable(bool durable);

private:
    InlineSqliteDatabase(const std::string& path, bool fresh);
    std::vector<DbRow> Query(std::string_view sql, const std::vector<DbValue>& params) override;
    std::int64_t Execute(std::string_view sql, const std::vector<DbValue>& params) override;

    SqliteConnection _sqlite;
    bool _inTransaction = false;
    bool _durable = true;
};

} // namespace Orvelle::Server
