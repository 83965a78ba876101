/*
 * Reads the bot's command line into a BotOptions that starts out with the defaults, so options not
 * given keep them. Parse walks the arguments in pairs of option and value, with help as the one
 * flag that stands alone. It stops at the first problem and leaves a message in error, which the
 * caller has to check before using the other fields.
 */
#include "tools/bot/BotOptions.h"

#include <cstdlib>

namespace Orvelle::Tools::Bot
{

// These are the same words that Parse accepts after --profile.
const char* BotOptions::ProfileName(Profile p)
{
    switch (p)
    {
    case Profile::Patient:
        return "patient";
    case Profile::Active:
        return "active";
    case Profile::NoAds:
        return "no-ads";
    }
    return "active";
}

std::string BotOptions::Usage()
{
    return "usage: orvelle-bot [--profile patient|active|no-ads] [--until FARM:CHAPTER] [--data-dir DIR]\n"
           "                   [--seed N] [--speed N] [--stuck-after SECONDS] [--max-game-seconds S]\n"
           "                   [--max-wall-seconds S]\n"
           "                   [--csv FILE] [--json FILE] [--stuck-dump FILE] [--log FILE]\n";
}

// The arguments must come without the program name, since the first one is already read as an
// option. When an option is repeated, the last value wins.
BotOptions BotOptions::Parse(const std::vector<std::string>& args)
{
    BotOptions o;
    auto number = [&](const std::string& text, double& out)
    {
        char* end = nullptr;
        out = std::strtod(text.c_str(), &end);
        // The whole text has to be a number, so "12x" fails. The test for empty text is needed
        // because strtod stops at once on the terminator there, which would look like success.
        return end && *end == '\0' && !text.empty();
    };
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h")
        {
            o.help = true;
            continue;
        }
        // This comes before the option's name is looked at, so even an unknown option in last
        // place is reported as lacking a value.
        if (i + 1 >= args.size())
        {
            o.error = a + " needs a value";
            return o;
        }
        // The next argument is taken whatever it looks like: "--csv --json" names a file "--json".
        const std::string v = args[++i];
        double n = 0;
        // The numeric options test their value in the branch condition itself, so one out of range
        // falls through to the last else: "--speed 9" ends as "bad option --speed 9".
        if (a == "--profile")
        {
            if (v == "patient")
                o.profile = Profile::Patient;
            else if (v == "active")
                o.profile = Profile::Active;
            else if (v == "no-ads")
                o.profile = Profile::NoAds;
            else
                o.error = "unknown profile " + v;
        }
        else if (a == "--until")
        {
            const auto colon = v.find(':');
            // The order matters: number fills n before n is compared. For "sheep:5" the part after
            // the colon gives 5.
            if (colon == std::string::npos || !number(v.substr(colon + 1), n) || n < 1)
                o.error = "--until wants FARM:CHAPTER (sheep:5)";
            else
            {
                o.untilFarm = v.substr(0, colon);
                o.untilPart = static_cast<int>(n);
                if (o.untilFarm != "sheep" && o.untilFarm != "chicken" && o.untilFarm != "cow")
                    o.error = "unknown farm " + o.untilFarm;
            }
        }
        else if (a == "--data-dir")
            o.dataDir = v;
        else if (a == "--seed" && number(v, n) && n >= 0)
            o.seed = static_cast<uint32_t>(n);
        else if (a == "--speed" && number(v, n) && n > 0 && n <= 8)
            o.speed = static_cast<float>(n);
        else if (a == "--stuck-after" && number(v, n) && n > 0)
            o.stuckSeconds = n;
        else if (a == "--max-game-seconds" && number(v, n) && n > 0)
            o.maxGameSeconds = n;
        else if (a == "--max-wall-seconds" && number(v, n) && n > 0)
            o.maxWallSeconds = n;
        else if (a == "--csv")
            o.csv = v;
        else if (a == "--json")
            o.json = v;
        else if (a == "--stuck-dump")
            o.stuckDump = v;
        else if (a == "--log")
            o.log = v;
        else
            o.error = "bad option " + a + " " + v;
        if (!o.error.empty())
            return o;
    }
    return o;
}

} // namespace Orvelle::Tools::Bot
