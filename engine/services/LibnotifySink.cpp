#include "engine/services/LibnotifySink.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>

namespace Orvelle::Engine
{

LibnotifySink::LibnotifySink(std::string appName, std::string icon)
    : _appName(std::move(appName)), _icon(std::move(icon))
{
}

LibnotifySink::~LibnotifySink()
{
    if (_initialized)
        notify_uninit();
}

bool LibnotifySink::SessionBusAvailable()
{
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
    {
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
    }
    return false;
}

bool LibnotifySink::Show(const LocalNotification& n)
{
    if (!SessionBusAvailable())
        return false;
    if (!_initialized)
    {
        if (!notify_init(_appName.c_str()))
            return false;
        _initialized = true;
    }
    const std::string& icon = !n.largeIcon.empty() ? n.largeIcon : !n.smallIcon.empty() ? n.smallIcon : _icon;
    NotifyNotification* note =
        notify_notification_new(n.title.c_str(), n.text.c_str(), icon.empty() ? nullptr : icon.c_str());
    if (!note)
        return false;
    GError* error = nullptr;
    bool shown = notify_notification_show(note, &error);
    if (error)
    {
        g_error_free(error);
        shown = false;
    }
    g_object_unref(G_OBJECT(note));
    return shown;
}

} // namespace Orvelle::Engine
