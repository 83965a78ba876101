/*
 * Answers the game's questions about its surroundings from environment variables, the system clock
 * and a spawned xdg-open. The data folder and the clock can each be replaced by a value in a
 * function-local static, which their getters look at on every call. Those two are plain objects
 * without a lock, so set them before other threads read them; the quit request is atomic and stays
 * set until ClearQuit.
 */
#include "engine/system/System.h"

#include "engine/system/Log.h"

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <spawn.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <sys/stat.h>
#include <sys/wait.h>

extern char** environ;

namespace Orvelle::Engine
{

namespace
{
// Empty means not chosen yet. DataFolder stores the default here as well, so later changes to the
// environment variables have no effect.
std::filesystem::path& FolderOverride()
{
    static std::filesystem::path folder;
    return folder;
}
std::function<int64_t()>& ClockOverride()
{
    static std::function<int64_t()> clock;
    return clock;
}
std::atomic<bool> quitRequested{false};

std::filesystem::path DefaultFolder()
{
    if (const char* dir = std::getenv("ORVELLE_DATA_DIR"); dir && *dir)
        return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "orvelle";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "orvelle";
}
} // namespace

std::string System::Language()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(name);
        if (!value || !*value)
            continue;
        std::string v(value);
        // A plain C locale ends the search instead of falling through: LC_ALL=C with LANG=de_DE
        // gives "en".
        if (v == "C" || v == "POSIX" || v.rfind("C.", 0) == 0)
            return "en";
        std::string lang;
        // Keeps the leading letters only: "pt_BR.UTF-8" gives "pt". With fewer than two letters
        // the next variable is tried.
        for (char c : v)
        {
            if (!std::isalpha(static_cast<unsigned char>(c)))
                break;
            lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (lang.size() >= 2)
            return lang.substr(0, 2);
    }
    return "en";
}

const std::filesystem::path& System::DataFolder()
{
    auto& folder = FolderOverride();
    if (folder.empty())
        folder = DefaultFolder();
    std::error_code ec;
    // Checked on every call, so a folder deleted during the run is created again. One that already
    // exists keeps its mode.
    if (!std::filesystem::exists(folder, ec))
    {
        std::filesystem::create_directories(folder, ec);
        if (ec)
            Log::Once("data-folder",
                      "cannot create the data folder " + folder.string() + ": " + ec.message());
        else
            ::chmod(folder.c_str(), 0700);
    }
    return folder;
}

void System::SetDataFolder(const std::filesystem::path& folder)
{
    FolderOverride() = folder;
}

int64_t System::UnixTime()
{
    if (auto& clock = ClockOverride(); clock)
        return clock();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void System::SetUnixTimeOverride(std::function<int64_t()> clock)
{
    ClockOverride() = std::move(clock);
}

bool System::OpenUrl(const std::string& url)
{
    // The match is case-sensitive and at the very start, which also means that xdg-open cannot
    // take the address for an option.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0)
    {
        Log::Line("refusing to open an address that is not http(s): " + url);
        return false;
    }
    if (const char* off = std::getenv("ORVELLE_NO_BROWSER"); off && *off)
    {
        Log::Line("would open " + url);
        return true;
    }
#ifdef __EMSCRIPTEN__
    // In the browser the address opens in a new tab beside the game's; with noopener the browser tells
    // nothing back, so a started open counts as done.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
    return true;
#else
    pid_t pid = 0;
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0)
    {
        Log::Line("cannot start xdg-open for " + url);
        return false;
    }
    // xdg-open returns quickly; reap it so no zombie stays behind.
    int status = 0;
    waitpid(pid, &status, 0);
    // A failure reported by xdg-open itself, or its death by a signal, counts as not opened too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
#endif
}

std::string System::AppVersion()
{
    return ORVELLE_VERSION;
}

void System::Quit()
{
    quitRequested = true;
}
bool System::QuitRequested()
{
    return quitRequested;
}
void System::ClearQuit()
{
    quitRequested = false;
}

} // namespace Orvelle::Engine
