/*
 * Hands a notification to the desktop through a chain of steps that answers false at the first one
 * that fails: session bus, library, notify_init, creating the notification, showing it. The table
 * of library functions is loaded once per process and shared by all sinks. Each sink remembers
 * whether its own notify_init succeeded, and its destructor calls notify_uninit only then.
 */
#include "engine/services/LibnotifySink.h"

#include "engine/system/Log.h"
#include "engine/system/SymbolTable.h"

#include <dlfcn.h>
#include <libnotify/notify.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace Orvelle::Engine
{

namespace
{
// The notification library, loaded with the first notification rather than with the program (it brings
// the desktop's image and bus libraries along): the functions used, or none when it cannot be loaded
// (logged once; notifications then answer false).
struct Notify
{
    bool loaded = false;
    gboolean (*init)(const char*) = nullptr;
    void (*uninit)() = nullptr;
    NotifyNotification* (*create)(const char*, const char*, const char*) = nullptr;
    gboolean (*show)(NotifyNotification*, GError**) = nullptr;
    void (*freeError)(GError*) = nullptr;
    void (*unref)(gpointer) = nullptr;
};

Notify Load()
{
    Notify notify;
    // RTLD_NOW makes an unresolvable dependency fail here, where it is logged, instead of in the
    // middle of a later call.
    void* handle = ::dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle)
    {
        const char* why = ::dlerror();
        Log::Line(std::string("no desktop notifications: ") + (why ? why : "libnotify.so.4 not found"));
        return notify;
    }
    // GLib's and GObject's functions are found through the library's handle too.
    SymbolTable symbols(handle);
    symbols.Resolve(notify.init, "notify_init");
    symbols.Resolve(notify.uninit, "notify_uninit");
    symbols.Resolve(notify.create, "notify_notification_new");
    symbols.Resolve(notify.show, "notify_notification_show");
    symbols.Resolve(notify.freeError, "g_error_free");
    symbols.Resolve(notify.unref, "g_object_unref");
    notify.loaded = symbols.Complete();
    if (!notify.loaded)
        Log::Line("no desktop notifications: libnotify.so.4 lacks functions the game uses");
    return notify;
}

const Notify& Library()
{
    // The result is kept for the life of the process even when loading failed, so a library
    // installed later is found only after a restart.
    static const Notify notify = Load();
    return notify;
}
} // namespace

LibnotifySink::LibnotifySink(std::string appName, std::string icon)
    : _appName(std::move(appName)), _icon(std::move(icon))
{
}

LibnotifySink::~LibnotifySink()
{
    // _initialized implies that the table is loaded, so the destructor never loads the library
    // just to shut it down.
    if (_initialized)
        Library().uninit();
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
    // Asked with every call and before Library(): without a bus the library is never loaded, and a
    // bus that appears later is used.
    if (!SessionBusAvailable())
        return false;
    const Notify& notify = Library();
    if (!notify.loaded)
        return false;
    // A failed notify_init leaves the flag false, so the next notification tries again.
    if (!_initialized)
    {
        if (!notify.init(_appName.c_str()))
            return false;
        _initialized = true;
    }
    // largeIcon goes before smallIcon, and smallIcon before _icon. When all three are empty the
    // library gets null, meaning no icon.
    const std::string& icon = !n.largeIcon.empty() ? n.largeIcon : !n.smallIcon.empty() ? n.smallIcon : _icon;
    NotifyNotification* note =
        notify.create(n.title.c_str(), n.text.c_str(), icon.empty() ? nullptr : icon.c_str());
    if (!note)
        return false;
    // Must start as null: GLib sets it only on failure, and the error then belongs to us and has
    // to be freed.
    GError* error = nullptr;
    bool shown = notify.show(note, &error);
    if (error)
    {
        notify.freeError(error);
        shown = false;
    }
    notify.unref(note);
    return shown;
}

} // namespace Orvelle::Engine
