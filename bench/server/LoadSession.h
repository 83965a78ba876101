// The session a player's game sends when it saves: three farms, 50 animals, 90 territories (a farm has 30
// cells), 36 tasks (about 20 KB), shared by the load programs and the session-reader benchmark.
#pragma once

#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "server/Crypto.h"

namespace Orvelle::Bench
{

// Builds the JSON text of one save from a player's three identity fields and a caller's random
// generator. Make puts the session object together, calls Farm once for each of the three farms,
// adds the user part and returns the dumped text. The caller fills LoadPlayer from the server's
// answers first, since id, hash and counter go into the body as they stand. The generator is taken
// by reference and moves on with each session, so sessions made in a row differ.
struct LoadPlayer
{
    std::string id;
    std::string hash;
    int counter = 0;
};

class LoadSession
{
public:
    static std::string Make(const LoadPlayer& player, std::mt19937& random)
    {
        // A braced list is evaluated left to right, so one seed gives the same types and volumes
        // in each run; the animals' ids come from RandomHex, which is not given the generator.
        // SaveTime has to stay 0, because ServerLoad looks for that key and value to put its
        // stamps there.
        Json session = {{"ActiveFarm", 0},
                        {"SheepFarm", Farm(random, 20, 30)},
                        {"ChickenFarm", Farm(random, 18, 30)},
                        {"CowFarm", Farm(random, 12, 30)},
                        {"SaveTime", 0}};
        session["User"] = {
            {"Id", player.id},
            {"Test", ""},
            {"Diamonds", 420},
            {"Hash", player.hash},
            {"TakeFreeDiamondTime", 0},
            {"Build", ""},
            {"Counter", player.counter},
            {"Tutorials", {{"Balance", true}, {"Cave", true}, {"Boost", false}, {"Collector", false}}},
            {"TakenFreeDiamonds", false},
            {"Starterpack", false},
            {"TakenDailyAward", true},
            {"CurrentDay", 1},
            {"Newbie", true}};
        // Without an indent dump() writes no spaces, which the search for the save time relies on.
        return session.dump();
    }

private:
    using Json = nlohmann::ordered_json;

    static Json Farm(std::mt19937& random, int animals, int territories)
    {
        Json farm = {{"Money", 123456789},
                     {"Part", 7},
                     {"FeedBoost", false},
                     {"BoostTime", 0},
                     {"CollectorTime", 1200}};
        Json cells = Json::array();
        for (int i = 0; i < territories; ++i)
        {
            // Cells fill rows of five: i = 13 gives X 3 and Y 2, and 30 cells make five columns by
            // six rows.
            cells.push_back({{"Position", {{"X", i % 5}, {"Y", i / 5}}},
                             {"Type", static_cast<int>(random() % 8)},
                             {"Bought", true},
                             {"BoughtType", 3},
                             {"Volume", static_cast<int>(random() % 1000)},
                             {"Money", static_cast<int>(random() % 100000)},
                             {"Cooldown", 0},
                             {"Level", static_cast<int>(random() % 10)},
                             {"ActionTime", 0},
                             {"Improving", false}});
        }
        farm["Territories"] = cells;
        Json herd = Json::array();
        for (int i = 0; i < animals; ++i)
        {
            herd.push_back({{"Id", Server::Crypto::RandomHex(16)},
                            {"Type", static_cast<int>(random() % 12)},
                            {"Diamond", 0},
                            {"Volume", static_cast<int>(random() % 1000)}});
        }
        farm["Animals"] = herd;
        Json tasks = Json::array();
        for (int i = 0; i < 12; ++i)
        {
            tasks.push_back({{"Id", "task_" + std::to_string(i)},
                             {"Progress", i * 3},
                             {"AwardTaken", false},
                             {"Done", i < 4}});
        }
        farm["PartTasks"] = tasks;
        return farm;
    }
};

} // namespace Orvelle::Bench
