// Parsing the server's settings from flags, environment and a config file.
#include "server/ServerConfig.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <sstream>
#include <string_view>
#include <thread>

#include "protocol/JsonCodec.h"

namespace Orvelle::Server
{

namespace
{

using Orvelle::Components::Session::Network::Structures::JsonCodec;

// One row of the table that drives flag parsing, environment lookup and the help text. The row
// carries no type or range: those live in the branch of ServerConfig::Set with the same name, so a
// row added without such a branch is accepted by FindOption and then refused by Set as an unknown
// setting.
struct Option
{
    // Spelled without the leading "--": FromCommandLine strips the dashes before the lookup, and
    // Set and the config file use this same spelling.
    const char* name;
    const char* env;
    const char* argument; // nullptr: a switch without value
    const char* help;
};

// The table is built once, on the first call, and never changes, so the pointers FindOption hands
// out stay valid while the server runs.
const std::vector<Option>& Options()
{
    // Row order is the order of the help text. The defaults quoted here are only words; the values
    // that apply are the member initializers in ServerConfig.h, so a changed default needs both
    // edited.
    static const std::vector<Option> options = {
        {"host", "ORVELLE_SERVER_HOST", "ADDR", "listen address (default 127.0.0.1; 0.0.0.0 for all)"},
        {"port", "ORVELLE_SERVER_PORT", "N", "listen port (default 8080; 0 picks a free one)"},
        {"port-file", "ORVELLE_SERVER_PORT_FILE", "PATH", "write the bound port to PATH once listening"},
        {"database", "ORVELLE_DATABASE_URL", "URL",
         "sqlite:PATH (default sqlite:orvelle-server.sqlite) or postgresql://user@host:port/db"},
        {"store-key", "ORVELLE_STORE_KEY", "KEY", "HMAC key of the store's purchase receipts (required)"},
        {"store-key-file", "ORVELLE_STORE_KEY_FILE", "PATH",
         "read the store key from the first line of PATH"},
        {"defs", "ORVELLE_DEFS", "PATH", "game definitions with the diamond packs (DefsFacade.json)"},
        {"dev", "ORVELLE_SERVER_DEV", nullptr,
         "development: start without a store key (a random one per run)"},
        {"day-rule", "ORVELLE_DAY_RULE", "RULE",
         "rolling (24 h from the player's first start, default), utc or utc+HH:MM / utc-HH:MM"},
        {"day-length", "ORVELLE_DAY_LENGTH", "S", "seconds in a day of the rolling rule (default 86400)"},
        {"day-tolerance", "ORVELLE_DAY_TOLERANCE", "S", "how early a new day may be claimed (default 120)"},
        {"max-body", "ORVELLE_MAX_BODY", "BYTES", "largest request body (default 262144; larger gets 413)"},
        {"max-depth", "ORVELLE_MAX_DEPTH", "N", "deepest JSON nesting accepted (default 64)"},
        {"read-timeout", "ORVELLE_READ_TIMEOUT", "S",
         "time limit for a whole request to arrive (default 10; 408)"},
        {"write-timeout", "ORVELLE_WRITE_TIMEOUT", "S", "time limit to write an answer (default 10)"},
        {"keep-alive", "ORVELLE_KEEP_ALIVE", "S", "seconds an idle connection stays open (default 5)"},
        {"threads", "ORVELLE_SERVER_THREADS", "N", "request workers (default 32)"},
        {"http-loops", "ORVELLE_HTTP_LOOPS", "N",
         "event loops reading the connections (default a quarter of the cores, 1 to 8)"},
        {"max-connections", "ORVELLE_MAX_CONNECTIONS", "N", "open connections in all (default 20000)"},
        {"max-connections-per-address", "ORVELLE_MAX_CONNECTIONS_PER_ADDRESS", "N",
         "open connections from one client address (default 64; 0: no limit)"},
        {"drain-delay", "ORVELLE_DRAIN_DELAY", "S",
         "on SIGTERM, seconds /readyz answers 503 before the listener closes (default 0)"},
        {"drain-timeout", "ORVELLE_DRAIN_TIMEOUT", "S",
         "on SIGTERM, longest wait for requests in flight (default 10)"},
        {"diamond-allowance", "ORVELLE_DIAMOND_ALLOWANCE", "N",
         "diamonds a save may gain besides credits and the hourly rate before it is flagged (default 500)"},
        {"diamonds-per-hour", "ORVELLE_DIAMONDS_PER_HOUR", "N",
         "diamonds per hour the game can award (default 300)"},
        {"history", "ORVELLE_HISTORY", "N",
         "saves kept per player besides one a day for a week (default 20; 0: no history)"},
        {"db-connections", "ORVELLE_DB_CONNECTIONS", "N",
         "PostgreSQL connections per process (default twice the cores, 8 to 64)"},
        {"ip-rate", "ORVELLE_IP_RATE", "R", "requests per second per client address (default 200; 0: off)"},
        {"ip-burst", "ORVELLE_IP_BURST", "N", "burst per client address (default 1000)"},
        {"player-rate", "ORVELLE_PLAYER_RATE", "R", "requests per second per player (default 5; 0: off)"},
        {"player-burst", "ORVELLE_PLAYER_BURST", "N", "burst per player (default 120)"},
        {"cors-origin", "ORVELLE_CORS_ORIGIN", "ORIGIN",
         "let the page at ORIGIN (scheme://host[:port]) call the game's operations from a browser (default: "
         "none)"},
        {"access-log", "ORVELLE_ACCESS_LOG", nullptr, "log one line per request"},
        {"log-level", "ORVELLE_LOG_LEVEL", "LEVEL", "debug, info, warn or error (default info)"},
        {"config", "ORVELLE_SERVER_CONFIG", "PATH", "JSON file of settings named like the flags"},
    };
    return options;
}

// Exact, case-sensitive match on the flag name without dashes; nullptr when no row has it.
const Option* FindOption(const std::string& name)
{
    for (const auto& option : Options())
    {
        if (name == option.name)
        {
            return &option;
        }
    }
    return nullptr;
}

// Parses the whole text as one T within [min, max] and writes out only on success, so a refused
// value leaves the earlier setting in place. T is deduced from out, min and max together, which is
// why callers spell bounds as std::int64_t{60} or 1024LL: a plain int there would not compile.
template <class T> bool Number(const std::string& text, T& out, T min, T max)
{
    T value{};
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars skips no blanks, takes no leading "+" and stops at the first character it cannot
    // use. "80x" therefore parses as 80 with ptr short of end and is refused, as are an empty text
    // and a number too big for T.
    if (ec != std::errc() || ptr != end || value < min || value > max)
    {
        return false;
    }
    out = value;
    return true;
}

// An origin as a browser sends it: http or https, a lowercase host (or a bracketed IPv6 address) and an
// optional port; no path, no trailing "/", never "*" or "null".
bool PageOrigin(const std::string& text)
{
    // A view that is cut from the front step by step: first the scheme, then the host, and what is
    // left must be nothing or a port.
    std::string_view rest(text);
    if (rest.rfind("https://", 0) == 0)
    {
        rest.remove_prefix(8);
    }
    else if (rest.rfind("http://", 0) == 0)
    {
        rest.remove_prefix(7);
    }
    else
    {
        return false;
    }
    std::size_t hostEnd = 0;
    if (!rest.empty() && rest.front() == '[')
    {
        hostEnd = rest.find(']');
        // For "[]" the bracket is found at 1, so a length below 2 means there is nothing between
        // the brackets.
        if (hostEnd == std::string_view::npos || hostEnd < 2)
        {
            return false;
        }
        // Lowercase only, like the host names below: "[::1]" passes and "[::FFFF]" does not.
        for (char c : rest.substr(1, hostEnd - 1))
        {
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == ':' || c == '.'))
            {
                return false;
            }
        }
        // Steps past the "]" so that hostEnd is the full length of the host in both branches.
        ++hostEnd;
    }
    else
    {
        // Stops at the first character a host may not hold. For "game.example/" that is the "/",
        // which stays in rest and is refused by the port check below.
        while (hostEnd < rest.size() && ((rest[hostEnd] >= 'a' && rest[hostEnd] <= 'z') ||
                                         (rest[hostEnd] >= '0' && rest[hostEnd] <= '9') ||
                                         rest[hostEnd] == '-' || rest[hostEnd] == '.'))
        {
            ++hostEnd;
        }
        if (hostEnd == 0)
        {
            return false;
        }
    }
    rest.remove_prefix(hostEnd);
    if (rest.empty())
    {
        return true;
    }
    // A colon and one to five digits. The upper limit also keeps the sum below at 99999 or less,
    // so the int cannot overflow.
    if (rest.front() != ':' || rest.size() < 2 || rest.size() > 6)
    {
        return false;
    }
    int port = 0;
    for (char c : rest.substr(1))
    {
        if (c < '0' || c > '9')
        {
            return false;
        }
        port = port * 10 + (c - '0');
    }
    // Five digits can still be too many: ":70000" gets past the length check and is refused here,
    // as is ":0".
    return port >= 1 && port <= 65535;
}

