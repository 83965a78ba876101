// What the two SQLite stores share: "$1" placeholders, busy codes, and running a prepared statement with its
// parameters into rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <sqlite3.h>

#include "server/Database.h"

namespace Orvelle::Server::SqliteStatement
{

// "$1" placeholders become "?1", which SQLite binds by number.
inline std::string ToSqlitePlaceholders(std::string_view sql)
{
    std::string out(sql);
    // Every '$' is replaced, even one inside a quoted literal, so the SQL must keep that character
    // for placeholders: "id = $2" becomes "id = ?2".
    for (auto& c : out)
    {
        if (c == '$')
        {
            c = '?';
        }
    }
    return out;
}

inline bool IsBusy(int code)
{
    // Extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xff is 5, SQLITE_BUSY.
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

// Binds the parameters, steps to the end and reads every row; leaves the statement reset and unbound. `fail`
// (what, code) does not return.
template <typename Fail>
std::vector<DbRow> Run(sqlite3_stmt* statement, const std::vector<DbValue>& params, Fail&& fail)
{
    for (std::size_t i = 0; i < params.size(); ++i)
    {
        // SQLite numbers parameters from 1, so params[0] goes to "$1".
        const int index = static_cast<int>(i + 1);
        int rc = SQLITE_OK;
        if (const auto* n = std::get_if<std::int64_t>(&params[i]))
        {
            rc = sqlite3_bind_int64(statement, index, *n);
        }
        else if (const auto* s = std::get_if<std::string>(&params[i]))
        {
            // SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so params must stay
            // unchanged until the last step.
            rc = sqlite3_bind_text(statement, index, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
        }
        else
        {
            rc = sqlite3_bind_null(statement, index);
        }
        if (rc != SQLITE_OK)
        {
            fail("bind failed", rc);
        }
    }
    std::vector<DbRow> rows;
    for (;;)
    {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE)
        {
            break;
        }
        if (rc != SQLITE_ROW)
        {
            // Reset first, because fail leaves by throwing. The bindings stay, and Prepare clears
            // them at the next use.
            sqlite3_reset(statement);
            fail("statement failed", rc);
        }
        const int columns = sqlite3_column_count(statement);
        DbRow row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
        {
            // Floats and blobs take the default branch and come back as strings.
            switch (sqlite3_column_type(statement, c))
            {
            case SQLITE_NULL:
                row.emplace_back(nullptr);
                break;
            case SQLITE_INTEGER:
                row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, c)));
                break;
            default:
            {
                // Text before bytes: sqlite3_column_text may convert the value, and
                // sqlite3_column_bytes then gives the length of the converted text.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                row.emplace_back(std::string(text ? text : "", sqlite3_column_bytes(statement, c)));
                break;
            }
            }
        }
        rows.push_back(std::move(row));
    }
    sqlite3_reset(statement);
    // Drops the pointers into params, which the caller may free once this returns.
    sqlite3_clear_bindings(statement);
    return rows;
}

} // namespace Orvelle::Server::SqliteStatement
