// The HTTP front of the game server: POST routes for the game's operations, GET /healthz, /readyz and
// /metrics; body cap (413), per-address rate limit (429 with Retry-After), read and write time limits, request
// ids (X-Request-Id), JSON access and refusal logs, and latency metrics for every answer.
#pragma once

#include <memory>
#include <string>

#include "server/Database.h"
#include "server/GameService.h"
#include "server/Metrics.h"
#include "server/RateLimiter.h"
#include "server/ServerConfig.h"

namespace httplib {
class Server;
}

namespace Orvelle::Server {

class HttpServer {
public:
    HttpServer(GameService& service, Metrics& metrics, Database& database, const ServerConfig& config);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds host:port (0 picks a free port); the bound port, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop; requests in flight are finished before it returns.
    bool Run();
    void Stop();
    // Waits (up to a few seconds) until Run is accepting connections; Stop before that would be lost.
    bool WaitUntilRunning();

private:
    void Routes();

    GameService& _service;
    Metrics& _metrics;
    Database& _database;
    const ServerConfig& _config;
    RateLimiter _ipLimiter;
    std::unique_ptr<httplib::Server> _http;
};

} // namespace Orvelle::Server
