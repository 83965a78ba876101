// Checks that both locale tables hold every text the game and its data ask for, so no player ever
// sees a key framed by "%%%".
#include <gtest/gtest.h>

#include "data/DataFixture.h"

#include <regex>

#if __has_include("game/UI/Localization/LocaleKeys.h")
#include "game/UI/Localization/LocaleKeys.h"
#endif

namespace Orvelle::Tests::Data
{
namespace
{

// The key and marker comparisons name "en" and "ru" directly, so a third language added here would
// get the presence and empty-text checks but not those two.
const std::vector<std::string> Langs = {"en", "ru"};

// EXPECT lets one call report both tables and lets the caller go on after a failure. A caller that
// then reads the text has to test for the key itself, as the task test does.
void ExpectInBothTables(const std::string& key, const std::string& why)
{
    for (const auto& lang : Langs)
        EXPECT_TRUE(Locale(lang).contains(key)) << lang << " lacks \"" << key << "\" (" << why << ")";
}

// Markers a text must keep in every language: "$1", "$2" and "{0}"-style slots.
std::set<std::string> Markers(const std::string& text)
{
    // A set forgets order and repeats, so a translation may move its markers about or use one
    // twice. "$1 of {0}" and "{0}: $1, $1" both give "$1" and "{0}".
    std::set<std::string> out;
    // Static, so the pattern is compiled on the first call only. It takes a single digit: "$12"
    // counts as "$1", while "$3" and "{10}" are not seen as markers at all.
    static const std::regex marker(R"(\$[12]|\{[0-9]\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), marker); it != std::sregex_iterator(); ++it)
        out.insert(it->str());
    return out;
}

// The loop over values comes before the marker comparison for a reason: it stops the test at the
// first value that is not a string, so the comparison can read each text without a further type
// check.
TEST(LocalesData, BothTablesHoldTheSameKeysWithRealTexts)
{
    // Compares the key lists as a whole, so a key that only one table has fails here whichever
    // table it is.
    EXPECT_EQ(LocaleKeys("en"), LocaleKeys("ru"));
    for (const auto& lang : Langs)
        for (const auto& [key, value] : Locale(lang).items())
        {
            // ASSERT rather than EXPECT, because get<std::string>() on the next line throws for a
            // number, an object or null.
            ASSERT_TRUE(value.is_string()) << lang << " " << key;
            EXPECT_FALSE(value.get<std::string>().empty()) << lang << " " << key;
        }
    for (const auto& [key, value] : Locale("en").items())
    {
        // A key missing from "ru" has already failed the key comparison above. Looking it up here
        // with [] would not give a text to compare.
        if (Locale("ru").contains(key))
        {
            // With "$1 of $2" in English, "$2: $1" passes and "$1" alone fails, since the value
            // for "$2" would no longer be shown to the player.
            EXPECT_EQ(Markers(value.get<std::string>()), Markers(Locale("ru")[key].get<std::string>()))
                << key;
        }
    }
}

TEST(LocalesData, EveryTaskTextExistsAndShowsOnlyMeaningfulMarkers)
{
    // Each farm name with "Tasks" added names that farm's list of chapters, and each chapter holds
    // its own "Tasks" array.
    for (const auto& farm : FarmNames)
        for (const auto& chapter : Defs()["Tasks"][farm + "Tasks"])
            for (const auto& task : chapter["Tasks"])
            {
                const std::string key = task["Locale"];
                // The task's Id goes into the failure message, because the locale key alone does
                // not tell which task asked for it.
                ExpectInBothTables(key, "task " + task["Id"].get<std::string>());
                // The absence was reported just above, so the marker check is skipped and the loop
                // moves on to the next task.
                if (!Locale("en").contains(key))
                    continue;
                // "$2" stands for the task's state: a text that shows it needs a state to show.
                if (Markers(Locale("en")[key].get<std::string>()).count("$2"))
                {
                    // Only texts that hold "$2" are checked, so a task with State 0 is fine as
                    // long as its text does not show the state.
                    EXPECT_NE(task["State"], 0) << task["Id"] << " would read \"0\" in its text";
                }
            }
}

// Keys the game builds at run time from a pattern and the farm, breed, action or day.
TEST(LocalesData, KeysTheGameBuildsFromPatterns)
{
    // Two spellings are needed, as some patterns put the farm inside or at the end of the key and
    // others start with it: "taskHelpSheep_11" but "sheepCaveMessage".
    const std::pair<std::string, std::string> farms[] = {
        {"Sheep", "sheep"}, {"Chicken", "chicken"}, {"Cow", "cow"}};
    // The size of the SheepFarm list is used as the breed count for all three farms.
    const int breeds = static_cast<int>(Defs()["AnimalsSettings"]["SheepFarm"].size());
    for (const auto& [Farm, farm] : farms)
    {
        // Each entry is a std::string built with +, which gives the braced list one element type.
        // A bare literal among them would not compile.
        for (const std::string& key :
             {"taskHelp" + Farm + "_11", "taskHelp" + Farm + "_14", "expel" + Farm, "max" + Farm + "Count",
              "notificationTitleCollector" + Farm, "notificationContentCollector" + Farm,
              farm + "CaveMessage", "improve" + Farm + "Fair", "unit" + Farm})
            ExpectInBothTables(key, "farm pattern");
        // Counting starts at 1, so the first breed has no key here: a list of four asks for
        // "sheepBreed1" to "sheepBreed3".
        for (int b = 1; b < breeds; ++b)
            ExpectInBothTables(farm + "Breed" + std::to_string(b), "shop item name");
    }
    // Both ends count: days 0 to 7 make eight reminders, each with a title and a content key.
    for (int day = 0; day <= 7; ++day)
    {
        ExpectInBothTables("notificationTitleNewbie" + std::to_string(day), "daily reminder");
        ExpectInBothTables("notificationContentNewbie" + std::to_string(day), "daily reminder");
    }
    // The loop variable is a std::string so that + joins it with a literal; two plain literals
    // cannot be added. Each action gives three keys, such as "BuyTerritoryConvertorBtn",
    // "BuyTerritoryConvertorMoney" and "BuyTerritoryConvertorDiamond".
    for (const std::string action : {"Improve", "Set", "Buy"})
    {
        ExpectInBothTables(action + "TerritoryConvertorBtn", "convertor");
        for (const std::string currency : {"Money", "Diamond"})
            ExpectInBothTables(action + "TerritoryConvertor" + currency, "convertor");
    }
    for (const std::string kind : {"Grass", "Water"})
        ExpectInBothTables("description" + kind, "territory window");
}

// Keys the game asks for by name.
TEST(LocalesData, KeysTheGameAsksForByName)
{
    // Keys are matched letter for letter, so "shortWheek" has to keep this spelling for as long as
    // the tables and the game use it.
    const char* keys[] = {"shortWheek",
                          "shortDays",
                          "shortHours",
                          "shortMinutes",
                          "seconds",
                          "minutes",
                          "part",
                          "shortPart",
                          "day",
                          "performed",
                          "buyTerritory",
                          "boughtLand",
                          "sowPasture",
                          "installWater",
                          "buildRepository",
                          "pasture",
                          "water",
                          "repository",
                          "improve",
                          "exchangePastureBtn",
                          "exchangeWaterBtn",
                          "exchangeRepositoryBtn",
                          "exchangeGrass",
                          "exchangeWater",
                          "exchangeRepository",
                          "goExchanger",
                          "goShop",
                          "speedUpForest",
                          "confirmBuyCooldownForest",
                          "speedUpBuild",
                          "confirmBuyCooldownBuild",
                          "fair",
                          "maxFairLevel",
                          "woolCollector",
                          "eggCollector",
                          "milkCollector",
                          "speed",
                          "duration",
                          "needImproveFair",
                          "mergingMessageBreedMax",
                          "mergingMessageBreed",
                          "rememberSellWool",
                          "remainderBalance",
                          "taskHelp_2",
                          "taskHelp_4",
                          "taskHelp_5",
                          "taskHelp_5_1",
                          "taskHelp_6",
                          "taskHelp_15",
                          "taskHelp_26",
                          "notificationTitleUniversal",
                          "notificationContentUniversal",
                          "woolPrice",
                          "eggPrice",
                          "milkPrice",
                          "forNextAd",
                          "countWool",
                          "countEggs",
                          "countMilk",
                          "sellWool",
                          "sellEggs",
                          "sellMilk",
                          "boosterName",
                          "pickUp",
                          "activated",
                          "error_screen_title",
                          "error_screen_text",
                          "error_screen_quit",
                          "error_screen_retry",
                          "error_screen_bad_title",
                          "error_screen_bad_text",
                          "error_screen_local_title",
                          "error_screen_local_text"};
    for (const char* key : keys)
        ExpectInBothTables(key, "asked for by name");
    // Texts whose "$1" the game fills in (a level) must carry it.
    for (const char* key : {"pasture", "water", "repository"})
        EXPECT_TRUE(Markers(Locale("en")[key].get<std::string>()).count("$1")) << key;
    // A plain label: the fair window fills "$1" into it, every other button shows it as it is.
    EXPECT_FALSE(Markers(Locale("en")["improve"].get<std::string>()).count("$1"));
}

// The code's own list of keys, once it exists, must be covered as well.
TEST(LocalesData, KeysListedByTheCode)
{
#if __has_include("game/UI/Localization/LocaleKeys.h")
    const auto keys = Orvelle::UI::Localization::LocaleKeys::All();
    // An empty list would let the loop below pass without checking a single key.
    EXPECT_FALSE(keys.empty());
    for (const auto& key : keys)
        ExpectInBothTables(key, "LocaleKeys.h");
#else
    // Reports the test as skipped instead of passed, so the report shows that no list was checked.
    // The choice is made at compile time, by the same condition that guards the include at the
    // top.
    GTEST_SKIP() << "the code has no key list yet";
#endif
}

} // namespace
} // namespace Orvelle::Tests::Data
