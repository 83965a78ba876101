/*
 * Runs a game server for the session object in one of two forms: one that listens on a port, or
 * one called directly through a transport driven by the World's frames. Start picks the form from
 * the options and remembers them, so that Restart can try again after a failure. The queries look
 * at the loopback server first and fall back to the direct one, and those that need a live server
 * check _running before they touch either. Stop cuts the transport off before it stops the server
 * behind it.
 */
#include "app/EmbeddedServerComponent.h"

#include "app/InProcessTransport.h"
#include "engine/core/GameObject.h"
#include "engine/system/System.h"
#ifndef __EMSCRIPTEN__
#include "server/EmbeddedServer.h"
#endif
#include "server/LocalServer.h"

namespace Orvelle::App
{

EmbeddedServerComponent::EmbeddedServerComponent() = default;

EmbeddedServerComponent::~EmbeddedServerComponent()
{
    // Stop may already have run through OnDestroy; a second pass finds no transport and just stops
    // the kept servers again.
    Stop();
}

bool EmbeddedServerComponent::Start(const Options& options, std::string* error)
{
    if (_running)
        return true;
    // Kept before anything can fail, so Restart has the options of a failed start too.
    _options = options;
    // The server inside the game keeps the game's time, so a test that sets the game's clock sets both.
    Server::LocalServer::Options common;
    common.dataDir = options.dataDir;
    common.storeKey = options.storeKey;
    common.defsPath = options.defsPath;
    common.clock = [] { return Engine::System::UnixTime(); };
    std::string failure;
#ifdef __EMSCRIPTEN__
    // A page cannot listen on a port: its server is only ever called in the page.
    if (options.loopback)
    {
        failure = "the game server cannot listen on a port in the browser";
        _running = false;
    }
#else
    if (options.loopback)
    {
        Server::EmbeddedServer::Options serverOptions;
        // Copies the shared settings into the base part of the loopback options; whatever
        // EmbeddedServer::Options adds keeps its defaults.
        static_cast<Server::LocalServer::Options&>(serverOptions) = common;
        if (!_loopback)
            _loopback = std::make_unique<Server::EmbeddedServer>();
        _running = _loopback->Start(serverOptions, &failure);
    }
#endif
    else
    {
        // The else above pairs with whichever loopback test the preprocessor kept. A server object
        // left from an earlier try is used again.
        if (!_local)
            _local = std::make_unique<Server::LocalServer>();
        _running = _local->Start(common, &failure);
        // The transport is made once the server runs, and needs the component to be attached
        // already, since the World comes from its game object.
        if (_running)
            _transport = std::make_shared<InProcessTransport>(*_local, GetGameObject()->GetWorld());
    }
    _lastError = _running ? std::string() : failure;
    if (error)
        *error = failure;
    return _running;
}

std::string EmbeddedServerComponent::RepairNote() const
{
#ifndef __EMSCRIPTEN__
    if (_loopback)
        return _loopback->RepairNote();
#endif
    return _local ? _local->RepairNote() : std::string();
}

bool EmbeddedServerComponent::RepairRestored() const
{
#ifndef __EMSCRIPTEN__
    if (_loopback)
        return _loopback->RepairRestored();
#endif
    return _local && _local->RepairRestored();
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
        // The component is returned even when Start fails, so the caller can still read LastError
        // and call Restart.
        auto* server = owner.AddComponent<EmbeddedServerComponent>();
        server->Start(options, error);
        return server;
    };
}

std::string EmbeddedServerComponent::Url() const
{
    // Checked first because Stop resets _transport, which the last line dereferences.
    if (!_running)
        return {};
#ifndef __EMSCRIPTEN__
    if (_loopback)
        return _loopback->Url();
#endif
    return _transport->BaseUrl();
}

std::shared_ptr<Components::Session::Network::IServerTransport> EmbeddedServerComponent::Transport() const
{
    // Over loopback no transport is made, so this is null even while running and Url is the way
    // in.
    return _running ? _transport : nullptr;
}

Server::ServerClock* EmbeddedServerComponent::Clock() const
{
    if (!_running)
        return nullptr;
#ifndef __EMSCRIPTEN__
    if (_loopback)
        return _loopback->Clock();
#endif
    return &_local->Clock();
}

void EmbeddedServerComponent::Stop()
{
    // The client may still hold the transport: it answers nothing once the server is gone.
    if (_transport)
        _transport->Detach();
    _transport.reset();
#ifndef __EMSCRIPTEN__
    if (_loopback)
        _loopback->Stop();
#endif
    // The server object stays after stopping, so a later Start can reuse it.
    if (_local)
        _local->Stop();
    _running = false;
}

void EmbeddedServerComponent::OnDestroy()
{
    Stop();
}

} // namespace Orvelle::App
