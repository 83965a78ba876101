// Where due desktop notifications go: the desktop's notification service, or a recorder in tests.
#pragma once

#include "engine/services/INotifications.h"

namespace Orvelle::Engine
{

class INotificationSink
{
public:
    virtual ~INotificationSink() = default;
    // False when the notification could not be shown (no notification service right now).
    virtual bool Show(const LocalNotification& notification) = 0;
};

} // namespace Orvelle::Engine
