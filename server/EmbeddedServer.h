// The game server inside the game's own process: SQLite in the player's data folder, listening on
// 127.0.0.1 only, for playing without a server of one's own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Orvelle::Server {

class GameServer;

class EmbeddedServer {
public:
    struct Options {
        std::string dataDir;  // the database is dataDir/server.sqlite (folder created 0700 when missing)
        std::string storeKey; // the key the game's store signs receipts with; required
        std::string defsPath; // DefsFacade.json with the diamond packs
        std::string host = "127.0.0.1";
        int port = 0; // 0 picks a free port
        std::function<std::int64_t()> clock; // Unix seconds the server's rules read; empty: the system clock
    };

    EmbeddedServer();
    ~EmbeddedServer();
    EmbeddedServer(const EmbeddedServer&) = delete;
    EmbeddedServer& operator=(const EmbeddedServer&) = delete;

    bool Start(const Options& options, std::string* error);
    // The base address the game's client uses ("http://127.0.0.1:PORT", no trailing "/").
    std::string Url() const;
    void Stop();

private:
    std::unique_ptr<GameServer> _server;
};

} // namespace Orvelle::Server
