// The session reader and the hash blanking on the load program's 20 KB session, beside a validating pass of
// the general JSON reader the server used before (nlohmann accept: no tree, the same checks). Run:
// build-dir/bench/server/bench_server
#include <random>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "LoadSession.h"
#include "server/SessionFields.h"

namespace
{

std::string TheSession()
{
    std::mt19937 random(7);
    return Orvelle::Bench::LoadSession::Make(
        {"0123456789abcdef0123456789abcdef", "fedcba9876543210fedcba9876543210", 3}, random);
}

void BM_SessionFieldsRead(benchmark::State& state)
{
    const std::string session = TheSession();
    std::string error;
    for (auto _ : state)
    {
        auto fields = Orvelle::Server::SessionFields::Read(session, 64, &error);
        if (!fields || fields->counter != 3)
        {
            state.SkipWithError("the session was not read");
            break;
        }
        benchmark::DoNotOptimize(fields);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * session.size()));
}
BENCHMARK(BM_SessionFieldsRead);

// The copy that is stored: the same text with the user's hash blanked (a second, locating pass).
void BM_SessionWithoutHash(benchmark::State& state)
{
    const std::string session = TheSession();
    std::string error;
    for (auto _ : state)
    {
        auto stored = Orvelle::Server::SessionFields::WithoutHash(session, &error);
        if (!stored || stored->size() != session.size() - 32)
        {
            state.SkipWithError("the hash was not blanked");
            break;
        }
        benchmark::DoNotOptimize(stored);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * session.size()));
}
BENCHMARK(BM_SessionWithoutHash);

void BM_GeneralReaderValidates(benchmark::State& state)
{
    const std::string session = TheSession();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(nlohmann::json::accept(session));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * session.size()));
}
BENCHMARK(BM_GeneralReaderValidates);

} // namespace
