// Token-bucket arithmetic, and forgetting buckets that have refilled.
#include "server/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace Orvelle::Server
{

namespace
{
// A sweep of the table starts at most once in this long.
constexpr auto kSweepEvery = std::chrono::seconds(1);
// Slots of the table one call looks at (about as many keys): a few microseconds.
constexpr std::size_t kSlotsPerStep = 256;
} // namespace

bool RateLimiter::Allow(const std::string& key, Clock::time_point now, int* retryAfter)
{
    if (_rate <= 0)
    {
        return true;
    }
    std::lock_guard lock(_mutex);
    PruneStep(now);
    auto it = _buckets.find(key);
    if (it == _buckets.end())
    {
        if (_buckets.size() >= _maxKeys)
        {
            // A full table (a flood of made-up keys) holds newcomers back rather than growing without end.
            if (retryAfter)
            {
                *retryAfter = 1;
            }
            return false;
        }
        it = _buckets.emplace(key, Bucket{_burst, now}).first;
    }
    else
    {
        Bucket& bucket = it->second;
        const double elapsed = std::chrono::duration<double>(now - bucket.last).count();
        bucket.tokens = std::min(_burst, bucket.tokens + std::max(0.0, elapsed) * _rate);
        bucket.last = std::max(bucket.last, now);
    }
    Bucket& bucket = it->second;
    if (bucket.tokens >= 1.0)
    {
        bucket.tokens -= 1.0;
        return true;
    }
    if (retryAfter)
    {
        *retryAfter = std::max(1, static_cast<int>(std::ceil((1.0 - bucket.tokens) / _rate)));
    }
    return false;
}

std::size_t RateLimiter::Size()
{
    std::lock_guard lock(_mutex);
    return _buckets.size();
}

void RateLimiter::PruneStep(Clock::time_point now)
{
    if (!_sweeping)
    {
        if (now - _lastSweep < kSweepEvery)
        {
            return;
        }
        _sweeping = true;
        _sweepSlot = 0;
        _lastSweep = now;
    }
    // Erasing never rehashes; a table grown meanwhile only makes this sweep look at some keys twice or not at
    // all, and the next sweep sees them.
    const std::size_t slots = _buckets.bucket_count();
    const std::size_t end = std::min(slots, _sweepSlot + kSlotsPerStep);
    for (; _sweepSlot < end; ++_sweepSlot)
    {
        for (auto it = _buckets.begin(_sweepSlot); it != _buckets.end(_sweepSlot);)
        {
            // A bucket that has refilled to the brim behaves like a new one: forget it.
            const double elapsed = std::chrono::duration<double>(now - it->second.last).count();
            const bool full = it->second.tokens + elapsed * _rate >= _burst;
            const std::string key = full ? it->first : std::string();
            ++it; // erasing a key leaves the iterators of the others valid
            if (full)
            {
                _buckets.erase(key);
            }
        }
    }
    if (_sweepSlot >= slots)
    {
        _sweeping = false;
    }
}

} // namespace Orvelle::Server
