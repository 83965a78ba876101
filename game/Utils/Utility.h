// Texts every counter on screen uses (short money numbers, clock timers, two-unit durations), Unix time,
// random ids and the int view of farm money. The formats are fixed to the character.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Orvelle::Utils
{

class Utility
{
public:
    static constexpr std::string_view glyphs = "abcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr std::array<std::string_view, 5> Names = {"", "K", "M", "B", "T"};

    // 9999 stays 9999; from 10000 on: the leading digit group, ".", the next digit (cut, never rounded) and
    // a suffix K, M, B, T, then AA, AB, ... (12345 -> 12.3K, the largest value -> 18.4AB).
    static std::string ShortNum(uint64_t digit);
    // Clock text: 5 -> 00:05, 3600 -> 60:00, 3601 -> 1:00:01. Negative counts read as 0.
    static std::string Timer(int num);
    // Two-unit duration with localized unit words ("shortWheek", "shortDays", "shortHours",
    // "shortMinutes"); below an hour "m : ss", below a minute "00 : ss". 0 (or less) gives "00:00".
    static std::string ShortTime(float seconds);
    // The same, with the unit words looked up by the given function (tests, tools).
    static std::string ShortTime(float seconds,
                                 const std::function<std::string(const std::string&)>& localize);
    // Whole seconds since 1970-01-01 UTC.
    static int GetUnixTime();
    // length characters drawn uniformly from glyphs with the game's random source.
    static std::string GetRandomString(int length);
    // count when it fits an int, otherwise the int maximum.
    static int GetIntMoney(uint64_t count);
};

} // namespace Orvelle::Utils