// Reads the value of a switch. The spellings are matched exactly, so "TRUE" is refused, and out
// keeps its old value when the answer is false.
bool Truth(const std::string& text, bool& out)
{
    if (text == "" || text == "1" || text == "true" || text == "yes" || text == "on")
    {
        out = true;
        return true;
    }
    if (text == "0" || text == "false" || text == "no" || text == "off")
    {
        out = false;
        return true;
    }
    return false;
}

} // namespace

// The config file, the environment and the flags all end up here as text, so a setting gets the
// same check wherever it comes from. A later call for the same name overwrites the earlier one,
// which is how FromCommandLine gets its precedence. error may be null; the result alone tells
// success.
bool ServerConfig::Set(const std::string& name, const std::string& value, std::string* error)
{
    // Returns false itself, so that a branch can report and leave in one statement.
    const auto bad = [&](const char* what)
    {
        if (error)
        {
            // The store key's value never goes into a message.
            *error = "--" + name + ": " + what + (name == "store-key" ? "" : " (got \"" + value + "\")");
        }
        return false;
    };
    long long wide = 0;
    if (name == "host")
    {
        if (value.empty())
        {
            return bad("an address is needed");
        }
        host = value;
    }
    else if (name == "port")
    {
        if (!Number(value, port, 0, 65535))
        {
            return bad("a port from 0 to 65535 is needed");
        }
    }
    else if (name == "port-file")
    {
        portFile = value;
    }
    else if (name == "database")
    {
        if (value.rfind("sqlite:", 0) != 0 && value.rfind("postgresql://", 0) != 0 &&
            value.rfind("postgres://", 0) != 0)
        {
            return bad("use sqlite:PATH or postgresql://...");
        }
        database = value;
    }
    else if (name == "store-key")
    {
        storeKey = value;
    }
    else if (name == "store-key-file")
    {
        // Fills the same member as store-key, so when both are given as flags the later one
        // counts. An empty file fails at getline and is refused. The message may quote the value
        // here, since it is the path and not the key.
        std::ifstream in(value);
        std::string line;
        if (!in || !std::getline(in, line))
        {
            return bad("cannot read the store key file");
        }
        // getline drops the "\n" but leaves the "\r" of a file with Windows line ends. Either that
        // or a trailing blank would become part of the HMAC key and no receipt signature would
        // match. Blanks at the front are kept.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        {
            line.pop_back();
        }
        storeKey = line;
    }
    else if (name == "defs")
    {
        defsPath = value;
    }
    else if (name == "dev")
    {
        if (!Truth(value, dev))
        {
            return bad("true or false is needed");
        }
    }
    else if (name == "day-rule")
    {
        if (!dayRule.Parse(value))
        {
            return bad("rolling, utc or utc+HH:MM is needed");
        }
    }
    else if (name == "day-length")
    {
        // The upper bound is 365 days, 31536000 seconds; the message names only the lower one.
        if (!Number(value, dayRule.length, std::int64_t{60}, std::int64_t{86400} * 365))
        {
            return bad("seconds from 60 up are needed");
        }
    }
    else if (name == "day-tolerance")
    {
        if (!Number(value, dayRule.tolerance, std::int64_t{0}, std::int64_t{86400}))
        {
            return bad("seconds from 0 to 86400 are needed");
        }
    }
    else if (name == "max-body")
    {
        // Parsed into a signed type first: the lower bound of 1024 rules out negative numbers
        // before the cast to std::size_t, where they would turn huge.
        if (!Number(value, wide, 1024LL, 64LL * 1024 * 1024))
        {
            return bad("bytes from 1024 to 64 MiB are needed");
        }
        maxBody = static_cast<std::size_t>(wide);
    }
    else if (name == "max-depth")
    {
        if (!Number(value, maxDepth, 2, 1000))
        {
            return bad("a depth from 2 to 1000 is needed");
        }
    }
    else if (name == "read-timeout" || name == "write-timeout" || name == "keep-alive")
    {
        // The three share one range, so the number is parsed once and then stored in the member
        // the name selects.
        int seconds = 0;
        if (!Number(value, seconds, 1, 3600))
        {
            return bad("seconds from 1 to 3600 are needed");
        }
        (name == "read-timeout" ? readTimeout : name == "write-timeout" ? writeTimeout : keepAlive) = seconds;
    }
    else if (name == "threads")
    {
        if (!Number(value, threads, 2, 4096))
        {
            return bad("a count from 2 to 4096 is needed");
        }
    }
    else if (name == "http-loops")
    {
        if (!Number(value, httpLoops, 1, 64))
        {
            return bad("a count from 1 to 64 is needed");
        }
    }
    else if (name == "max-connections")
    {
        if (!Number(value, maxConnections, 16, 1000000))
        {
            return bad("a count from 16 to 1000000 is needed");
        }
    }
    else if (name == "max-connections-per-address")
    {
        if (!Number(value, maxConnectionsPerAddress, 0, 1000000))
        {
            return bad("a count from 0 is needed");
        }
    }
    else if (name == "drain-delay" || name == "drain-timeout")
    {
        // Both members are int, so the conditional yields the member itself and Number writes
        // straight into it.
        if (!Number(value, name == "drain-delay" ? drainDelay : drainTimeout, 0, 3600))
        {
            return bad("seconds from 0 to 3600 are needed");
        }
    }
    else if (name == "diamond-allowance" || name == "diamonds-per-hour")
    {
        // The shift is done on std::int64_t because 1 << 40 does not fit an int. The largest value
        // accepted is 1099511627776.
        if (!Number(value, name == "diamond-allowance" ? diamondAllowance : diamondsPerHour, std::int64_t{0},
                    std::int64_t{1} << 40))
        {
            return bad("a count from 0 is needed");
        }
    }
    else if (name == "history")
    {
        if (!Number(value, historySaves, 0, 1000))
        {
            return bad("a count from 0 (no history) to 1000 is needed");
        }
    }
    else if (name == "db-connections")
    {
        if (!Number(value, dbConnections, 1, 1024))
        {
            return bad("a count from 1 to 1024 is needed");
        }
    }
    else if (name == "ip-rate" || name == "ip-burst" || name == "player-rate" || name == "player-burst")
    {
        // A double, so that a rate may be below one: "0.5" means one request every two seconds.
        double number = 0;
        if (!Number(value, number, 0.0, 1e9))
        {
            return bad("a number from 0 is needed");
        }
        (name == "ip-rate"       ? ipRate
         : name == "ip-burst"    ? ipBurst
         : name == "player-rate" ? playerRate
                                 : playerBurst) = number;
    }
    else if (name == "cors-origin")
    {
        // An empty value is allowed and clears the origin, so "--cors-origin=" on the command line
        // can undo one set in the config file.
        if (!value.empty() && !PageOrigin(value))
        {
            return bad("an origin like https://game.example or http://127.0.0.1:8000 is needed");
        }
        corsOrigin = value;
    }
    else if (name == "access-log")
    {
        if (!Truth(value, accessLog))
        {
            return bad("true or false is needed");
        }
    }
    else if (name == "log-level")
    {
        if (value != "debug" && value != "info" && value != "warn" && value != "error")
        {
            return bad("debug, info, warn or error is needed");
        }
        logLevel = value;
    }
    else if (name == "config")
    {
        // FromCommandLine and ApplyFile both leave "config" out before calling Set, so neither
        // gets here. A direct call applies the file over whatever has been set so far.
        return ApplyFile(value, error);
    }
    else
    {
        if (error)
        {
            *error = "unknown setting --" + name + " (see --help)";
        }
        return false;
    }
    return true;
}

