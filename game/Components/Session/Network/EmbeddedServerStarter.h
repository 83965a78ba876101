// How a session object gets the game server inside this process: the program hands in a starter that puts
// the server on the session object (so it stops with it) and answers the server's address.
#pragma once

#include "game/Components/Session/Network/IServerTransport.h"

#include <functional>
#include <memory>
#include <string>

namespace Orvelle::Engine
{
class GameObject;
} // namespace Orvelle::Engine

namespace Orvelle::Components::Session::Network
{

struct EmbeddedServerOptions
{
    std::string dataDir;
    std::string storeKey;
    std::string defsPath;
    // Listens on 127.0.0.1 in a thread of its own and is reached over HTTP, instead of being called in this
    // process.
    bool loopback = false;
};

// The server the starter put on the session object, as the start-up and its error screen see it.
class IEmbeddedServer
{
public:
    virtual ~IEmbeddedServer() = default;
    // The base address the client posts to ("http://127.0.0.1:PORT" over loopback), empty while it is not
    // running.
    virtual std::string Url() const = 0;
    // How the client reaches it without HTTP; null when it listens on a port instead.
    virtual std::shared_ptr<IServerTransport> Transport() const { return nullptr; }
    virtual bool Running() const = 0;
    // Why the last start failed; empty after a good one.
    virtual const std::string& LastError() const = 0;
    // Starts again with the options of the last start (the error screen's Retry); true when running.
    virtual bool Restart() = 0;
    // What the start repaired in the player's database (empty when nothing), and whether a backup took the
    // damaged file's place.
    virtual std::string RepairNote() const = 0;
    virtual bool RepairRestored() const = 0;
};

// Puts a server on `owner` (so it stops with it) and starts it: the server even when it did not start (with
// *error), so that Retry can start it again; nullptr only when none can be made.
using EmbeddedServerStarter = std::function<IEmbeddedServer*(
    Engine::GameObject& owner, const EmbeddedServerOptions& options, std::string* error)>;

} // namespace Orvelle::Components::Session::Network
