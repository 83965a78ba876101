// Frame overhead of the component model: 10,000 components that update every frame (and a few that only
// exist), reported as nanoseconds per component per frame.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

using namespace Orvelle::Engine;

namespace
{
class Spinner : public Component
{
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 90.0f * Time::Delta(); }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    World world;
    HeadlessBackend backend(world);
    for (int i = 0; i < count; ++i)
        world.CreateObject("spinner")->AddComponent<Spinner>();
    backend.Step(); // Start runs once
    for (auto _ : state)
        backend.Step();
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert); // seconds per component-frame
}
} // namespace

BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