// Turns each member into the text a flag would carry and passes it to Set, so the file obeys the
// same rules as the command line. It stops at the first bad member and the ones before it stay
// applied; FromCommandLine then drops the whole object, and another caller should not go on using
// it either.
bool ServerConfig::ApplyFile(const std::string& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        if (error)
        {
            *error = "cannot read the config file " + path;
        }
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    auto json = JsonCodec::Parse(text.str(), &why);
    if (!json || !json->is_object())
    {
        if (error)
        {
            *error = path + ": " + (json ? "a JSON object of settings is needed" : why);
        }
        return false;
    }
    for (const auto& [name, value] : json->items())
    {
        if (name == "config")
        {
            continue; // no nesting of config files
        }
        // JSON types are only a notation here: 8080 and "8080" both reach Set as the same text.
        // The type of the setting decides afterwards, so 0.5 or true for "port" is refused by
        // Number.
        std::string textValue;
        if (value.is_string())
        {
            textValue = value.get<std::string>();
        }
        else if (value.is_boolean())
        {
            textValue = value.get<bool>() ? "true" : "false";
        }
        else if (value.is_number())
        {
            textValue = value.dump();
        }
        else
        {
            // Null, arrays and objects are errors. A null does not stand for the default; leave
            // the member out for that.
            if (error)
            {
                *error = path + ": \"" + name + "\" must be a string, number or true/false";
            }
            return false;
        }
        // The path goes in front of the message from Set, giving for instance: server.json:
        // --port: a port from 0 to 65535 is needed (got "70000").
        if (!Set(name, textValue, error))
        {
            if (error)
            {
                *error = path + ": " + *error;
            }
            return false;
        }
    }
    return true;
}

