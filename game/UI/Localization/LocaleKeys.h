// Every text key the game's code asks the locale tables for by name, with the keys it builds from patterns
// spelled out ("max{0}Count" -> maxSheepCount, ...). Both tables must hold every key here; task texts come
// from the definitions and are checked against the tables separately.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Orvelle::UI::Localization
{

class LocaleKeys
{
public:
    // Keys used as they are.
    static constexpr std::array<std::string_view, 75> Fixed = {
        // durations and units
        "shortWheek",
        "shortDays",
        "shortHours",
        "shortMinutes",
        "shortPart",
        "minutes",
        "seconds",
        "unitSheep",
        "unitChicken",
        "unitCow",
        // territory windows
        "improve",
        "buyTerritory",
        "boughtLand",
        "sowPasture",
        "installWater",
        "buildRepository",
        "pasture",
        "water",
        "repository",
        "descriptionGrass",
        "descriptionWater",
        "exchangePastureBtn",
        "exchangeWaterBtn",
        "exchangeRepositoryBtn",
        "exchangeGrass",
        "exchangeWater",
        "exchangeRepository",
        "expelSheep",
        "expelChicken",
        "expelCow",
        "speedUpForest",
        "speedUpBuild",
        "confirmBuyCooldownForest",
        "confirmBuyCooldownBuild",
        "goExchanger",
        "goShop",
        // fair and collector
        "fair",
        "improveSheepFair",
        "improveChickenFair",
        "improveCowFair",
        "maxFairLevel",
        "woolCollector",
        "eggCollector",
        "milkCollector",
        "speed",
        "duration",
        // shop, repository, boosts, tasks, daily award, profile
        "woolPrice",
        "eggPrice",
        "milkPrice",
        "countWool",
        "countEggs",
        "countMilk",
        "sellWool",
        "sellEggs",
        "sellMilk",
        "boosterName",
        "pickUp",
        "activated",
        "forNextAd",
        "performed",
        "day",
        "part",
        "maxSheepCount",
        "maxChickenCount",
        "maxCowCount",
        // reminders
        "notificationTitleNewbie0",
        "notificationContentNewbie0",
        "notificationTitleUniversal",
        "notificationContentUniversal",
        "notificationTitleCollectorSheep",
        "notificationContentCollectorSheep",
        "notificationTitleCollectorChicken",
        "notificationContentCollectorChicken",
        "notificationTitleCollectorCow",
        "notificationContentCollectorCow",
    };

    // The error screen shown when the game cannot start.
    static constexpr std::array<std::string_view, 3> ErrorScreen = {"error_screen_title", "error_screen_text",
                                                                    "error_screen_quit"};

    // Breeds on sale: "{0}Breed{1}" for breeds 1 to 12 of each farm.
    static constexpr int Breeds = 12;
    // Newbie reminders "notificationTitleNewbie{0}" / "notificationContentNewbie{0}" for days 1 to 6.
    static constexpr int NewbieDays = 6;

    // The fixed keys, the error screen's, the breed names, the newbie reminders and the convertor's
    // advertisement texts ("{0}TerritoryConvertor{1}", "{0}TerritoryConvertorBtn").
    static std::vector<std::string> All()
    {
        std::vector<std::string> keys(Fixed.begin(), Fixed.end());
        keys.insert(keys.end(), ErrorScreen.begin(), ErrorScreen.end());
        for (const char* farm : {"sheep", "chicken", "cow"})
            for (int breed = 1; breed <= Breeds; ++breed)
                keys.push_back(std::string(farm) + "Breed" + std::to_string(breed));
        for (int day = 1; day <= NewbieDays; ++day)
        {
            keys.push_back("notificationTitleNewbie" + std::to_string(day));
            keys.push_back("notificationContentNewbie" + std::to_string(day));
        }
        for (const char* action : {"Improve", "Set", "Buy"})
        {
            for (const char* currency : {"Money", "Diamond"})
                keys.push_back(std::string(action) + "TerritoryConvertor" + currency);
            keys.push_back(std::string(action) + "TerritoryConvertorBtn");
        }
        return keys;
    }
};

} // namespace Orvelle::UI::Localization
