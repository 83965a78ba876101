// The HTTP front of the game server: a few event loops (epoll, --http-loops) read and parse the connections,
// each connection staying with the loop that accepted it, so an idle or dribbling client holds a few bytes of
// memory and no thread; only whole requests go to the worker threads, which all loops share.
// Limits: body cap as the body is read whatever its framing (413), header cap (431), a whole-request
// deadline (408), connections per client address, per-address rate limit on the game's operations (429 with
// Retry-After; probes are never limited), request ids (X-Request-Id), JSON logs and latency metrics.
// GET /healthz is answered on the loop itself; /readyz and /metrics have their own thread. With a configured
// page origin, that page's preflights and answers carry the cross-origin headers (no other origin's do).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "server/Database.h"
#include "server/GameService.h"
#include "server/Metrics.h"
#include "server/RateLimiter.h"
#include "server/ServerConfig.h"

namespace Orvelle::Server
{

class HttpServer
{
public:
    HttpServer(GameService& service, Metrics& metrics, Database& database, const ServerConfig& config);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds host:port (0 picks a free port); the bound port, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop; requests in flight are answered (within the drain bound) before it returns.
    bool Run();
    // /readyz answers 503 from now on so a load balancer stops sending; everything else is served as before.
    void BeginDrain();
    bool Draining() const;
    // Stops accepting, answers the requests in flight (up to config.drainTimeout seconds), then Run returns.
    void Stop();
    // Waits (up to a few seconds) until Run is accepting connections; Stop before that would be lost.
    bool WaitUntilRunning();

    // Connections open now, for tests and metrics.
    std::size_t OpenConnections() const;

    class Loop;
    struct Shared;

private:
    std::unique_ptr<Shared> _shared;
    std::vector<std::unique_ptr<Loop>> _loops;
};

} // namespace Orvelle::Server
