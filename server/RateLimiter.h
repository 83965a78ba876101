// Token buckets by key (a client address or a player): `rate` requests a second on average, bursts up to
// `burst`. A rate of 0 turns the limiter off. Buckets live in this process only: a limit, not a record.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Orvelle::Server
{

class RateLimiter
{
public:
    using Clock = std::chrono::steady_clock;

    // Keys held at most at once; a new key beyond it is refused until pruning makes room.
    static constexpr std::size_t kDefaultMaxKeys = 100000;

    RateLimiter(double rate, double burst, std::size_t maxKeys = kDefaultMaxKeys)
        : _rate(rate), _burst(burst < 1 ? 1 : burst), _maxKeys(maxKeys < 1 ? 1 : maxKeys)
    {
    }

    // True when the key may go ahead (and takes a token); otherwise *retryAfter is the whole seconds to wait.
    // A new key is refused (retry after 1 s) while the table holds maxKeys keys.
    bool Allow(const std::string& key, int* retryAfter) { return Allow(key, Clock::now(), retryAfter); }
    bool Allow(const std::string& key, Clock::time_point now, int* retryAfter);
    bool Enabled() const { return _rate > 0; }
    // Keys held now.
    std::size_t Size();

private:
    struct Bucket
    {
        double tokens = 0;
        Clock::time_point last;
    };
    // Forgets refilled buckets: a sweep over the table starts at most once a second and each call takes a
    // bounded step of it, so no request waits on a scan of the whole table.
    void PruneStep(Clock::time_point now);

    double _rate;
    double _burst;
    std::size_t _maxKeys;
    std::mutex _mutex;
    std::unordered_map<std::string, Bucket> _buckets;
    Clock::time_point _lastSweep{};
    bool _sweeping = false;
    std::size_t _sweepSlot = 0; // the next slot of the table the sweep looks at
};

} // namespace Orvelle::Server
