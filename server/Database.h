// The storage interface: a database that runs a body of statements as one transaction.
// Implementations: SqliteDatabase (the embedded default) and PostgresDatabase.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/DatabaseError.h"
#include "server/DbConnection.h"

namespace Orvelle::Server
{

class Database
{
public:
    enum class Dialect
    {
        Sqlite,
        Postgres
    };

    virtual ~Database() = default;
    virtual Dialect Kind() const = 0;
    // Runs body in one transaction: committed when body returns, rolled back when it throws. Conflicts
    // between transactions are retried a few times; other failures surface as DatabaseError.
    virtual void Transact(const std::function<void(DbConnection&)>& body) = 0;
    // Runs body on one connection with each statement committed on its own (no transaction around them), for
    // work whose statements need no common snapshot: a read, then one statement that writes everything
    // together. Saves the round trips of BEGIN and COMMIT; by default the same as Transact.
    virtual void Autocommit(const std::function<void(DbConnection&)>& body) { Transact(body); }
    // True when the database answers a trivial query (in a transaction of its own); otherwise says why.
    virtual bool Ping(std::string* error)
    {
        try
        {
            Transact([](DbConnection& db) { db.Query("SELECT 1", {}); });
            return true;
        }
        catch (const DatabaseError& e)
        {
            if (error)
                *error = e.what();
            return false;
        }
    }

    // "sqlite:PATH" or a PostgreSQL URL ("postgresql://..." / "postgres://..."); throws DatabaseError, also
    // for a PostgreSQL URL in a program that registered no PostgreSQL storage.
    static std::unique_ptr<Database> Open(const std::string& url, int connections);

    // Opens a PostgreSQL URL. The programs that store in PostgreSQL register it at start
    // (PostgresDatabase::Register); the game, which only ever stores in SQLite, carries no PostgreSQL client.
    using Opener = std::unique_ptr<Database> (*)(const std::string& url, int connections);
    static void RegisterPostgres(Opener opener);
};

} // namespace Orvelle::Server
