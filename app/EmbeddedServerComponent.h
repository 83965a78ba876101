// The game server run inside the game's own process, for playing without a server of one's own: listens on
// 127.0.0.1 with SQLite in the player's data folder, and stops with the session object.
#pragma once

#include "engine/core/Component.h"
#include "game/Components/Session/Network/EmbeddedServerStarter.h"

#include <memory>
#include <string>

namespace Orvelle::Server
{
class EmbeddedServer;
} // namespace Orvelle::Server

namespace Orvelle::App
{

class EmbeddedServerComponent : public Engine::Component
{
public:
    using Options = Components::Session::Network::EmbeddedServerOptions;

    EmbeddedServerComponent();
    ~EmbeddedServerComponent() override;

    // The starter the session settings take: adds this component to the session object and starts it.
    static Components::Session::Network::EmbeddedServerStarter Starter();

    // Starts listening; false with *error when the server cannot start.
    bool Start(const Options& options, std::string* error);
    // "http://127.0.0.1:PORT", empty until started.
    std::string Url() const;

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<Server::EmbeddedServer> _server;
    bool _running = false;
};

} // namespace Orvelle::App
