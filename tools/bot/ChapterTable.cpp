/*
 * Keeps one row of running totals per farm and chapter and writes them out as CSV or JSON. Current
 * is called on each turn: it charges the elapsed game time to the row played until then, then
 * selects or adds the row for the new position. The caller fills in the other totals through the
 * reference it gets back.
 */
#include "tools/bot/ChapterTable.h"

#include <cstdio>

namespace Orvelle::Tools::Bot
{

// The reference lasts only until a later call adds a row, as the vector may then move its
// contents. With calls for sheep 1 at 0 and 10 and cow 1 at 25, sheep 1 is charged 10 + 15 = 25
// seconds.
ChapterRow& ChapterTable::Current(const std::string& farm, int chapter, double now)
{
    // The time since the last turn belongs to the chapter played until now.
    if (_current < _rows.size())
        _rows[_current].gameSeconds += now - _lastNow;
    _lastNow = now;
    if (_current < _rows.size() && _rows[_current].farm == farm && _rows[_current].chapter == chapter)
        return _rows[_current];
    // A farm played again goes on in its chapter's row; a later chapter of a farm finishes its earlier ones.
    for (auto& row : _rows)
        if (row.farm == farm && row.chapter < chapter)
            row.finished = true;
    for (size_t i = 0; i < _rows.size(); ++i)
        if (_rows[i].farm == farm && _rows[i].chapter == chapter)
        {
            _current = i;
            return _rows[i];
        }
    // The new row starts from the diamonds of the row just left, which must be read before
    // _current moves on.
    ChapterRow row;
    row.startedAt = now;
    row.farm = farm;
    row.chapter = chapter;
    if (!_rows.empty())
        row.diamonds = _rows[_current].diamonds;
    _rows.push_back(row);
    _current = _rows.size() - 1;
    return _rows.back();
}

// Current marks a chapter finished only when a later one of that farm begins, which never happens
// for the last.
void ChapterTable::FinishFarm(const std::string& farm)
{
    for (auto& row : _rows)
        if (row.farm == farm)
            row.finished = true;
}

std::string ChapterTable::Csv() const
{
    std::string out = "farm,chapter,game_seconds,taps,earned,spent,diamonds,ads,away_seconds,finished\n";
    char line[256];
    for (const auto& r : _rows)
    {
        // The values must follow the column order of the header above. Seconds are rounded to
        // whole numbers here, while Json keeps the fractions.
        std::snprintf(line, sizeof line, "%s,%d,%.0f,%d,%lld,%lld,%lld,%d,%.0f,%d\n", r.farm.c_str(),
                      r.chapter, r.gameSeconds, r.taps, r.earned, r.spent, r.diamonds, r.ads, r.awaySeconds,
                      r.finished ? 1 : 0);
        out += line;
    }
    return out;
}

nlohmann::json ChapterTable::Json() const
{
    // Created as an array explicitly, so a table without rows gives [] and not null.
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& r : _rows)
        rows.push_back({{"farm", r.farm},
                        {"chapter", r.chapter},
                        {"gameSeconds", r.gameSeconds},
                        {"taps", r.taps},
                        {"earned", r.earned},
                        {"spent", r.spent},
                        {"diamonds", r.diamonds},
                        {"ads", r.ads},
                        {"awaySeconds", r.awaySeconds},
                        {"finished", r.finished}});
    return rows;
}

} // namespace Orvelle::Tools::Bot
