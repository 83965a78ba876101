// The per-player limiter: one known player's request, and a new key while the table is full (a flood of
// made-up ids), and a step of the sweep that prunes the table. Run: build-dir/bench/server/bench_rate_limiter
#include <string>

#include <benchmark/benchmark.h>

#include "server/RateLimiter.h"

namespace
{

using Orvelle::Server::RateLimiter;

void BM_KnownPlayer(benchmark::State& state)
{
    RateLimiter limiter(1e12, 1e12); // never refuses: the cost of the bookkeeping alone
    int retry = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(limiter.Allow("0123456789abcdef0123456789abcdef", &retry));
    }
}
BENCHMARK(BM_KnownPlayer);

void BM_NewKeyIntoAFullTable(benchmark::State& state)
{
    RateLimiter limiter(5, 120, RateLimiter::kDefaultMaxKeys);
    const auto t0 = RateLimiter::Clock::now();
    int retry = 0;
    for (std::size_t i = 0; i < RateLimiter::kDefaultMaxKeys; ++i)
    {
        limiter.Allow("filler-" + std::to_string(i), t0, &retry);
    }
    std::size_t n = 0;
    const std::string key = "0123456789abcdef0123456789abcdef";
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(limiter.Allow(key + std::to_string(n++), t0, &retry));
    }
}
BENCHMARK(BM_NewKeyIntoAFullTable);

// One step of the sweep over a full table in which no bucket has refilled: the most a request waits on
// pruning.
void BM_PruneOfAFullTable(benchmark::State& state)
{
    RateLimiter limiter(1e-6, 120, RateLimiter::kDefaultMaxKeys);
    auto now = RateLimiter::Clock::now();
    int retry = 0;
    for (std::size_t i = 0; i < RateLimiter::kDefaultMaxKeys; ++i)
    {
        limiter.Allow("0123456789abcdef0123456789" + std::to_string(i), now, &retry);
    }
    for (auto _ : state)
    {
        now += std::chrono::seconds(1);
        benchmark::DoNotOptimize(limiter.Allow("0123456789abcdef01234567890", now, &retry));
    }
}
BENCHMARK(BM_PruneOfAFullTable)->Unit(benchmark::kMillisecond);

} // namespace
