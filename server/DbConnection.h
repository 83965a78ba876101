// One open database connection inside a transaction. Statements are written with $1, $2... placeholders;
// every value goes through a bound parameter, never into the SQL text.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "server/DbValue.h"

namespace Orvelle::Server
{

class DbConnection
{
public:
    virtual ~DbConnection() = default;
    // Runs a statement and returns its rows (RETURNING rows for writes); throws DatabaseError.
    virtual std::vector<DbRow> Query(std::string_view sql, const std::vector<DbValue>& params) = 0;
    // Runs a statement and returns the number of rows it changed.
    virtual std::int64_t Execute(std::string_view sql, const std::vector<DbValue>& params) = 0;
};

} // namespace Orvelle::Server
