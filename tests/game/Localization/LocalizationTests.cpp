// Locale lookups and their fallback, language switching, and the sheet import.
#include "engine/store/StoredSettings.h"
#include "engine/system/Log.h"
#include "game/Model/Definitions/Localization/LocaleDef.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/Utils/Utility.h"
#include "game/fixtures/GameFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orvelle::Model::Definitions::Localization;
using Orvelle::Engine::StoredSettings;

namespace
{

// Exercises LocaleDef and LocalizationManager against the tables in the fixture folder: lookup,
// language switching, the tab-separated import and the JSON form. The chosen language lives in the
// process-wide StoredSettings, so the fixture resets them before and after each test and drops the
// global manager at the end. Log lines are captured in a vector, which lets a test check what was
// reported as well as what was returned.
class LocalizationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StoredSettings::I().Reset();
        // The sink captures this fixture, so TearDown has to replace it before the log member is
        // destroyed. Each view is copied into a string because it need not outlive the call.
        Orvelle::Engine::Log::SetSink([this](std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override
    {
        Orvelle::Engine::Log::SetSink({});
        LocalizationManager::SetInstance(nullptr);
        StoredSettings::I().Reset();
    }
    static std::filesystem::path Tables() { return Orvelle::Tests::FixturesDir() / "Locales"; }

    std::vector<std::string> log;
};

} // namespace

TEST_F(LocalizationTest, StartsInRussianAndFramesMissingKeys)
{
    LocalizationManager manager(Tables());
    EXPECT_EQ(manager.LocaleKey(), "ru");
    EXPECT_EQ(manager.Localize("improve"), "Улучшить");
    EXPECT_EQ(manager.Localize("task_buy_animal"), "%%%task_buy_animal%%%"); // not in the Russian table
    // With Russian current, LocalizeTask still finds the English text that Localize frames as
    // missing; a key it finds nowhere is framed in the same way.
    EXPECT_EQ(manager.LocalizeTask("task_buy_animal"), "Buy $1 animals of breed $2");
    EXPECT_EQ(manager.LocalizeTask("nothing"), "%%%nothing%%%");
    EXPECT_FALSE(StoredSettings::I().HasKey(LocalizationManager::StoredKey)); // the default is not stored
}

TEST_F(LocalizationTest, SetLocaleStoresTheKeyAndRaisesTheEventOnEveryLoad)
{
    LocalizationManager manager(Tables());
    int changes = 0;
    auto handle = manager.OnLocaleChanged.Subscribe([&] { ++changes; });
    EXPECT_TRUE(manager.SetLocale("en"));
    EXPECT_EQ(manager.Localize("improve"), "Improve");
    EXPECT_EQ(StoredSettings::I().GetString(LocalizationManager::StoredKey), "en");
    EXPECT_TRUE(manager.SetLocale("en")); // same key: reloaded and announced again
    EXPECT_EQ(changes, 2);

    LocalizationManager next(Tables()); // the stored choice is read at creation
    EXPECT_EQ(next.LocaleKey(), "en");
    EXPECT_EQ(next.Localize("improve"), "Improve");
}

TEST_F(LocalizationTest, KeysWithoutAUsableTableChangeNothing)
{
    LocalizationManager manager(Tables());
    int changes = 0;
    auto handle = manager.OnLocaleChanged.Subscribe([&] { ++changes; });
    // "../Locales/en" leads back into the same folder, to a table that does load under the key
    // "en", so the key itself has to be refused.
    for (const char* key : {"fr", "de", "../Locales/en", ""}) // missing, damaged, outside the folder, empty
        EXPECT_FALSE(manager.SetLocale(key)) << key;
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(manager.LocaleKey(), "ru");
    EXPECT_EQ(manager.Localize("improve"), "Улучшить");
    EXPECT_FALSE(log.empty());

    StoredSettings::I().SetString(LocalizationManager::StoredKey, "de"); // a stored key whose table is bad
    // A stored key goes through the constructor instead of SetLocale, and that path must also end
    // with the Russian table loaded.
    LocalizationManager recovered(Tables());
    EXPECT_EQ(recovered.LocaleKey(), "ru");
    EXPECT_EQ(recovered.Localize("improve"), "Улучшить");
}

TEST_F(LocalizationTest, ShortTimeUsesTheCurrentTablesUnitWords)
{
    // ShortTime takes no manager, so the global instance has to be installed before the first
    // call.
    LocalizationManager::SetInstance(std::make_unique<LocalizationManager>(Tables()));
    // 90000 s is one day (86400) plus one hour (3600).
    EXPECT_EQ(Orvelle::Utils::Utility::ShortTime(90000), "1д 1ч");
    LocalizationManager::I().SetLocale("en");
    // 3661 s is 3600 + 60 + 1; the leftover second is dropped.
    EXPECT_EQ(Orvelle::Utils::Utility::ShortTime(3661), "1h 1m");
}

TEST_F(LocalizationTest, SheetImportTakesOneColumnSkipsEmptyKeysAndStopsAtTheEndRow)
{
    LocaleDef table;
    // The example sheet: a full row, a row without a key, the end row with a single cell, then a row that
    // must not be read.
    EXPECT_EQ(table.ImportSheet("a\tA-ru\tA-en\n\tx\ty\n#\nb\tB-ru\tB-en\n", LocaleDef::Languages::RU), 1);
    EXPECT_EQ(table.Items(), (std::vector<LocaleItem>{{"a", "A-ru"}}));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "Can't parse row: #.\n the row has no cell 2");

