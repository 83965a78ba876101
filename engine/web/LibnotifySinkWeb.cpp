// Notifications in the browser: the page's Notification API, and only when the player has already allowed
// this page to show them (the game never asks on its own); otherwise nothing is shown.
#include "engine/services/LibnotifySink.h"

#include <emscripten.h>

namespace Orvelle::Engine
{

namespace
{
// clang-format off
EM_JS(int, ShowBrowserNotification, (const char* title, const char* text, const char* icon), {
    if (typeof Notification === 'undefined' || Notification.permission !== 'granted')
        return 0;
    try {
        const options = { body: UTF8ToString(text) };
        const iconText = UTF8ToString(icon);
        if (iconText)
            options.icon = iconText;
        new Notification(UTF8ToString(title), options);
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on
} // namespace

LibnotifySink::LibnotifySink(std::string appName, std::string icon)
    : _appName(std::move(appName)), _icon(std::move(icon))
{
}

LibnotifySink::~LibnotifySink() = default;

bool LibnotifySink::SessionBusAvailable()
{
    return false;
}

bool LibnotifySink::Show(const LocalNotification& n)
{
    const std::string& icon = !n.largeIcon.empty() ? n.largeIcon : !n.smallIcon.empty() ? n.smallIcon : _icon;
    // A desktop icon path means nothing to a page: only addresses go through.
    const bool address = icon.rfind("http", 0) == 0;
    return ShowBrowserNotification(n.title.c_str(), n.text.c_str(), address ? icon.c_str() : "") != 0;
}

} // namespace Orvelle::Engine
