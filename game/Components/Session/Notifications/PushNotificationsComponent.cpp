/*
 * Turns the session's state at the moment of a pause into local notifications. OnApplicationPause
 * clears the old ones and, for a loaded session, runs the daily and then the collector step. Both
 * end in Schedule, which translates the text keys and passes the result to the engine's
 * notification service. No schedule is remembered here, so texts and delays are worked out anew at
 * each pause.
 */
#include "game/Components/Session/Notifications/PushNotificationsComponent.h"

#include "engine/services/Services.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/Model/GameSession.h"

namespace Orvelle::Components::Session::Notifications
{

using Model::FarmType;

void PushNotificationsComponent::OnApplicationPause(bool paused)
{
    // Cancelling comes before the checks, so it also happens on resume and without a loaded
    // session, and a second pause in a row does not double the reminders.
    Engine::Services::Notifications().CancelAll();
    Model::GameSession* session = _gameSession.Get();
    if (!paused || !session || !session->IsLoad())
        return;
    ScheduleDaily(*session);
    ScheduleCollectors(*session);
}

std::pair<std::string, std::string> PushNotificationsComponent::DailyKeys(const Model::GameSession& session)
{
    const auto& user = session.User();
    if (session.SheepFarm().Part.Value() < NewbiePart)
        return {"notificationTitleNewbie0", "notificationContentNewbie0"};
    // A newbie with Daily 2 gets the keys ending in Newbie2, while Daily 7 falls through to the
    // universal pair.
    if (user.Daily != 7 && user.Newbie)
    {
        const std::string day = std::to_string(user.Daily);
        return {"notificationTitleNewbie" + day, "notificationContentNewbie" + day};
    }
    return {"notificationTitleUniversal", "notificationContentUniversal"};
}

void PushNotificationsComponent::ScheduleDaily(const Model::GameSession& session)
{
    const auto [title, text] = DailyKeys(session);
    Schedule(DailyDelay, title, text);
}

void PushNotificationsComponent::ScheduleCollectors(const Model::GameSession& session)
{
    if (session.SheepFarm().Part.Value() < CollectorPart)
        return;
    for (FarmType farm : {FarmType::Sheep, FarmType::Chicken, FarmType::Cow})
    {
        const int left = session.Farm(farm)->Collector.Value();
        // With 299 seconds left a farm is skipped, with 300 it gets its reminder.
        if (left < MinCollectorTime)
            continue;
        const std::string name(Model::FarmTypeName(farm));
        Schedule(left, "notificationTitleCollector" + name, "notificationContentCollector" + name);
    }
}

void PushNotificationsComponent::Schedule(int delay, const std::string& titleKey, const std::string& textKey)
{
    auto& locale = Model::Definitions::Localization::LocalizationManager::I();
    Engine::LocalNotification notification;
    notification.delaySeconds = delay;
    notification.title = locale.Localize(titleKey);
    notification.text = locale.Localize(textKey);
    notification.color = Engine::Color::Black();
    notification.smallIcon = BellIcon;
    Engine::Services::Notifications().Schedule(notification);
}

} // namespace Orvelle::Components::Session::Notifications
