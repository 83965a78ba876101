// The texts every counter shows, fixed to the character, and the small helpers beside them.
#include "game/Utils/Cooldown.h"
#include "game/Utils/Utility.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

using Orvelle::Utils::Cooldown;
using Orvelle::Utils::Utility;

// Pins the exact text of the number and time formatters, then checks the integer clamp, random
// strings, the clock and a cooldown. The formatting cases sit in a table whose results are all
// computed before one loop compares them, so a mismatch does not hide later ones. The cooldown
// test supplies its own time source and moves it by assignment, so nothing waits on real time.
TEST(Formatting, ExamplesOfEveryFormat)
{
    // Stands in for the game's text lookup. A key spelled in any other way yields "?", which would
    // show up in the compared text, so the keys ShortTime asks for are fixed here too.
    const auto units = [](const std::string& key) -> std::string
    {
        if (key == "shortWheek")
            return "w";
        if (key == "shortDays")
            return "d";
        if (key == "shortHours")
            return "h";
        if (key == "shortMinutes")
            return "m";
        return "?";
    };
    struct Case
    {
        std::string got, expected;
    };
    // Digits are cut, not rounded: 10099 gives "10.0K" and 999999 gives "999.9K". Numbers below
    // 10000 stay plain. A time moves to its larger unit only once past the boundary: 3600 seconds
    // is still "60:00" while 3601 is "1:00:01", and 604800 is "7d 0h", not one week. Negative
    // times read as zero.
    const Case cases[] = {
        {Utility::ShortNum(0), "0"},
        {Utility::ShortNum(9999), "9999"},
        {Utility::ShortNum(10000), "10.0K"},
        {Utility::ShortNum(10099), "10.0K"},
        {Utility::ShortNum(12345), "12.3K"},
        {Utility::ShortNum(123456), "123.4K"},
        {Utility::ShortNum(999999), "999.9K"},
        {Utility::ShortNum(1000000), "1.0M"},
        {Utility::ShortNum(1234567890), "1.2B"},
        {Utility::ShortNum(1999999999999ull), "1.9T"},
        {Utility::ShortNum(1000000000000000ull), "1.0AA"},
        {Utility::ShortNum(999999999999999999ull), "999.9AA"},
        {Utility::ShortNum(1000000000000000000ull), "1.0AB"},
        {Utility::ShortNum(UINT64_MAX), "18.4AB"},
        {Utility::Timer(0), "00:00"},
        {Utility::Timer(5), "00:05"},
        {Utility::Timer(60), "01:00"},
        {Utility::Timer(61), "01:01"},
        {Utility::Timer(3599), "59:59"},
        {Utility::Timer(3600), "60:00"},
        {Utility::Timer(3601), "1:00:01"},
        {Utility::Timer(36000), "10:00:00"},
        {Utility::Timer(-4), "00:00"},
        {Utility::ShortTime(0, units), "00:00"},
        {Utility::ShortTime(45, units), "00 : 45"},
        {Utility::ShortTime(7, units), "00 : 07"},
        {Utility::ShortTime(60, units), "1 : 00"},
        {Utility::ShortTime(125, units), "2 : 05"},
        {Utility::ShortTime(3600, units), "60 : 00"},
        {Utility::ShortTime(3661, units), "1h 1m"},
        {Utility::ShortTime(86400, units), "24h 0m"},
        {Utility::ShortTime(90000, units), "1d 1h"},
        {Utility::ShortTime(604800, units), "7d 0h"},
        {Utility::ShortTime(2 * 604800 + 3 * 86400 + 5, units), "2w 3d"},
        {Utility::ShortTime(-3, units), "00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(Formatting, IntMoneyRandomStringsAndUnixTime)
{
    // A plain cast of 3000000000 to a 32-bit int would come out negative, so larger amounts must
    // stop at INT_MAX. The next two lines test the limit itself and the first value above it.
    EXPECT_EQ(Utility::GetIntMoney(3000000000ull), INT_MAX);
    EXPECT_EQ(Utility::GetIntMoney(2147483647ull), INT_MAX);
    EXPECT_EQ(Utility::GetIntMoney(2147483648ull), INT_MAX);
    EXPECT_EQ(Utility::GetIntMoney(42), 42);

    const std::string id = Utility::GetRandomString(24);
    EXPECT_EQ(id.size(), 24u);
    EXPECT_EQ(id.find_first_not_of(Utility::glyphs), std::string::npos);
    EXPECT_TRUE(Utility::GetRandomString(0).empty());
    // Over many draws every glyph turns up.
    const std::string many = Utility::GetRandomString(5000);
    for (char glyph : Utility::glyphs)
        EXPECT_NE(many.find(glyph), std::string::npos) << glyph;

    EXPECT_GT(Utility::GetUnixTime(), 1700000000);
}

TEST(Cooldown, ReadyAtOnceThenAfterItsValueOfGameTime)
{
    double now = 100.0;
    // The lambda captures now by reference, so each assignment below moves the cooldown's clock.
    Cooldown cooldown(5.0f, [&] { return now; });
    EXPECT_TRUE(cooldown.IsReady());
    EXPECT_EQ(cooldown.RemainingTime(), 0.0f);
    // Starts the wait at 100, so with a value of 5 it ends at 105: 2 remain at 103, and 105 itself
    // already counts as ready.
    cooldown.Reset();
    EXPECT_FALSE(cooldown.IsReady());
    now = 103.0;
    EXPECT_FLOAT_EQ(cooldown.RemainingTime(), 2.0f);
    now = 105.0;
    EXPECT_TRUE(cooldown.IsReady());
    now = 200.0;
    // Long after the end the remainder stays at zero instead of becoming 100 - 195 = -95.
    EXPECT_EQ(cooldown.RemainingTime(), 0.0f);
}
