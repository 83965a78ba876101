/*
 * Sends each line either to the installed sink alone or to stderr and the log file, with one mutex
 * guarding the shared state. Quiet silences stderr only, so the file and the sink still get their
 * lines. Keys already seen are kept for the whole run.
 */
#include "engine/system/Log.h"

#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace Orvelle::Engine
{

namespace
{
struct LogState
{
    std::mutex mutex;
    std::function<void(std::string_view)> sink;
    std::unordered_set<std::string> seen;
    FILE* file = nullptr;
    bool quiet = false;
};
LogState& State()
{
    static LogState state;
    return state;
}
} // namespace

void Log::Line(std::string_view text)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.sink)
    {
        // Runs under the lock, so the sink must not call Log itself: the mutex is not recursive.
        s.sink(text);
        return;
    }
    if (!s.quiet)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    if (s.file)
    {
        std::fprintf(s.file, "%.*s\n", static_cast<int>(text.size()), text.data());
        std::fflush(s.file);
    }
}

void Log::Once(const std::string& key, std::string_view text)
{
    {
        // This scope ends before Line is called, because Line takes the same mutex.
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (!s.seen.insert(key).second)
            return;
    }
    Line(text);
}

void Log::SetSink(std::function<void(std::string_view)> sink)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

void Log::SetFile(const std::string& path)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file)
        std::fclose(s.file);
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::Quiet(bool quiet)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.quiet = quiet;
}

} // namespace Orvelle::Engine
