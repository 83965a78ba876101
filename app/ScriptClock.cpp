#include "app/ScriptClock.h"

#include "app/EmbeddedServerComponent.h"
#include "engine/core/World.h"
#include "engine/system/System.h"
#include "game/Model/GameSession.h"
#include "server/ServerClock.h"

#include <cmath>

namespace Orvelle::App
{

ScriptClock::ScriptClock(Engine::World& world, std::function<void()> waitForServer)
    : _world(world), _waitForServer(std::move(waitForServer))
{
}

ScriptClock::~ScriptClock()
{
    if (!_on)
        return;
    // The rest of the run (the save on the way out) is on the machine's clock again, on both sides.
    Engine::System::SetUnixTimeOverride(nullptr);
    if (auto* server = _server.Get())
        if (Server::ServerClock* clock = server->Clock())
            clock->FollowSystem();
}

void ScriptClock::SwitchOn(int64_t start)
{
    _on = true;
    _start = start;
    Engine::System::SetUnixTimeOverride([this] { return Now(); });
}

int64_t ScriptClock::Now() const
{
    return _start + _away + static_cast<int64_t>(std::floor(_world.GameTime()));
}

void ScriptClock::PinServer()
{
    // The session object, and the server inside it (unless the game talks to a server elsewhere), come with
    // the first scene: looked for once.
    if (!_lookedForServer)
        if (Model::GameSession* session = Model::GameSession::Find(_world))
        {
            _server = session->GetComponent<EmbeddedServerComponent>();
            _lookedForServer = true;
        }
    if (auto* server = _server.Get())
        if (Server::ServerClock* clock = server->Clock())
            clock->Set(Now());
}

void ScriptClock::AfterFrame()
{
    if (_on)
        PinServer();
}

bool ScriptClock::Away(int64_t seconds, std::string& why)
{
    if (!_on)
    {
        why = "away needs the script's clock";
        return false;
    }
    _world.SetPaused(true);
    if (_waitForServer)
        _waitForServer();
    _away += seconds;
    PinServer();
    _world.SetPaused(false);
    return true;
}

} // namespace Orvelle::App
