// The server's settings, from (lowest to highest) defaults, an optional JSON config file, environment
// variables and command-line flags. The store key is a setting only: never built in, never logged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/DayRule.h"

namespace Orvelle::Server
{

struct ServerConfig
{
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string portFile; // written with the bound port once the server listens
    std::string database = "sqlite:orvelle-server.sqlite";
    std::string storeKey;
    std::string defsPath = std::string(ORVELLE_SOURCE_DATA_DIR) + "/DefsFacade.json";
    bool dev = false;
    DayRule dayRule;
    std::size_t maxBody = 256 * 1024;    // bytes; larger bodies get 413
    int maxDepth = 64;                   // JSON nesting
    int readTimeout = 10;                // seconds a whole request may take to arrive, however its bytes come
    int writeTimeout = 10;               // seconds
    int keepAlive = 5;                   // seconds an idle connection stays open
    int threads = 32;                    // request workers (connections themselves hold none)
    int httpLoops = DefaultHttpLoops();  // event loops reading and answering the connections
    int maxConnections = 20000;          // open connections in all
    int maxConnectionsPerAddress = 64;   // open connections from one client address (0: no limit)
    int drainDelay = 0;                  // seconds /readyz answers 503 before a stop closes the listener
    int drainTimeout = 10;               // seconds a stop waits for the requests in flight
    std::int64_t diamondAllowance = 500; // diamonds a save may gain besides credits and the hourly rate
    std::int64_t diamondsPerHour = 300;
    int historySaves = 20;                      // last saves kept per player (besides one a day for a week)
    int dbConnections = DefaultDbConnections(); // PostgreSQL pool size
    double ipRate = 200;                        // requests per second per client address (0: no limit)
    double ipBurst = 1000;
    double playerRate = 5; // requests per second per player (0: no limit)
    double playerBurst = 120;
    std::string corsOrigin; // the one page origin ("https://host[:port]") answered cross-origin; empty: none
    bool accessLog = false; // one log line per request
    std::string logLevel = "info";

    // Reads env, then the config file (named by --config or ORVELLE_SERVER_CONFIG), then argv.
    // Nothing with *error on a bad flag or value; *help set (and nothing returned) for --help.
    static std::optional<ServerConfig> FromCommandLine(int argc, const char* const* argv,
                                                       const std::vector<std::string>& environment,
                                                       std::string* error, bool* help);
    // Applies one setting by its flag name ("port", "store-key", ...); false on an unknown name or bad value.
    bool Set(const std::string& name, const std::string& value, std::string* error);
    // Applies a JSON object whose members are flag names.
    bool ApplyFile(const std::string& path, std::string* error);
    static std::string Help();
    // Twice the cores, 8 to 64: a commit waits on the disk, not on a core, and the more connections wait
    // together, the more commits PostgreSQL writes with each flush.
    static int DefaultDbConnections();
    // A quarter of the cores, 1 to 8: a loop reads, parses and answers thousands of requests a second, and
    // several keep one busy or descheduled loop from holding up everyone's answers.
    static int DefaultHttpLoops();
};

} // namespace Orvelle::Server
