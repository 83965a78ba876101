// The one clock every time-dependent rule of the server reads (offline time, day boundaries, purchases).
// It follows the system clock until a test pins it with Set or moves it with Advance.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace Orvelle::Server {

class ServerClock {
public:
    // Unix time in seconds.
    std::int64_t Now() const {
        const std::int64_t pinned = _pinned.load();
        if (pinned != 0) {
            return pinned;
        }
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    void Set(std::int64_t unixSeconds) { _pinned.store(unixSeconds); }
    void Advance(std::int64_t seconds) { _pinned.store(Now() + seconds); }
    void FollowSystem() { _pinned.store(0); }

private:
    std::atomic<std::int64_t> _pinned{0};
};

} // namespace Orvelle::Server
