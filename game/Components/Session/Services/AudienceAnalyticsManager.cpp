/*
 * Starts the audience analytics client once for a loaded game. Awake settles which session to use,
 * Start asks that session to call back when loaded, and Initialize then hands over the data.
 * Credentials must be set before that callback, as they are read only then.
 */
#include "game/Components/Session/Services/AudienceAnalyticsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/system/System.h"
#include "game/Model/GameSession.h"

namespace Orvelle::Components::Session
{

void AudienceAnalyticsManager::SetGameSession(Model::GameSession* gameSession)
{
    _gameSession = gameSession;
}

void AudienceAnalyticsManager::SetCredentials(std::string appId, std::string appSecret)
{
    _appId = std::move(appId);
    _appSecret = std::move(appSecret);
}

void AudienceAnalyticsManager::Awake()
{
    // A session given through SetGameSession takes precedence over the one found in the world.
    if (!_gameSession)
        _gameSession = Model::GameSession::Find(GetGameObject()->GetWorld());
}

void AudienceAnalyticsManager::Start()
{
    if (Model::GameSession* session = _gameSession.Get())
        session->WhenLoaded(*this, [this] { Initialize(); });
}

void AudienceAnalyticsManager::Initialize()
{
    Model::GameSession* session = _gameSession.Get();
    // Guards against a second start, and against a session that has gone by the time the callback
    // runs.
    if (_initialized || !session)
        return;
    auto& client = Engine::Services::AudienceAnalytics();
    // The user's id is read here and not in Start because it is the loaded one that is wanted; id
    // and version are set before the client starts.
    client.SetUserId(session->User().Id);
    client.SetAppVersion(Engine::System::AppVersion());
    client.Initialize(_appId, _appSecret);
    _initialized = true;
}

} // namespace Orvelle::Components::Session
