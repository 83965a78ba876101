// The session object's rules, with nothing to show: the models, the start-up, the server client, the save,
// the advertising and analytics holders and the one-second tick with all its handlers. SessionLayout builds
// the game's session object on it (adding what a shown farm scene needs, and the error screen); tools that
// run the game without a window build it alone.
#pragma once

#include "game/Layouts/Session/SessionSettings.h"

#include <functional>

namespace Orvelle::Engine
{
class GameObject;
class World;
} // namespace Orvelle::Engine

namespace Orvelle::Model
{
class GameSession;
} // namespace Orvelle::Model

namespace Orvelle::Components::Session
{
class SessionStartComponent;
namespace Network
{
class NetworkComponent;
} // namespace Network
} // namespace Orvelle::Components::Session

namespace Orvelle::Layouts::Session
{

class SessionRulesLayout
{
public:
    // What the session object does for a shown farm scene, added in its place among the other parts. Left
    // empty, the object has none of it (nothing eats, no window asks for money).
    struct FarmSceneParts
    {
        // Adds the herd's eating to the object and answers its step of the one-second tick, which runs
        // after the plots' cooldowns and before their regrowth.
        std::function<std::function<void()>(Engine::GameObject& object, Model::GameSession* session)>
            herdEating;
        // Adds the check that opens a window when money or diamonds are missing.
        std::function<void(Engine::GameObject& object, Model::GameSession* session)> resourceCheck;
    };

    // The parts of a session object just built.
    struct Built
    {
        Model::GameSession* session = nullptr;
        Components::Session::SessionStartComponent* start = nullptr;
        Components::Session::Network::NetworkComponent* network = nullptr; // none when offline
        Components::Session::Network::IEmbeddedServer* server = nullptr;   // the game server in this process
        // Only the first session object of a World runs a server and holds the program-wide parts; a
        // duplicate destroys itself when it starts.
        bool first = false;
    };

    // Creates the session object and its parts inside a build the caller opened (World::BeginBuild).
    static Built Add(Engine::World& world, const SessionSettings& settings, const FarmSceneParts& scene = {});
    // Builds a session object with no farm-scene parts now; it starts (or, as a duplicate, destroys itself)
    // when the build closes. With settings.offline it has no server client and waits for
    // SessionStartComponent::StartOffline.
    static Model::GameSession* Build(Engine::World& world, const SessionSettings& settings);
};

} // namespace Orvelle::Layouts::Session
