// Reminders while the game is in the background: every pause schedules, afresh, the next day's reminder (its
// text follows the player's chapter and daily award) and, from the sheep farm's fifth chapter on, one
// reminder per farm whose collector still runs for five minutes or more, due when it stops. Every resume
// cancels them, so a running game never gets one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Orvelle::Model
{
class GameSession;
}

namespace Orvelle::Components::Session::Notifications
{

class PushNotificationsComponent : public Engine::Component
{
public:
    static constexpr int DailyDelay = 24 * 3600;    // seconds
    static constexpr int MinCollectorTime = 300;    // seconds left for a collector reminder
    static constexpr int CollectorPart = 5;         // sheep farm chapter from which collectors remind
    static constexpr int NewbiePart = 4;            // below it the first reminder text is shown
    static constexpr const char* BellIcon = "bell"; // the desktop shows the program's icon beside it

    void SetGameSession(Model::GameSession* session) { _gameSession = session; }
    void OnApplicationPause(bool paused) override;

    // The text keys of the daily reminder (title, message) for the session as it is.
    static std::pair<std::string, std::string> DailyKeys(const Model::GameSession& session);

private:
    void ScheduleDaily(const Model::GameSession& session);
    void ScheduleCollectors(const Model::GameSession& session);
    static void Schedule(int delay, const std::string& titleKey, const std::string& textKey);

    Engine::Ref<Model::GameSession> _gameSession;
};

} // namespace Orvelle::Components::Session::Notifications
