// Shows notifications through the desktop's notification service (libnotify over the session bus, loaded
// with the first notification). Without a session bus or the library it answers false at once instead of
// trying.
#pragma once

#include "engine/services/INotificationSink.h"

#include <string>

namespace Orvelle::Engine
{

class LibnotifySink final : public INotificationSink
{
public:
    // appName: how the desktop names the sender; icon: used when a notification has none.
    LibnotifySink(std::string appName, std::string icon);
    ~LibnotifySink() override;
    bool Show(const LocalNotification& notification) override;

    // Whether a session bus address is known (DBUS_SESSION_BUS_ADDRESS or $XDG_RUNTIME_DIR/bus).
    static bool SessionBusAvailable();

private:
    std::string _appName;
    std::string _icon;
    bool _initialized = false;
};

} // namespace Orvelle::Engine
