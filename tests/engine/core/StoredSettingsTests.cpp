// Stored settings survive a restart, keep each value's kind, and read a damaged file as empty.
#include "engine/store/StoredSettings.h"
#include "engine/system/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Orvelle::Engine;
namespace fs = std::filesystem;

namespace
{
struct StoredSettingsTest : ::testing::Test
{
    fs::path dir =
        fs::temp_directory_path() / ("orvelle-settings-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path file = dir / "settings.json";
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};
} // namespace

TEST_F(StoredSettingsTest, ValuesSurviveARestartWithTheirKinds)
{
    {
        // The inner block destroys the first store before the file is opened again, so the values
        // below can only come from disk.
        StoredSettings s;
        ASSERT_TRUE(s.Open(file));
        s.SetString("hash", "ab12");
        s.SetString("name", "Овечка");
        s.SetInt("activeFarm", 2);
        s.SetFloat("music", 0.25f);
        s.SetInt("gone", 1);
        s.DeleteKey("gone");
        ASSERT_TRUE(s.Save());
    }
    StoredSettings s;
    ASSERT_TRUE(s.Open(file));
    EXPECT_EQ(s.GetString("hash"), "ab12");
    EXPECT_EQ(s.GetString("name"), "Овечка");
    EXPECT_EQ(s.GetInt("activeFarm"), 2);
    EXPECT_FLOAT_EQ(s.GetFloat("music"), 0.25f);
    EXPECT_FALSE(s.HasKey("gone"));
    EXPECT_EQ(s.GetInt("hash", 7), 7); // another kind answers the default
    EXPECT_EQ((fs::status(file).permissions() & fs::perms::others_read), fs::perms::none);
}

TEST_F(StoredSettingsTest, DamagedFileIsReportedOnceReadAsEmptyAndKeptAside)
{
    std::vector<std::string> lines;
    // The sink refers to the local vector, so it is taken off again at the end, before the vector
    // goes.
    Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    // Three kinds of damage: JSON cut off in the middle, bytes that are no JSON, and valid JSON
    // whose top level is an array and not an object.
    for (const char* damaged : {"{\"hash\": {\"s\": \"ab", "\xff\xfe garbage", "[1,2,3]"})
    {
        lines.clear();
        // The stream is a temporary, so the file is closed and written out before Open reads it.
        std::ofstream(file, std::ios::binary) << damaged;
        StoredSettings s;
        EXPECT_FALSE(s.Open(file));
        EXPECT_FALSE(s.HasKey("hash"));
        EXPECT_EQ(lines.size(), 1u);
        EXPECT_TRUE(fs::exists(fs::path(file.string() + ".damaged")));
        s.SetInt("after", 1); // still usable, and the next save repairs the file
        ASSERT_TRUE(s.Save());
        StoredSettings again;
        EXPECT_TRUE(again.Open(file));
        EXPECT_EQ(again.GetInt("after"), 1);
    }
    Log::SetSink(nullptr);
}

// The play id survives any one damaged file: the settings damaged twice (each damaged copy kept under its own
// name), then its own first file damaged as well.
TEST_F(StoredSettingsTest, AKeptKeySurvivesAnyOneDamagedFileAndDamagedCopiesAreNeverOverwritten)
{
    Log::Quiet(true);
    {
        StoredSettings s;
        ASSERT_TRUE(s.Open(file));
        EXPECT_FALSE(s.KeepCopies("hash")); // nothing to bring back on a first start
        s.SetString("hash", "0123abcd");
        ASSERT_TRUE(s.Save());
    }
    for (const char* damage : {"{\"hash\": {\"s\": \"01", "garbage one", "garbage two"})
    {
        SCOPED_TRACE(damage);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damage;
        StoredSettings s;
        EXPECT_FALSE(s.Open(file));
        EXPECT_FALSE(s.DamagedCopy().empty());
        EXPECT_TRUE(s.KeepCopies("hash"));
        EXPECT_EQ(s.GetString("hash"), "0123abcd");
        ASSERT_TRUE(s.Save());
    }
    // Three damages, three copies, each still holding what it held.
    std::ifstream first(file.string() + ".damaged");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), "{\"hash\": {\"s\": \"01");
    std::ifstream third(file.string() + ".damaged.2");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(third), {}), "garbage two");

    // Settings lost and the first copy damaged too: the second copy answers.
    fs::remove(file);
    std::ofstream(file.string() + ".hash", std::ios::trunc) << "";
    StoredSettings s;
    ASSERT_TRUE(s.Open(file));
    EXPECT_TRUE(s.KeepCopies("hash"));
    EXPECT_EQ(s.GetString("hash"), "0123abcd");
    ASSERT_TRUE(s.Save()); // and both copies are whole again
    std::ifstream repaired(file.string() + ".hash");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(repaired), {}), "0123abcd");
    Log::Quiet(false);
}
