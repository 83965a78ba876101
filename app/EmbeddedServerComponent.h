// The game server run inside the game's own process, for playing without a server of one's own: SQLite in
// the player's data folder, called directly through the in-process transport (or, with the loopback option,
// listening on 127.0.0.1 in a thread of its own), and stopped with the session object.
#pragma once

#include "engine/core/Component.h"
#include "game/Components/Session/Network/EmbeddedServerStarter.h"

#include <memory>
#include <string>

namespace Orvelle::Server
{
class EmbeddedServer;
class LocalServer;
class ServerClock;
} // namespace Orvelle::Server

namespace Orvelle::App
{

class InProcessTransport;

class EmbeddedServerComponent : public Engine::Component, public Components::Session::Network::IEmbeddedServer
{
public:
    using Options = Components::Session::Network::EmbeddedServerOptions;

    EmbeddedServerComponent();
    ~EmbeddedServerComponent() override;

    // The starter the session settings take: adds this component to the session object and starts it.
    static Components::Session::Network::EmbeddedServerStarter Starter();

    // Starts the server; false with *error when it cannot start.
    bool Start(const Options& options, std::string* error);
    // Starts again with the options of the last Start (the error screen's Retry); true when running.
    bool Restart() override;
    bool Running() const override { return _running; }
    // Why the last start failed; empty after a good one.
    const std::string& LastError() const override { return _lastError; }
    // What the start repaired in the player's database (empty when nothing), and whether a backup took the
    // damaged file's place.
    std::string RepairNote() const override;
    bool RepairRestored() const override;
    // The in-process transport's address, or "http://127.0.0.1:PORT" over loopback; empty until started.
    std::string Url() const override;
    std::shared_ptr<Components::Session::Network::IServerTransport> Transport() const override;
    // The server's clock, for scripts that move time on; nullptr until started.
    Server::ServerClock* Clock() const;

protected:
    void OnDestroy() override;

private:
    void Stop();

#ifndef __EMSCRIPTEN__
    std::unique_ptr<Server::EmbeddedServer> _loopback;
#endif
    std::unique_ptr<Server::LocalServer> _local;
    std::shared_ptr<InProcessTransport> _transport;
    bool _running = false;
    Options _options;
    std::string _lastError;
};

} // namespace Orvelle::App
