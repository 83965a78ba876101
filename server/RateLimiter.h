// Token buckets by key (a client address or a player): `rate` requests a second on average, bursts up to
// `burst`. A rate of 0 turns the limiter off. Buckets live in this process only: a limit, not a record.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Orvelle::Server {

class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double rate, double burst) : _rate(rate), _burst(burst < 1 ? 1 : burst) {}

    // True when the key may go ahead (and takes a token); otherwise *retryAfter is the whole seconds to wait.
    bool Allow(const std::string& key, int* retryAfter) { return Allow(key, Clock::now(), retryAfter); }
    bool Allow(const std::string& key, Clock::time_point now, int* retryAfter);
    bool Enabled() const { return _rate > 0; }

private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point last;
    };
    void Prune(Clock::time_point now);

    double _rate;
    double _burst;
    std::mutex _mutex;
    std::unordered_map<std::string, Bucket> _buckets;
};

} // namespace Orvelle::Server
