// Values passed to and read from SQL statements: NULL, a 64-bit integer or text.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Orvelle::Server
{

using DbValue = std::variant<std::nullptr_t, std::int64_t, std::string>;
using DbRow = std::vector<DbValue>;

// NULL has to be asked for here when it matters, because AsInt reads it as 0 and AsText as an
// empty string.
inline bool IsNull(const DbValue& value)
{
    return std::holds_alternative<std::nullptr_t>(value);
}
inline std::int64_t AsInt(const DbValue& value)
{
    if (const auto* i = std::get_if<std::int64_t>(&value))
    {
        return *i;
    }
    if (const auto* s = std::get_if<std::string>(&value))
    {
        // Text with no number at its start, or one beyond 64 bits, makes stoll throw a standard
        // exception, not a DatabaseError.
        return std::stoll(*s);
    }
    return 0;
}
inline std::string AsText(const DbValue& value)
{
    if (const auto* s = std::get_if<std::string>(&value))
    {
        return *s;
    }
    if (const auto* i = std::get_if<std::int64_t>(&value))
    {
        return std::to_string(*i);
    }
    return {};
}

} // namespace Orvelle::Server
