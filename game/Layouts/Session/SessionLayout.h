// The session object and the first scene: builds the session root with its session components, the
// one-second tick's handlers, the music player and the hidden error screen, and registers the start scene
// "Boot" that carries it. A program calls Register once, then loads "Boot".
#pragma once

#include "game/Layouts/Session/SessionSettings.h"

#include <string>

namespace Orvelle::Engine
{
class World;
} // namespace Orvelle::Engine

namespace Orvelle::Model
{
class GameSession;
} // namespace Orvelle::Model

namespace Orvelle::Layouts::Session
{

class SessionLayout
{
public:
    static constexpr const char* BootScene = "Boot";
    static constexpr const char* ObjectName = "GameSession";
    static constexpr const char* MusicClip = "game/music-loop";

    // Registers "Boot", which builds one session object with these settings.
    static void Register(Engine::World& world, SessionSettings settings);
    // Builds a session object now (SessionRulesLayout's, with the herd's eating, the resource check and, on
    // the first, the error screen); it starts (or, as a duplicate, destroys itself) when the build closes.
    // With settings.offline it has no server client and waits for SessionStartComponent::StartOffline.
    static Model::GameSession* Build(Engine::World& world, const SessionSettings& settings);
    // The scene to load for a scene named on the command line: a farm scene has no player without the
    // session, so "SheepFarm", "ChickenFarm" and "CowFarm" start through Boot with that farm shown first.
    // Any other name is answered as it is.
    static std::string StartScene(const std::string& requested);
};

} // namespace Orvelle::Layouts::Session
