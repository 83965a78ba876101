// libpq connections, prepared statements, the pool and transactions with retry on conflicts.
#include "server/PostgresDatabase.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <sys/socket.h>
#include <thread>
#include <unordered_map>

#include <libpq-fe.h>

#include "server/DatabaseError.h"

namespace Orvelle::Server
{

namespace
{

// Runs SQL over libpq and lends connections from a fixed number of slots. Transact takes a slot
// through Acquire, runs the body between BEGIN and COMMIT, and hands the slot back through
// Release. Inside the body, Query and Execute go through Run, which prepares each SQL text once
// per connection. Check turns libpq failures into a DatabaseError, whose conflict mark decides
// whether Transact may run the body again. Threads share the idle list, guarded by the mutex.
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
        // The server's word that it is closing a connection comes unasked; it is noticed in Usable, not
        // printed.
        PQsetNoticeProcessor(
            _conn, [](void*, const char*) {}, nullptr);
        Simple("SET synchronous_commit = on");
        Simple("SET client_min_messages = warning");
        // Sessions are compressed with LZ4 where the server has it: several times less CPU per save than the
        // default, for about the same size. A server without it keeps its default.
        PGresult* lz4 = PQexec(_conn, "SET default_toast_compression = lz4");
        PQclear(lz4);
    }
    ~Connection() override { PQfinish(_conn); }

    bool Healthy() const { return PQstatus(_conn) == CONNECTION_OK; }

    // False for a connection the server has closed or is closing while it sat in the pool (a restart, an
    // operator ending the backend): that shows only when the socket is read. An idle connection is sent
    // nothing unasked but the server's last word before it hangs up, so anything waiting, or the end of the
    // stream, means it is done with.
    bool Usable()
    {
        if (PQstatus(_conn) != CONNECTION_OK || PQtransactionStatus(_conn) != PQTRANS_IDLE)
        {
            return false;
        }
        char byte = 0;
        const auto peeked = recv(PQsocket(_conn), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }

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

void PostgresDatabase::Register()
{
    Database::RegisterPostgres([](const std::string& url, int connections) -> std::unique_ptr<Database>
                               { return std::make_unique<PostgresDatabase>(url, connections); });
}

PostgresDatabase::PostgresDatabase(const std::string& url, int connections)
    : _url(url), _size(std::max(connections, 1))
{
    // The first connection proves the address; the rest open as they are needed.
    _idle.push_back(std::make_unique<Connection>(_url));
    _idle.resize(static_cast<std::size_t>(_size));
}

PostgresDatabase::~PostgresDatabase() = default;

PostgresDatabase::PoolState PostgresDatabase::Pool() const
{
    std::lock_guard lock(_mutex);
    return {_size, static_cast<int>(_idle.size()), static_cast<int>(_waiters.size())};
}

std::unique_ptr<PostgresDatabase::Connection> PostgresDatabase::Acquire()
{
    std::unique_ptr<Connection> connection;
    {
        std::unique_lock lock(_mutex);
        if (!_idle.empty())
        {
            // Release hands connections to the queue first, so a free one means nobody is waiting.
            connection = std::move(_idle.back());
            _idle.pop_back();
        }
        else
        {
            Waiter waiter;
            _waiters.push_back(&waiter);
            waiter.ready.wait(lock, [&] { return waiter.handed; });
            connection = std::move(waiter.connection);
        }
    }
    if (!connection || !connection->Usable())
    {
        connection.reset();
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
    std::lock_guard lock(_mutex);
    if (_waiters.empty())
    {
        _idle.push_back(std::move(connection));
        return;
    }
    Waiter* next = _waiters.front();
    _waiters.pop_front();
    next->connection = std::move(connection);
    next->handed = true;
    next->ready.notify_one();
}

void PostgresDatabase::Run(const std::function<void(DbConnection&)>& body, bool transaction)
{
    auto connection = Acquire();
    bool reopened = false;
    for (int attempt = 0;; ++attempt)
    {
        bool begun = false;
        try
        {
            if (transaction)
            {
                connection->Simple("BEGIN");
            }
            begun = true;
            body(*connection);
            if (transaction)
            {
                connection->Simple("COMMIT");
            }
            Release(std::move(connection));
            return;
        }
        catch (const DatabaseError& e)
        {
            const bool healthy = connection->Healthy();
            if (healthy && transaction)
            {
                try
                {
                    connection->Simple("ROLLBACK");
                }
                catch (const DatabaseError&)
                {
                }
            }
            // A connection lost before the body began ran nothing: open it again and start over, once.
            const bool reopen = !healthy && !begun && !reopened;
            if (reopen)
            {
                reopened = true;
                try
                {
                    connection = std::make_unique<Connection>(_url);
                    continue;
                }
                catch (const DatabaseError&)
                {
                    connection.reset();
                    Release(nullptr);
                    throw;
                }
            }
            if (!e.Retryable() || attempt >= 5 || !healthy)
            {
                if (!healthy)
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
            if (transaction && connection->Healthy())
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

void PostgresDatabase::Transact(const std::function<void(DbConnection&)>& body)
{
    Run(body, true);
}

void PostgresDatabase::Autocommit(const std::function<void(DbConnection&)>& body)
{
    Run(body, false);
}

} // namespace Orvelle::Server
