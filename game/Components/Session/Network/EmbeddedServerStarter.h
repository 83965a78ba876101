// How a session object gets the game server inside this process: the program hands in a starter that puts
// the server on the session object (so it stops with it) and answers the server's address.
#pragma once

#include <functional>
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
};

// Starts a server owned by `owner`: its base address ("http://127.0.0.1:PORT"), or empty with *error.
using EmbeddedServerStarter =
    std::function<std::string(Engine::GameObject& owner, const EmbeddedServerOptions& options, std::string* error)>;

} // namespace Orvelle::Components::Session::Network
