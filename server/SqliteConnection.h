// One open SQLite file as both of the server's SQLite stores use it: opened with extended result codes and a
// busy timeout, its prepared statements kept by their text, every failure thrown as a DatabaseError.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/DbValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Orvelle::Server
{

class SqliteConnection
{
public:
    // Opens (creating when missing) the file at path for one thread at a time; throws DatabaseError.
    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    sqlite3* Handle() const { return _db; }
    // A statement run as it stands (pragmas): not kept.
    void Run(const char* sql);
    // A kept statement that takes no values and returns no rows (transaction control).
    void Step(std::string_view sql);
    // BEGIN IMMEDIATE, tried again a few times while another process holds the write lock past the timeout.
    void BeginImmediate();
    // A statement whose own failure changes nothing (undoing what already failed): run, never thrown.
    void RunQuietly(const char* sql);
    std::vector<DbRow> Query(std::string_view sql, const std::vector<DbValue>& params);
    // Runs the statement and says how many rows it changed.
    std::int64_t Execute(std::string_view sql, const std::vector<DbValue>& params);
    [[noreturn]] void Fail(const std::string& what, int code);

private:
    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    sqlite3_stmt* Prepare(std::string_view sql);

    sqlite3* _db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*, TextHash, std::equal_to<>> _statements;
};

} // namespace Orvelle::Server
