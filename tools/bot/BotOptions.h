// The command line of orvelle-bot: which kind of player to be, where to stop, where the player's folder is,
// how fast the clock runs and where the table goes. Parse never exits; it reports an error text instead.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Orvelle::Tools::Bot
{

enum class Profile
{
    Patient,
    Active,
    NoAds
};

struct BotOptions
{
    Profile profile = Profile::Active;
    std::string untilFarm = "cow"; // stop once this farm reaches untilPart (the last farm's end by default)
    int untilPart = 1000;
    std::string dataDir; // empty: a fresh temporary folder
    uint32_t seed = 1;
    float speed = 8.0f;                       // game seconds per frame, in sixtieths
    double stuckSeconds = 14400.0;            // game time without progress before the bot gives up
    double maxGameSeconds = 30.0 * 24 * 3600; // a patient player's whole game is about 11 days
    double maxWallSeconds = 0;                // real seconds the run may take, 0 for no limit
    std::string csv = "bot-chapters.csv";
    std::string json = "bot-chapters.json";
    std::string stuckDump = "bot-stuck.json";
    std::string log; // every action, one line each; empty: none
    bool help = false;
    std::string error;

    static BotOptions Parse(const std::vector<std::string>& args);
    static std::string Usage();
    static const char* ProfileName(Profile p);
};

} // namespace Orvelle::Tools::Bot
