// Local notifications: reminders scheduled for a moment in the future, shown by the system when they are due.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvelle::Engine
{

struct LocalNotification
{
    int64_t delaySeconds = 0;
    std::string title;
    std::string text;
    Color color = Color::Black();
    std::string smallIcon; // icon names or picture paths
    std::string largeIcon;
};

struct PendingNotification
{
    int id = 0;
    int64_t dueUnixTime = 0;
    LocalNotification notification;
};

class INotifications
{
public:
    virtual ~INotifications() = default;
    virtual void CancelAll() = 0;
    // Returns the notification's id.
    virtual int Schedule(const LocalNotification& notification) = 0;
    // Scheduled and not yet shown, soonest first.
    virtual std::vector<PendingNotification> Pending() const = 0;
};

} // namespace Orvelle::Engine
