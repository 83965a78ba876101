// The session reader on the load program's 27 KB session, beside a validating pass of the general JSON reader
// the server used before (nlohmann accept: no tree, the same checks). Run: build-dir/bench/server/bench_server
#include <random>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "LoadSession.h"
#include "server/SessionFields.h"

namespace {

std::string TheSession() {
    std::mt19937 random(7);
    return Orvelle::Bench::LoadSession::Make({"0123456789abcdef0123456789abcdef", "fedcba9876543210fedcba9876543210", 3},
                                             random);
}

void BM_SessionFieldsRead(benchmark::State& state) {
    const std::string session = TheSession();
    std::string error;
    for (auto _ : state) {
        auto fields = Orvelle::Server::SessionFields::Read(session, 64, &error);
        if (!fields || fields->counter != 3) {
            state.SkipWithError("the session was not read");
            break;
        }
        benchmark::DoNotOptimize(fields);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * session.size()));
}
BENCHMARK(BM_SessionFieldsRead);

void BM_GeneralReaderValidates(benchmark::State& state) {
    const std::string session = TheSession();
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::accept(session));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * session.size()));
}
BENCHMARK(BM_GeneralReaderValidates);

} // namespace
