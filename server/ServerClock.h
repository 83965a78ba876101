// The one clock every time-dependent rule of the server reads (offline time, day boundaries, purchases).
// It follows the system clock (or the source it is given before the server starts: the game's own clock for
// the server inside the game) until a test pins it with Set or moves it with Advance.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

namespace Orvelle::Server
{

class ServerClock
{
public:
    // Unix time in seconds.
    std::int64_t Now() const
    {
        const std::int64_t pinned = _pinned.load();
        if (pinned != 0)
        {
            return pinned;
        }
        if (_source)
        {
            return _source();
        }
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    void Set(std::int64_t unixSeconds) { _pinned.store(unixSeconds); }
    void Advance(std::int64_t seconds) { _pinned.store(Now() + seconds); }
    void FollowSystem() { _pinned.store(0); }
    // Reads the time from source instead of the system clock; set before the server's threads start.
    void Follow(std::function<std::int64_t()> source) { _source = std::move(source); }

private:
    std::atomic<std::int64_t> _pinned{0};
    std::function<std::int64_t()> _source;
};

} // namespace Orvelle::Server
