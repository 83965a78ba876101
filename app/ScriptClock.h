// The clock a script may move on: while switched on, the game's Unix time is the start time plus the game
// clock plus the time spent away, and the embedded server's clock is kept on the same second, so that a
// script can leave the game for an hour without touching the machine's clock. Off unless a script asks for
// it (a script with an `away` line); a test-only setting, never read from the configuration.
#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Orvelle::Engine
{
class World;
} // namespace Orvelle::Engine

namespace Orvelle::App
{

class EmbeddedServerComponent;

class ScriptClock
{
public:
    // waitForServer: runs frames of the paused world until the server has taken the pause's save.
    ScriptClock(Engine::World& world, std::function<void()> waitForServer);
    ~ScriptClock();
    ScriptClock(const ScriptClock&) = delete;
    ScriptClock& operator=(const ScriptClock&) = delete;

    // Puts the game's Unix time on this clock, starting at `start` (Unix seconds).
    void SwitchOn(int64_t start);
    bool On() const { return _on; }
    int64_t Now() const;
    // Keeps the embedded server's clock on the game's second; after every frame.
    void AfterFrame();
    // The player leaves: the game is paused (and saves), both clocks move on by `seconds`, and the game is
    // resumed, so the next tick of the session catches the time up as it does for a returning player.
    // False with `why` when the clock is off.
    bool Away(int64_t seconds, std::string& why);

private:
    void PinServer();
    Engine::World& _world;
    std::function<void()> _waitForServer;
    Engine::Ref<EmbeddedServerComponent> _server;
    bool _lookedForServer = false;
    bool _on = false;
    int64_t _start = 0;
    int64_t _away = 0;
};

} // namespace Orvelle::App
