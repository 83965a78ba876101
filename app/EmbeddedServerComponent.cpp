#include "app/EmbeddedServerComponent.h"

#include "engine/core/GameObject.h"

#include "engine/system/System.h"
#include "server/EmbeddedServer.h"

namespace Orvelle::App
{

EmbeddedServerComponent::EmbeddedServerComponent() : _server(std::make_unique<Server::EmbeddedServer>()) {}

EmbeddedServerComponent::~EmbeddedServerComponent()
{
    if (_running)
        _server->Stop();
}

bool EmbeddedServerComponent::Start(const Options& options, std::string* error)
{
    if (_running)
        return true;
    _options = options;
    Server::EmbeddedServer::Options serverOptions;
    serverOptions.dataDir = options.dataDir;
    serverOptions.storeKey = options.storeKey;
    serverOptions.defsPath = options.defsPath;
    // The server inside the game keeps the game's time, so a test that sets the game's clock sets both.
    serverOptions.clock = [] { return Engine::System::UnixTime(); };
    std::string failure;
    _running = _server->Start(serverOptions, &failure);
    _lastError = _running ? std::string() : failure;
    if (error)
        *error = failure;
    return _running;
}

std::string EmbeddedServerComponent::RepairNote() const
{
    return _server->RepairNote();
}
bool EmbeddedServerComponent::RepairRestored() const
{
    return _server->RepairRestored();
}

bool EmbeddedServerComponent::Restart()
{
    if (_running)
        return true;
    return Start(_options, nullptr);
}

Components::Session::Network::EmbeddedServerStarter EmbeddedServerComponent::Starter()
{
    return [](Engine::GameObject& owner, const Options& options,
              std::string* error) -> Components::Session::Network::IEmbeddedServer*
    {
        auto* server = owner.AddComponent<EmbeddedServerComponent>();
        server->Start(options, error);
        return server;
    };
}

std::string EmbeddedServerComponent::Url() const
{
    return _running ? _server->Url() : std::string();
}

Server::ServerClock* EmbeddedServerComponent::Clock() const
{
    return _running ? _server->Clock() : nullptr;
}

void EmbeddedServerComponent::OnDestroy()
{
    if (_running)
        _server->Stop();
    _running = false;
}

} // namespace Orvelle::App
