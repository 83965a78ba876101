// libpq connections, prepared statements, the pool and transactions with retry on conflicts.
#include "server/PostgresDatabase.h"

#include <chrono>
#include <cstring>
#include <thread>
#include <unordered_map>

#include <libpq-fe.h>

#include "server/DatabaseError.h"

namespace Orvelle::Server
{

namespace
{

constexpr Oid kBool = 16;
constexpr Oid kInt8 = 20;
constexpr Oid kInt2 = 21;
constexpr Oid kInt4 = 23;

bool IsConflict(const char* state)
{
    return state && (std::strcmp(state, "40001") == 0 || std::strcmp(state, "40P01") == 0);
}

} // namespace

class PostgresDatabase::Connection : public DbConnection
{
public:
    explicit Connection(const std::string& url)
    {
        _conn = PQconnectdb(url.c_str());
        if (PQstatus(_conn) != CONNECTION_OK)
        {
            std::string what = PQerrorMessage(_conn);
            PQfinish(_conn);
            _conn = nullptr;
            throw DatabaseError("cannot connect to PostgreSQL: " + what);
        }
        Simple("SET synchronous_commit = on");
        Simple("SET client_min_messages = warning");
    }
    ~Connection() override { PQfinish(_conn); }

    bool Healthy() const { return PQstatus(_conn) == CONNECTION_OK; }

    void Simple(const char* sql)
    {
        PGresult* result = PQexec(_conn, sql);
        Check(result, sql);
        PQclear(result);
    }

    std::vector<DbRow> Query(std::string_view sql, const std::vector<DbValue>& params) override
    {
        PGresult* result = Run(sql, params);
        std::vector<DbRow> rows;
        const int count = PQntuples(result);
        const int columns = PQnfields(result);
        rows.reserve(count);
        for (int r = 0; r < count; ++r)
        {
            DbRow row;
            row.reserve(columns);
            for (int c = 0; c < columns; ++c)
            {
                if (PQgetisnull(result, r, c))
                {
                    row.emplace_back(nullptr);
                    continue;
                }
                const char* text = PQgetvalue(result, r, c);
                const Oid type = PQftype(result, c);
                if (type == kInt8 || type == kInt4 || type == kInt2)
                {
                    row.emplace_back(static_cast<std::int64_t>(std::strtoll(text, nullptr, 10)));
                }
                else if (type == kBool)
                {
                    row.emplace_back(static_cast<std::int64_t>(text[0] == 't' ? 1 : 0));
                }
                else
                {
                    row.emplace_back(std::string(text, PQgetlength(result, r, c)));
                }
            }
            rows.push_back(std::move(row));
        }
        PQclear(result);
        return rows;
    }

    std::int64_t Execute(std::string_view sql, const std::vector<DbValue>& params) override
    {
        PGresult* result = Run(sql, params);
        const char* tuples = PQcmdTuples(result);
        std::int64_t changed = tuples && *tuples ? std::strtoll(tuples, nullptr, 10) : 0;
        PQclear(result);
        return changed;
    }

private:
    PGresult* Run(std::string_view sql, const std::vector<DbValue>& params)
    {
        std::string key(sql);
        auto it = _prepared.find(key);
        if (it == _prepared.end())
        {
            std::string name = "s" + std::to_string(_prepared.size() + 1);
            PGresult* prepared = PQprepare(_conn, name.c_str(), key.c_str(), 0, nullptr);
            Check(prepared, "prepare");
            PQclear(prepared);
            it = _prepared.emplace(std::move(key), std::move(name)).first;
        }
        std::vector<std::string> texts(params.size());
        std::vector<const char*> values(params.size(), nullptr);
        std::vector<int> lengths(params.size(), 0);
        for (std::size_t i = 0; i < params.size(); ++i)
        {
            if (const auto* n = std::get_if<std::int64_t>(&params[i]))
            {
                texts[i] = std::to_string(*n);
            }
            else if (const auto* s = std::get_if<std::string>(&params[i]))
            {
                texts[i] = *s;
            }
            else
            {
                continue;
            }
            values[i] = texts[i].c_str();
            lengths[i] = static_cast<int>(texts[i].size());
        }
        PGresult* result = PQexecPrepared(_conn, it->second.c_str(), static_cast<int>(params.size()),
                                          values.data(), lengths.data(), nullptr, 0);
        Check(result, "statement");
        return result;
    }

    void Check(PGresult* result, const char* what)
    {
        const auto status = PQresultStatus(result);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
        {
            return;
        }
        const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
        std::string message = result ? PQresultErrorMessage(result) : PQerrorMessage(_conn);
        const bool conflict = IsConflict(state);
        PQclear(result);
        if (PQstatus(_conn) != CONNECTION_OK)
        {
            _prepared.clear();
        }
        throw DatabaseError(std::string(what) + " failed: " + message, conflict);
    }

    PGconn* _conn = nullptr;
    std::unordered_map<std::string, std::string> _prepared;
};

PostgresDatabase::PostgresDatabase(const std::string& url, int connections) : _url(url)
{
    // The first connection proves the address; the rest open as they are needed.
    _idle.push_back(std::make_unique<Connection>(_url));
    for (int i = 1; i < connections; ++i)
    {
        _idle.push_back(nullptr);
    }
}

PostgresDatabase::~PostgresDatabase() = default;

std::unique_ptr<PostgresDatabase::Connection> PostgresDatabase::Acquire()
{
    std::unique_lock lock(_mutex);
    _available.wait(lock, [&] { return !_idle.empty(); });
    auto connection = std::move(_idle.back());
    _idle.pop_back();
    lock.unlock();
    if (!connection || !connection->Healthy())
    {
        try
        {
            connection = std::make_unique<Connection>(_url);
        }
        catch (...)
        {
            Release(nullptr);
            throw;
        }
    }
    return connection;
}

void PostgresDatabase::Release(std::unique_ptr<Connection> connection)
{
    {
        std::lock_guard lock(_mutex);
        _idle.push_back(std::move(connection));
    }
    _available.notify_one();
}

void PostgresDatabase::Transact(const std::function<void(DbConnection&)>& body)
{
    auto connection = Acquire();
    for (int attempt = 0;; ++attempt)
    {
        try
        {
            connection->Simple("BEGIN");
            body(*connection);
            connection->Simple("COMMIT");
            Release(std::move(connection));
            return;
        }
        catch (const DatabaseError& e)
        {
            bool retry = e.Retryable() && attempt < 5 && connection->Healthy();
            if (connection->Healthy())
            {
                try
                {
                    connection->Simple("ROLLBACK");
                }
                catch (const DatabaseError&)
                {
                }
            }
            if (!retry)
            {
                if (!connection->Healthy())
                {
                    connection.reset();
                }
                Release(std::move(connection));
                throw;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2 << attempt));
        }
        catch (...)
        {
            if (connection->Healthy())
            {
                try
                {
                    connection->Simple("ROLLBACK");
                }
                catch (const DatabaseError&)
                {
                }
            }
            Release(std::move(connection));
            throw;
        }
    }
}

bool PostgresDatabase::Ping(std::string* error)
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
