// Parsing and describing the day rule setting.
#include "server/DayRule.h"

#include <cstdio>

namespace Orvelle::Server
{

// Turns the day rule setting into kind and offsetSeconds, and back into a line of text. A text
// that Parse rejects leaves the rule as it was.
bool DayRule::Parse(const std::string& text)
{
    if (text == "rolling")
    {
        kind = Kind::Rolling;
        return true;
    }
    if (text == "utc")
    {
        kind = Kind::Utc;
        offsetSeconds = 0;
        return true;
    }
    int hours = 0;
    int minutes = 0;
    char sign = 0;
    char tail = 0;
    // Exactly three conversions are wanted: "utc+3" stops at two, and "utc+03:00x" reaches four
    // because tail catches the extra character.
    if (std::sscanf(text.c_str(), "utc%c%d:%d%c", &sign, &hours, &minutes, &tail) == 3 &&
        (sign == '+' || sign == '-') && hours >= 0 && hours < 24 && minutes >= 0 && minutes < 60)
    {
        kind = Kind::Utc;
        const std::int64_t offset = hours * 3600 + minutes * 60;
        // A zone at UTC+3 turns its day over at 21:00 UTC.
        offsetSeconds = sign == '+' ? (86400 - offset) % 86400 : offset;
        return true;
    }
    return false;
}

std::string DayRule::Describe() const
{
    if (kind == Kind::Rolling)
    {
        return "rolling " + std::to_string(length) + " s";
    }
    return "utc, boundary " + std::to_string(offsetSeconds) + " s after midnight";
}

} // namespace Orvelle::Server
