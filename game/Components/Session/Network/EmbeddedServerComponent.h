// The game server run inside the game's own process, for playing without a server of one's own: listens on
// 127.0.0.1 with SQLite in the player's data folder, and stops with the session object.
#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace Orvelle::Server
{
class EmbeddedServer;
class ServerClock;
} // namespace Orvelle::Server

namespace Orvelle::Components::Session::Network
{

class EmbeddedServerComponent : public Engine::Component
{
public:
    struct Options
    {
        std::string dataDir;
        std::string storeKey;
        std::string defsPath;
    };

    EmbeddedServerComponent();
    ~EmbeddedServerComponent() override;

    // Starts listening; false with *error when the server cannot start.
    bool Start(const Options& options, std::string* error);
    // Starts again with the options of the last Start (the error screen's Retry); true when running.
    bool Restart();
    bool Running() const { return _running; }
    // Why the last start failed; empty after a good one.
    const std::string& LastError() const { return _lastError; }
    // What the start repaired in the player's database (empty when nothing), and whether a backup took the
    // damaged file's place.
    std::string RepairNote() const;
    bool RepairRestored() const;
    // "http://127.0.0.1:PORT", empty until started.
    std::string Url() const;
    // The server's clock, for scripts that move time on; nullptr until started.
    Server::ServerClock* Clock() const;

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<Server::EmbeddedServer> _server;
    bool _running = false;
    Options _options;
    std::string _lastError;
};

} // namespace Orvelle::Components::Session::Network
