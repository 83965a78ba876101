// Token-bucket arithmetic.
#include "server/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace Orvelle::Server {

namespace {
constexpr std::size_t kPruneAbove = 100000;
}

bool RateLimiter::Allow(const std::string& key, Clock::time_point now, int* retryAfter) {
    if (_rate <= 0) {
        return true;
    }
    std::lock_guard lock(_mutex);
    if (_buckets.size() > kPruneAbove) {
        Prune(now);
    }
    auto [it, created] = _buckets.try_emplace(key, Bucket{_burst, now});
    Bucket& bucket = it->second;
    if (!created) {
        const double elapsed = std::chrono::duration<double>(now - bucket.last).count();
        bucket.tokens = std::min(_burst, bucket.tokens + std::max(0.0, elapsed) * _rate);
        bucket.last = now;
    }
    if (bucket.tokens >= 1.0) {
        bucket.tokens -= 1.0;
        return true;
    }
    if (retryAfter) {
        *retryAfter = std::max(1, static_cast<int>(std::ceil((1.0 - bucket.tokens) / _rate)));
    }
    return false;
}

void RateLimiter::Prune(Clock::time_point now) {
    // A bucket that has refilled to the brim behaves like a new one: forget it.
    for (auto it = _buckets.begin(); it != _buckets.end();) {
        const double elapsed = std::chrono::duration<double>(now - it->second.last).count();
        if (it->second.tokens + elapsed * _rate >= _burst) {
            it = _buckets.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Orvelle::Server
