// The game server inside the game's own process with no socket and no thread: SQLite in the player's data
// folder (checked and repaired as for the loopback server, backed up soon after the start and at the stop),
// and each request handed straight to the same service and the same checks the HTTP front applies (unknown
// operations 404, the body cap 413, the address and player limits 429, failures 500/503). Answers on the
// caller's thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/OperationAnswer.h"
#include "server/ServerClock.h"
#include "server/ServerConfig.h"

namespace Orvelle::Server
{

class Database;
class GameService;
class GameStore;
class Metrics;
class PackageCatalog;
class RateLimiter;

class LocalServer
{
public:
    struct Options
    {
        std::string dataDir;  // the database is dataDir/server.sqlite (folder created 0700 when missing)
        std::string storeKey; // the key the game's store signs receipts with; required
        std::string defsPath; // DefsFacade.json with the diamond packs
        std::function<std::int64_t()> clock; // Unix seconds the server's rules read; empty: the system clock
    };

    LocalServer();
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // False with *error when the options, the folder, the database or the definitions fail.
    bool Start(const Options& options, std::string* error);
    bool Running() const { return _service != nullptr; }
    // Answers one POST to path ("/checkUser", ...) with its raw body, as the HTTP front would.
    OperationAnswer Post(std::string_view path, const std::string& body);
    // Told on each frame the server had nothing to answer: the backup of the database as it started is
    // written once the start-up's requests are over (IdleFramesBeforeBackup quiet frames in a row), so the
    // first picture never waits for it.
    void Idle();
    // Closes the database and writes the backup. Safe to call twice.
    void Stop();

    static constexpr int IdleFramesBeforeBackup = 120;

    // What the last Start repaired (empty when the database was sound) and whether a backup took its place.
    const std::string& RepairNote() const { return _repairNote; }
    bool RepairRestored() const { return _repairRestored; }
    // The clock the server's rules read; tests and scripts move it on.
    ServerClock& Clock() { return _clock; }
    const ServerConfig& Config() const { return _config; }

private:
    ServerConfig _config;
    ServerClock _clock;
    std::unique_ptr<Metrics> _metrics;
    std::unique_ptr<Database> _database;
    std::unique_ptr<GameStore> _store;
    std::unique_ptr<PackageCatalog> _packs;
    std::unique_ptr<RateLimiter> _addressLimiter;
    std::unique_ptr<RateLimiter> _playerLimiter;
    std::unique_ptr<GameService> _service;
    std::string _databasePath;
    std::string _repairNote;
    bool _repairRestored = false;
    std::uint64_t _requests = 0;
    int _idleFrames = 0;
    bool _backedUp = false;
    std::string _tag;
};

} // namespace Orvelle::Server
