/*
 * Turns raw counts and seconds into the short texts shown on screen, and supplies the clock,
 * random text and clamped money beside them. The number and time formats cut toward zero instead
 * of rounding, and each picks its layout by comparing the value with fixed thresholds.
 */
#include "game/Utils/Utility.h"

#include "engine/system/Random.h"
#include "engine/system/System.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"

#include <climits>
#include <cmath>

namespace Orvelle::Utils
{

namespace
{

std::string TwoDigits(long long value)
{
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

std::string Suffix(size_t group)
{
    if (group < Utility::Names.size())
        return std::string(Utility::Names[group]);
    // Two letters from "aa" on: the second advances with each group and wraps into the first.
    const size_t index = group - Utility::Names.size();
    // Group 5 gives AA, 6 gives AB and 31 gives BA. A uint64_t has at most 20 digits, so ShortNum
    // gets no further than group 6.
    std::string suffix;
    suffix += static_cast<char>('A' + (index / 26) % 26);
    suffix += static_cast<char>('A' + index % 26);
    return suffix;
}

} // namespace

std::string Utility::ShortNum(uint64_t digit)
{
    std::string s = std::to_string(digit);
    if (digit < 10000)
        return s;
    const size_t n = s.size();
    // k is the size of the leading group, 1 to 3, and j the number of full groups after it. For
    // 12345, n is 5, k is 2 and j is 1: "12", ".", "3", "K". With at least five digits here, s[k]
    // always exists.
    const size_t k = (n - 1) % 3 + 1;
    const size_t j = (n - 1) / 3;
    return s.substr(0, k) + "." + s[k] + Suffix(j);
}

std::string Utility::Timer(int num)
{
    if (num < 0)
        num = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = num;
    // Exactly 3600 must miss this branch to read 60:00; the next one gives it 60 minutes.
    if (num >= 3601)
    {
        hours = num / 3600;
        minutes = (num % 3600) / 60;
        seconds = num % 60;
    }
    else if (num >= 60)
    {
        minutes = num / 60;
        seconds = num % 60;
    }
    std::string text;
    if (hours != 0)
        text = std::to_string(hours) + ":";
    return text + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string Utility::ShortTime(float seconds)
{
    return ShortTime(seconds, [](const std::string& key)
                     { return Model::Definitions::Localization::LocalizationManager::I().Localize(key); });
}

std::string Utility::ShortTime(float seconds, const std::function<std::string(const std::string&)>& localize)
{
    if (!(seconds > 0.0f)) // 0, negatives and NaN
        return "00:00";
    const double s = seconds;
    auto whole = [](double v) { return static_cast<long long>(std::floor(v)); };
    auto twoUnits = [&](double big, double small, const char* bigKey, const char* smallKey)
    {
        // 90000 seconds give 1 day, and the remaining 3600 give 1 hour.
        return std::to_string(whole(s / big)) + localize(bigKey) + " " +
               std::to_string(whole(std::fmod(s, big) / small)) + localize(smallKey);
    };
    // The unit limits are strict, so exactly one week still reads as 7 days and 0 hours.
    if (s > 604800.0)
        return twoUnits(604800.0, 86400.0, "shortWheek", "shortDays");
    if (s > 86400.0)
        return twoUnits(86400.0, 3600.0, "shortDays", "shortHours");
    if (s > 3600.0)
        return twoUnits(3600.0, 60.0, "shortHours", "shortMinutes");
    // Exactly 3600 lands here and reads "60 : 00".
    if (s >= 60.0)
        return std::to_string(whole(s / 60.0)) + " : " + TwoDigits(whole(std::fmod(s, 60.0)));
    return "00 : " + TwoDigits(whole(s));
}

int Utility::GetUnixTime()
{
    return static_cast<int>(Engine::System::UnixTime());
}

std::string Utility::GetRandomString(int length)
{
    std::string text;
    if (length <= 0)
        return text;
    text.reserve(static_cast<size_t>(length));
    // This relies on Range leaving out its upper bound, since an index equal to glyphs.size()
    // would be past the end.
    for (int i = 0; i < length; ++i)
        text += glyphs[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(glyphs.size())))];
    return text;
}

int Utility::GetIntMoney(uint64_t count)
{
    // The limit is INT_MAX + 1, so 2147483647 is still cast unchanged.
    return count < 2147483648ull ? static_cast<int>(count) : INT_MAX;
}

} // namespace Orvelle::Utils
