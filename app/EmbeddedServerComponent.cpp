#include "app/EmbeddedServerComponent.h"

#include "engine/core/GameObject.h"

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
    Server::EmbeddedServer::Options serverOptions;
    serverOptions.dataDir = options.dataDir;
    serverOptions.storeKey = options.storeKey;
    serverOptions.defsPath = options.defsPath;
    _running = _server->Start(serverOptions, error);
    return _running;
}

Components::Session::Network::EmbeddedServerStarter EmbeddedServerComponent::Starter()
{
    return [](Engine::GameObject& owner, const Options& options, std::string* error) {
        auto* server = owner.AddComponent<EmbeddedServerComponent>();
        return server->Start(options, error) ? server->Url() : std::string();
    };
}

std::string EmbeddedServerComponent::Url() const { return _running ? _server->Url() : std::string(); }

void EmbeddedServerComponent::OnDestroy()
{
    if (_running)
        _server->Stop();
    _running = false;
}

} // namespace Orvelle::App
