// The shipped locale tables hold every key the code asks for, so no player sees a framed key.
#include "game/Model/Definitions/Localization/LocaleDef.h"
#include "game/UI/Localization/LocaleKeys.h"
#include "game/Utils/AssetPaths.h"

#include <gtest/gtest.h>

#include <set>

using Orvelle::Model::Definitions::Localization::LocaleDef;

// Checks the shipped ru and en tables against the list of keys from LocaleKeys::All(): the list
// may hold no key twice, and each table must exist, load and give a text for every key in it.
TEST(LocaleTables, BothTablesHoldEveryKeyTheCodeAsksFor)
{
    const auto keys = Orvelle::UI::Localization::LocaleKeys::All();
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << "a key is listed twice";
    for (const char* lang : {"ru", "en"})
    {
        const auto path = Orvelle::Utils::AssetPaths::DataDir() / "Locales" / (std::string(lang) + ".json");
        ASSERT_TRUE(std::filesystem::exists(path)) << path << " ships with the game";
        std::string error;
        const auto table = LocaleDef::LoadFromFile(path, &error);
        ASSERT_TRUE(table) << error;
        const auto data = table->GetData();
        for (const auto& key : keys)
        {
            auto it = data.find(key);
            // An empty text counts as lacking. EXPECT lets the loop go on, so one run names all
            // the gaps.
            EXPECT_TRUE(it != data.end() && !it->second.empty()) << lang << " lacks \"" << key << "\"";
        }
    }
}
