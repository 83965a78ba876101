// When a player's days turn over. Rolling: every `length` seconds counted from the player's first start.
// Utc: at the same wall-clock second every day (offsetSeconds after UTC midnight), for everybody.
#pragma once

#include <cstdint>
#include <string>

namespace Orvelle::Server
{

class DayRule
{
public:
    enum class Kind
    {
        Rolling,
        Utc
    };

    Kind kind = Kind::Rolling;
    std::int64_t length = 86400;    // seconds in a day (rolling rule)
    std::int64_t offsetSeconds = 0; // seconds after UTC midnight (utc rule)
    std::int64_t tolerance = 120;   // how early a day may be claimed, in seconds

    // The first boundary after a player first started at `createdAt`.
    std::int64_t FirstBoundary(std::int64_t createdAt) const { return NextAfter(createdAt, createdAt); }

    // The first boundary strictly later than `t` on the grid anchored at the player's first start.
    std::int64_t NextAfter(std::int64_t t, std::int64_t createdAt) const
    {
        const std::int64_t period = kind == Kind::Rolling ? length : 86400;
        const std::int64_t anchor = kind == Kind::Rolling ? createdAt : offsetSeconds;
        std::int64_t steps = (t - anchor) / period;
        if (t - anchor < 0 && (t - anchor) % period != 0)
        {
            --steps;
        }
        return anchor + (steps + 1) * period;
    }

    // Parses "rolling" or "utc" (optionally "utc+HH:MM"); false on anything else.
    bool Parse(const std::string& text);
    std::string Describe() const;
};

} // namespace Orvelle::Server