    log.clear();
    // The same table is imported again and its earlier entries are replaced. The return value
    // counts unreadable rows, not entries: "short" has no English cell, so it is reported and
    // skipped while "c" is still read. This end row has all its cells, so it is kept as an entry
    // too. The \r of each line end must not stay in the last cell.
    EXPECT_EQ(table.ImportSheet("a\tA-ru\tA-en\r\nshort\tonly-ru\r\nc\tC-ru\tC-en\r\n#\t-\t-\r\n",
                                LocaleDef::Languages::EN),
              1);
    EXPECT_EQ(table.Lang(), LocaleDef::Languages::EN);
    EXPECT_EQ(table.Items(), (std::vector<LocaleItem>{{"a", "A-en"}, {"c", "C-en"}, {"#", "-"}}));
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(LocalizationTest, ImportFromTheTablesAddressRunsOnce)
{
    LocaleDef table("https://sheets.example/export.tsv");
    std::vector<std::string> asked;
    // Answers before it returns, so the first import is complete when the second call is made; one
    // recorded address shows that the second call did not fetch.
    LocaleDef::Fetch fetch = [&](const std::string& url, auto done)
    {
        asked.push_back(url);
        done("k\tК\tK\n#\n", "");
    };
    table.UpdateLocaleRU(fetch);
    table.UpdateLocaleRU(fetch);
    EXPECT_EQ(asked, (std::vector<std::string>{"https://sheets.example/export.tsv"}));
    EXPECT_EQ(table.GetData().at("k"), "К");
}

TEST_F(LocalizationTest, TablesRoundTripThroughTheirJsonAndRejectBadFiles)
{
    LocaleDef table;
    // "b" comes before "a" so that sorting by key would be noticed, and the quotes have to survive
    // JSON escaping.
    table.ImportSheet("b\tБ\tB\na\t\"кавычки\"\tquotes\n#\tx\tx", LocaleDef::Languages::RU);
    std::string error;
    auto again = LocaleDef::LoadFromText(table.ToJsonText(), &error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->Items(), table.Items()); // order kept

    // An array in place of an object, a value that is not a string, a cut-off text and an empty
    // one.
    for (const char* bad : {"[1,2]", "{\"a\": 1}", "{", ""})
        EXPECT_FALSE(LocaleDef::LoadFromText(bad, &error)) << bad;
    EXPECT_FALSE(LocaleDef::LoadFromFile(Tables() / "missing.json", &error));
    EXPECT_NE(error.find("missing.json"), std::string::npos);
}
