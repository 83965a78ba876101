// The system layer: language from the locale environment, the data folder, refusing odd addresses, and the
// seeded random source.
#include "engine/system/Random.h"
#include "engine/system/System.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

using namespace Orvelle::Engine;

TEST(SystemTest, LanguageComesFromTheLocaleEnvironment)
{
    struct Case
    {
        const char* lcAll;
        const char* lang;
        const char* expected;
    };
    // LC_ALL is set to an empty string instead of being removed, so the rows also show that an
    // empty value falls through to LANG. LC_MESSAGES is removed so that the machine's own setting
    // cannot decide a row.
    for (Case c :
         {Case{"", "ru_RU.UTF-8", "ru"}, Case{"en_GB.UTF-8", "ru_RU.UTF-8", "en"}, Case{"", "C.UTF-8", "en"},
          Case{"", "POSIX", "en"}, Case{"", "", "en"}, Case{"", "de", "de"}})
    {
        ::setenv("LC_ALL", c.lcAll, 1);
        ::unsetenv("LC_MESSAGES");
        ::setenv("LANG", c.lang, 1);
        EXPECT_EQ(System::Language(), c.expected) << c.lcAll << " / " << c.lang;
    }
}

TEST(SystemTest, DataFolderIsCreatedPrivate)
{
    // The process id keeps parallel runs apart. Neither folder level exists beforehand, so
    // SetDataFolder has to create the parent too.
    auto dir =
        std::filesystem::temp_directory_path() / ("orvelle-data-" + std::to_string(::getpid())) / "nested";
    System::SetDataFolder(dir);
    EXPECT_EQ(System::DataFolder(), dir);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    // The mask drops the set-id and sticky bits. What remains must equal owner_all, so a single
    // group or other bit fails.
    EXPECT_EQ(std::filesystem::status(dir).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    std::filesystem::remove_all(dir.parent_path());
}

TEST(SystemTest, OnlyWebAddressesAreOpened)
{
    ::setenv("ORVELLE_NO_BROWSER", "1", 1);
    EXPECT_TRUE(System::OpenUrl("https://example.org/privacy"));
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "; rm -rf /", "--help", ""})
        EXPECT_FALSE(System::OpenUrl(bad)) << bad;
}

TEST(SystemTest, ClockCanBeSetForTests)
{
    System::SetUnixTimeOverride([] { return int64_t{1700000000}; });
    EXPECT_EQ(System::UnixTime(), 1700000000);
    // The override outlives the test unless cleared, and later tests would read the fixed time.
    System::SetUnixTimeOverride(nullptr);
    EXPECT_GT(System::UnixTime(), 1700000000);
}

TEST(RandomTest, SameSeedSameDraws)
{
    auto draw = []
    {
        std::vector<int> v;
        for (int i = 0; i < 20; ++i)
            v.push_back(Random::Range(0, 1000));
        return v;
    };
    Random::Seed(42);
    auto a = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), a);
    for (int i = 0; i < 1000; ++i)
    {
        int r = Random::Range(3, 5);
        // The integer range leaves out its upper bound, so Range(3, 5) gives 3 or 4. The float
        // range below may touch both ends.
        EXPECT_TRUE(r == 3 || r == 4);
        float f = Random::Range(1.0f, 2.0f);
        EXPECT_TRUE(f >= 1.0f && f <= 2.0f);
    }
}