// Works in two passes: the flags are first split and their names checked, then the sources are
// applied from lowest to highest, each overwriting the one before. With port 9000 in the file,
// ORVELLE_SERVER_PORT=9001 and --port 9002, the result is 9002. The entries of environment are
// "NAME=value" strings.
std::optional<ServerConfig> ServerConfig::FromCommandLine(int argc, const char* const* argv,
                                                          const std::vector<std::string>& environment,
                                                          std::string* error, bool* help)
{
    ServerConfig config;
    if (help)
    {
        *help = false;
    }
    // Flags as (name, value) pairs first, so that --config is known before the environment is applied.
    std::vector<std::pair<std::string, std::string>> flags;
    for (int i = 1; i < argc; ++i)
    {
        std::string arg = argv[i];
        // Ends the parsing at once and leaves *error untouched, so a caller tells help from
        // failure by *help. A mistake earlier on the line is reported instead, and in "--host
        // --help" the second word is taken as the host.
        if (arg == "--help" || arg == "-h")
        {
            if (help)
            {
                *help = true;
            }
            return std::nullopt;
        }
        if (arg.rfind("--", 0) != 0)
        {
            if (error)
            {
                *error = "unexpected argument \"" + arg + "\" (see --help)";
            }
            return std::nullopt;
        }
        arg = arg.substr(2);
        std::string value;
        // Split at the first "=", so the value may contain more of them, as the query of a
        // database URL does.
        const auto equals = arg.find('=');
        if (equals != std::string::npos)
        {
            value = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
        }
        const Option* option = FindOption(arg);
        if (!option)
        {
            if (error)
            {
                *error = "unknown setting --" + arg + " (see --help)";
            }
            return std::nullopt;
        }
        // The next word is taken as the value even when it starts with "--": "--port --dev" tries
        // "--dev" as the port, and Set refuses it. A switch never takes the next word, so turning
        // one off needs "--dev=false"; in "--dev false" the second word is an unexpected argument.
        if (option->argument && equals == std::string::npos)
        {
            if (i + 1 >= argc)
            {
                if (error)
                {
                    *error = "--" + arg + " needs a value";
                }
                return std::nullopt;
            }
            value = argv[++i];
        }
        // Repeated flags are all kept in their order, so the last one wins when they are applied.
        flags.emplace_back(arg, value);
    }
    std::string configFile;
    for (const auto& entry : environment)
    {
        if (entry.rfind("ORVELLE_SERVER_CONFIG=", 0) == 0)
        {
            // 22 is the length of "ORVELLE_SERVER_CONFIG=".
            configFile = entry.substr(22);
        }
    }
    // A --config flag replaces the file named by the environment; the two are not merged, and only
    // one file is read.
    for (const auto& [name, value] : flags)
    {
        if (name == "config")
        {
            configFile = value;
        }
    }
    // An empty name means no file, so "--config=" also switches off the one from the environment.
    if (!configFile.empty() && !config.ApplyFile(configFile, error))
    {
        return std::nullopt;
    }
    for (const auto& entry : environment)
    {
        const auto equals = entry.find('=');
        if (equals == std::string::npos)
        {
            continue;
        }
        const std::string key = entry.substr(0, equals);
        for (const auto& option : Options())
        {
            // The config variable has already done its work above. Applying it here would load the
            // file over variables set earlier in this loop, and would bring in the wrong file when
            // --config named another. Variables that match no row are ignored, unlike unknown
            // flags.
            if (key == option.env && key != "ORVELLE_SERVER_CONFIG")
            {
                // A variable that is set but empty still counts: ORVELLE_SERVER_PORT= is an error,
                // not a request for the default.
                if (!config.Set(option.name, entry.substr(equals + 1), error))
                {
                    if (error)
                    {
                        *error = key + ": " + *error;
                    }
                    return std::nullopt;
                }
            }
        }
    }
    // Last, so that flags win over everything else; "config" is left out because its file must
    // stay below the environment.
    for (const auto& [name, value] : flags)
    {
        if (name != "config" && !config.Set(name, value, error))
        {
            return std::nullopt;
        }
    }
    // Each value has been checked on its own, not against the others: storeKey may still be empty
    // here, whatever dev says.
    return config;
}

