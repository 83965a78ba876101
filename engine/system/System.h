// The system as the game sees it: language, data folder, wall clock, browser, quit, version, debug log.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace Orvelle::Engine
{

class System
{
public:
    // Two-letter language of the user's locale (LC_ALL, LC_MESSAGES, LANG), lowercase; "en" when unknown.
    static std::string Language();
    // The persistent data folder: ORVELLE_DATA_DIR, else $XDG_DATA_HOME/orvelle, else ~/.local/share/orvelle.
    // Created with mode 0700 on first use. SetDataFolder overrides it (command line, tests).
    static const std::filesystem::path& DataFolder();
    static void SetDataFolder(const std::filesystem::path& folder);
    // Seconds since the Unix epoch (wall clock). Tests may pin it with SetUnixTimeOverride.
    static int64_t UnixTime();
    static void SetUnixTimeOverride(std::function<int64_t()> clock);
    // Opens an address in the user's browser (xdg-open with an argument vector, never a shell).
    // Only http and https addresses are opened. Returns false when nothing could be started.
    static bool OpenUrl(const std::string& url);
    static std::string AppVersion();
    // Asks the main loop to end after this frame.
    static void Quit();
    static bool QuitRequested();
    static void ClearQuit();
};

} // namespace Orvelle::Engine
