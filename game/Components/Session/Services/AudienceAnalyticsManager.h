// Starts the second analytics client once the game has loaded: the player's id, the application version,
// then its identifier and secret (settings of the session object, never written in the code).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Orvelle::Model
{
class GameSession;
}

namespace Orvelle::Components::Session
{

class AudienceAnalyticsManager : public Engine::Component
{
public:
    void SetGameSession(Model::GameSession* gameSession);
    void SetCredentials(std::string appId, std::string appSecret);
    bool Initialized() const { return _initialized; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::string _appId;
    std::string _appSecret;
    Engine::Ref<Model::GameSession> _gameSession;
    void Initialize();

    bool _initialized = false;
};

} // namespace Orvelle::Components::Session
