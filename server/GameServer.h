// One running game server: opens the database and brings its schema up to date, reads the diamond packs,
// then serves HTTP on its own thread until Stop. Used by orvelle-server, by the game's embedded server and by
// tests (which set its clock).
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "server/ServerClock.h"
#include "server/ServerConfig.h"

namespace Orvelle::Server
{

class Database;
class GameStore;
class GameService;
class HttpServer;
class Metrics;
class PackageCatalog;
class RateLimiter;

class GameServer
{
public:
    explicit GameServer(ServerConfig config);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // False with *error when the configuration, the database, the definitions, the address or the port file
    // fail.
    bool Start(std::string* error);
    // Stops listening, finishes requests in flight, closes the database. Safe to call twice.
    void Stop();
    // A graceful stop: /readyz answers 503 for config.drainDelay seconds (a load balancer stops sending),
    // then Stop answers what is in flight within config.drainTimeout.
    void Drain();
    // /readyz answers 503 from now on; Stop still has to follow.
    void BeginDrain();
    // Blocks until the server has stopped (by Stop from another thread).
    void Wait();

    int Port() const { return _port; }
    std::string Url() const;
    ServerClock& Clock() { return _clock; }
    Metrics& GetMetrics() { return *_metrics; }
    Database& GetDatabase() { return *_database; }
    const ServerConfig& Config() const { return _config; }
    RateLimiter& PlayerLimiter() { return *_playerLimiter; }

private:
    ServerConfig _config;
    ServerClock _clock;
    std::unique_ptr<Metrics> _metrics;
    std::unique_ptr<Database> _database;
    std::unique_ptr<GameStore> _store;
    std::unique_ptr<PackageCatalog> _packs;
    std::unique_ptr<RateLimiter> _playerLimiter;
    std::unique_ptr<GameService> _service;
    std::unique_ptr<HttpServer> _http;
    std::thread _listener;
    std::atomic<bool> _running{false};
    int _port = -1;
};

} // namespace Orvelle::Server
