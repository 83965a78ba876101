// What a bot's run cost, chapter by chapter: game time, taps, money earned and spent, diamonds at the end,
// advertisements watched and time spent away, written as CSV and as JSON.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Orvelle::Tools::Bot
{

struct ChapterRow
{
    std::string farm;
    int chapter = 0;
    double gameSeconds = 0; // played in this chapter, over every visit to its farm (time away included)
    double awaySeconds = 0;
    int taps = 0; // presses and drags
    long long earned = 0;
    long long spent = 0;
    long long diamonds = 0; // at the chapter's end
    int ads = 0;
    bool finished = false; // the next chapter was reached
    double startedAt = 0;  // game time at the chapter's first turn
};

class ChapterTable
{
public:
    // The row of the chapter being played at `now` (game seconds): one row per farm and chapter, however
    // often the player goes to another farm and comes back.
    ChapterRow& Current(const std::string& farm, int chapter, double now);
    // The farm's last chapter is done: the game says the farm is finished.
    void FinishFarm(const std::string& farm);
    const std::vector<ChapterRow>& Rows() const { return _rows; }
    std::string Csv() const;
    nlohmann::json Json() const;

private:
    std::vector<ChapterRow> _rows;
    size_t _current = 0;
    double _lastNow = 0;
};

} // namespace Orvelle::Tools::Bot
