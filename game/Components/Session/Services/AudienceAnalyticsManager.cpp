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
    if (!_gameSession)
        _gameSession = Model::GameSession::Find(GetGameObject()->GetWorld());
}

void AudienceAnalyticsManager::Update()
{
    if (_initialized)
        return;
    Model::GameSession* session = _gameSession.Get();
    if (!session || !session->IsLoad())
        return;
    auto& client = Engine::Services::AudienceAnalytics();
    client.SetUserId(session->User().Id);
    client.SetAppVersion(Engine::System::AppVersion());
    client.Initialize(_appId, _appSecret);
    _initialized = true;
}

} // namespace Orvelle::Components::Session
