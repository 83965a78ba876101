// Token-bucket arithmetic, and forgetting buckets that have refilled.
#include "server/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace Orvelle::Server {

namespace {
// Pruning scans the whole table under the lock: at most once in this long.
constexpr auto kPruneEvery = std::chrono::seconds(1);
} // namespace

bool RateLimiter::Allow(const std::string& key, Clock::time_point now, int* retryAfter) {
    if (_rate <= 0) {
        return true;
    }
    std::lock_guard lock(_mutex);
    if (now - _lastPrune >= kPruneEvery) {
        Prune(now);
        _lastPrune = now;
    }
    auto it = _buckets.find(key);
    if (it == _buckets.end()) {
        if (_buckets.size() >= _maxKeys) {
            // A full table (a flood of made-up keys) holds newcomers back rather than growing without end.
            if (retryAfter) {
                *retryAfter = 1;
            }
            return false;
        }
        it = _buckets.emplace(key, Bucket{_burst, now}).first;
    } else {
        Bucket& bucket = it->second;
        const double elapsed = std::chrono::duration<double>(now - bucket.last).count();
        bucket.tokens = std::min(_burst, bucket.tokens + std::max(0.0, elapsed) * _rate);
        bucket.last = std::max(bucket.last, now);
    }
    Bucket& bucket = it->second;
    if (bucket.tokens >= 1.0) {
        bucket.tokens -= 1.0;
        return true;
    }
    if (retryAfter) {
        *retryAfter = std::max(1, static_cast<int>(std::ceil((1.0 - bucket.tokens) / _rate)));
    }
    return false;
}

std::size_t RateLimiter::Size() {
    std::lock_guard lock(_mutex);
    return _buckets.size();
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
