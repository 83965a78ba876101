// The session's badge counts: once the game has loaded, one FarmNotifications per farm. The one-second tick
// calls CalculcateRepositoryNotifications; badges read the counts through INotificationCounts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Components/Session/Notifications/FarmNotifications.h"
#include "game/UI/Windows/Widgets/INotificationCounts.h"

#include <memory>

namespace Orvelle::Model
{
class GameSession;
}

namespace Orvelle::Components::Session::Notifications
{

class NotificationComponent : public Engine::Component, public UI::Windows::Widgets::INotificationCounts
{
public:
    void SetGameSession(Model::GameSession* session);

    // The repository flags of the three farms, once the counters exist.
    void CalculcateRepositoryNotifications();
    Model::Data::Properties::IntProperty* GeneralCount(Model::FarmType farm) override;
    bool Initiated() const { return SheepFarm != nullptr; }

    std::unique_ptr<FarmNotifications> SheepFarm;
    std::unique_ptr<FarmNotifications> ChickenFarm;
    std::unique_ptr<FarmNotifications> CowFarm;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void EnsureCounters();

    Engine::Ref<Model::GameSession> _gameSession;
};

} // namespace Orvelle::Components::Session::Notifications