int ServerConfig::DefaultDbConnections()
{
    // hardware_concurrency may return 0 when the count is unknown; the clamp then gives 8. With 4
    // cores the result is 8, with 16 it is 32, and from 32 on it is 64. The limits bind only the
    // default: the db-connections setting takes 1 to 1024.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(2 * cores, 8, 64);
}

int ServerConfig::DefaultHttpLoops()
{
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // Adding 3 rounds the quarter up: 6 cores give 9 / 4 = 2 and 16 give 4. An unknown count of 0
    // gives 0, which the clamp lifts to 1, so there is a loop to serve the connections.
    return std::clamp((cores + 3) / 4, 1, 8);
}

// The list is built from Options, so a new row shows up by itself. The precedence described in the
// fixed text has to match the order in which FromCommandLine applies its sources.
std::string ServerConfig::Help()
{
    std::string out =
        "orvelle-server: the game server (players, saves, days, purchases).\n\n"
        "Usage: orvelle-server [--flag VALUE | --flag=VALUE]...\n\n"
        "Each flag may also come from its environment variable or from the JSON config file\n"
        "(members named like the flags). Flags win over the environment, which wins over the file.\n\n";
    for (const auto& option : Options())
    {
        // argument is tested first because a switch has nullptr there, and building a std::string
        // from that is undefined.
        std::string left =
            std::string("  --") + option.name + (option.argument ? std::string(" ") + option.argument : "");
        // Help starts at column 28: "  --port N" is 10 characters and gets 18 blanks. "
        // --max-connections-per-address N" is 33 already, so it gets two blanks and its help sits
        // further right.
        if (left.size() < 28)
        {
            left.resize(28, ' ');
        }
        else
        {
            left += "  ";
        }
        out += left + option.help + "  [" + option.env + "]\n";
    }
    // Added by hand because --help has no row in the table: FromCommandLine handles it before any
    // lookup.
    out += "  --help                    this text\n";
    return out;
}

} // namespace Orvelle::Server
