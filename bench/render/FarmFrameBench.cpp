// The whole farm frame drawn offscreen on the software renderer, as every script, screenshot and player
// without a graphics card gets it: the sheep farm with 50 sheep on the field, the chicken and cow farms
// ticking with 50 animals each, the interface as the game builds it, at 720x1280 and 1080x2340, and at
// 720x1280 once more with the shop window open over the farm, and in a wide window (1280x720) where the
// portrait game stands in a column with the side art beside it.
// Per frame it reports the CPU time (the benchmark's own figure), the heap allocations (operator new and
// SDL's allocator) on average, on the worst frame (a frame where the economy ticks) and how many frames
// allocated at all, and the draw calls handed to SDL, all of them and those of the field alone.
// Goals: at 720x1280 8 ms or less, no allocation in a steady frame, 50 or fewer calls for the field.
// With ORVELLE_ALLOC_STACKS=1 it also prints where the allocations of the counted frames come from: each
// distinct call stack once, with how often it was seen, as the binary's own offsets for addr2line:
//   ORVELLE_ALLOC_STACKS=1 bench_farm_frame --benchmark_filter=720 2>stacks.txt
//   (each stack line: addr2line -C -f -i -e bench_farm_frame OFFSETS...)
#include "app/EmbeddedServerComponent.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/TextureTwins.h"
#include "engine/store/StoredSettings.h"
#include "engine/system/Log.h"
#include "engine/system/System.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Components/Session/SessionStartComponent.h"
#include "game/Layouts/Farm/FarmScenes.h"
#include "game/Layouts/Session/SessionLayout.h"
#include "game/Layouts/UI/UiLayouts.h"
#include "game/Model/GameSession.h"
#include "game/UI/Windows/ModalController.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <execinfo.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <unistd.h>

// Every allocation of the process through operator new, counted.
namespace
{
std::atomic<long long> g_news{0};
std::atomic<long long> g_sdlAllocs{0};

// The call stacks of the allocations while recording is on, kept in fixed storage (recording must not
// allocate itself): each distinct stack once, with its count.
class AllocationStacks
{
public:
    static constexpr int Depth = 24;
    static constexpr int Capacity = 512;

    static AllocationStacks& I()
    {
        static AllocationStacks stacks;
        return stacks;
    }
    bool Wanted() const { return _wanted; }
    void Record(bool on)
    {
        if (on && _wanted)
        {
            void* warm[2];
            backtrace(warm, 2); // the unwinder loads once, before recording starts
        }
        _on = on && _wanted;
    }
    void Note()
    {
        if (!_on || _inside)
            return;
        _inside = true;
        std::array<void*, Depth> frames{};
        const int n = backtrace(frames.data(), Depth);
        bool found = false;
        for (int i = 0; i < _used && !found; ++i)
            if (_stacks[i].depth == n && std::memcmp(_stacks[i].frames.data(), frames.data(),
                                                     sizeof(void*) * static_cast<size_t>(n)) == 0)
            {
                ++_stacks[i].count;
                found = true;
            }
        if (!found && _used < Capacity)
            _stacks[_used++] = {frames, n, 1};
        _inside = false;
    }
    void Print(const char* what)
    {
        std::fprintf(stderr, "allocation stacks while %s: %d distinct\n", what, _used);
        for (int i = 0; i < _used; ++i)
        {
            std::fprintf(stderr, "x%ld:", _stacks[i].count);
            // Skip the recorder and operator new themselves.
            for (int f = 2; f < _stacks[i].depth; ++f)
            {
                Dl_info info{};
                void* at = _stacks[i].frames[static_cast<size_t>(f)];
                if (dladdr(at, &info) && info.dli_fbase)
                    std::fprintf(stderr, " %s:0x%lx",
                                 std::strrchr(info.dli_fname, '/') ? std::strrchr(info.dli_fname, '/') + 1
                                                                   : info.dli_fname,
                                 static_cast<unsigned long>(static_cast<char*>(at) -
                                                            static_cast<char*>(info.dli_fbase) - 1));
            }
            std::fprintf(stderr, "\n");
        }
        _used = 0;
    }

private:
    struct Stack
    {
        std::array<void*, Depth> frames;
        int depth;
        long count;
    };
    AllocationStacks() : _wanted(std::getenv("ORVELLE_ALLOC_STACKS") != nullptr) {}
    bool _wanted;
    bool _on = false;
    bool _inside = false;
    int _used = 0;
    std::array<Stack, Capacity> _stacks{};
};
} // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    g_news.fetch_add(1, std::memory_order_relaxed);
    AllocationStacks::I().Note();
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop

namespace
{

using namespace Orvelle;
using Model::GameSession;
using Model::Data::TerritoriesType;

constexpr int AnimalsPerFarm = 50;

// SDL's own allocations (surfaces, command queues, the picture reader), counted before SDL starts.
void* SDLCALL CountedMalloc(size_t size)
{
    g_sdlAllocs.fetch_add(1, std::memory_order_relaxed);
    AllocationStacks::I().Note();
    return std::malloc(size);
}
void* SDLCALL CountedCalloc(size_t n, size_t size)
{
    g_sdlAllocs.fetch_add(1, std::memory_order_relaxed);
    AllocationStacks::I().Note();
    return std::calloc(n, size);
}
void* SDLCALL CountedRealloc(void* p, size_t size)
{
    g_sdlAllocs.fetch_add(1, std::memory_order_relaxed);
    AllocationStacks::I().Note();
    return std::realloc(p, size);
}
void SDLCALL CountedFree(void* p)
{
    std::free(p);
}
const bool g_sdlCounted =
    SDL_SetMemoryFunctions(CountedMalloc, CountedCalloc, CountedRealloc, CountedFree) == 0;

long long Allocations()
{
    return g_news.load() + g_sdlAllocs.load();
}

struct Session
{
    Engine::World world;
    Engine::HttpClient client;
    GameSession* session = nullptr;

    explicit Session(const Layouts::Session::SessionSettings& settings)
    {
        world.AddSystem(&client);
        Layouts::Farm::RegisterFarmScenes(world);
        Layouts::UI::UiLayouts::Register(world, "");
        session = Layouts::Session::SessionLayout::Build(world, settings);
    }
    ~Session() { world.RemoveSystem(&client); }

    void StepUntil(const std::function<void()>& step, const std::function<bool()>& done, const char* what)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done())
        {
            if (std::chrono::steady_clock::now() > until)
                throw std::runtime_error(std::string("the farm frame benchmark timed out waiting for ") +
                                         what);
            step();
            client.Poll(2);
        }
    }
    void Start(const std::function<void()>& step)
    {
        StepUntil(
            step, [this] { return session->State() != GameSession::StartState::Starting; }, "the start-up");
        if (session->State() != GameSession::StartState::Loaded)
            throw std::runtime_error("the session did not load: " + session->FailureText());
        for (int round = 0; round < 4; ++round)
        {
            StepUntil(
                step, [this] { return client.PendingCount() == 0; }, "the server's answers");
            step();
            step();
        }
    }
};

// Rows 1 to 3 of every farm become pastures and ponds, and each farm gets its herd of mixed breeds.
void Prepare(GameSession& session)
{
    for (Model::FarmType type : {Model::FarmType::Sheep, Model::FarmType::Chicken, Model::FarmType::Cow})
    {
        auto& farm = *session.Farm(type);
        farm.Part.SetValue(4);
        farm.Tutorial.SetValue(100);
        farm.Fair.SetValue(4);
        for (const auto& cell : farm.Territories())
        {
            const auto at = cell->Position();
            if (at.Y < 1 || at.Y > 3)
                continue;
            cell->SetType((at.X + at.Y) % 3 == 0 ? TerritoriesType::Water : TerritoriesType::Grass);
            cell->SetLevel(3);
            cell->Volume.SetValue(1000);
        }
        for (int i = 0; i < AnimalsPerFarm; ++i)
            farm.AddAnimal(std::make_shared<Model::Data::AnimalData>(
                "bench-" + std::to_string(static_cast<int>(type)) + "-" + std::to_string(i), 1 + i % 8,
                (i * 97) % 1000, 0));
    }
}

// A player's data folder with the prepared farms, made once for the whole run.
struct Folder
{
    std::filesystem::path path;
    Layouts::Session::SessionSettings settings;

    Folder()
    {
        Engine::Log::Quiet(true);
        path =
            std::filesystem::temp_directory_path() / ("orvelle-farm-frame-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        Engine::System::SetDataFolder(path);
        Engine::StoredSettings::I().Reset();
        settings.server = Layouts::Session::SessionSettings::Embedded;
        settings.embeddedServer = App::EmbeddedServerComponent::Starter();
        settings.dataDir = path.string();
        settings.storeKey = "farm-frame-bench-store-key";
        settings.analyticsApiKey = "0123456789abcdef0123456789abcdef";
        Session first(settings);
        Engine::HeadlessBackend backend(first.world);
        first.Start([&] { backend.Step(); });
        Prepare(*first.session);
        ::Orvelle::Components::Session::SessionStartComponent::Of(*first.session)->Network()->SaveData();
        first.Start([&] { backend.Step(); });
    }
    ~Folder() { std::filesystem::remove_all(path); }
};

void BM_FarmFrameOffscreen(benchmark::State& state)
{
    static Folder folder;
    Session run(folder.settings);
    Engine::SdlBackendSettings screen;
    screen.width = static_cast<int>(state.range(0));
    screen.height = static_cast<int>(state.range(1));
    screen.offscreen = true;
    screen.audio = false;
    Engine::SdlBackend backend(run.world, screen);
    if (!backend.Open())
    {
        state.SkipWithError(backend.Error().c_str());
        return;
    }
    run.Start([&] { backend.Frame(); });
    // Past the first walk and the herd's spreading over the pastures; every picture drawn once.
    for (int i = 0; i < 600; ++i)
    {
        backend.Frame();
        run.client.Poll(0);
    }
    auto* spawner = run.world.FindObjectOfType<Components::Animals::AnimalSpawner>();
    if (!spawner || spawner->Animals().size() != static_cast<size_t>(AnimalsPerFarm))
    {
        state.SkipWithError("the sheep farm's scene does not show its 50 sheep");
        return;
    }
    if (state.range(2))
    {
        auto* modals = run.world.FindObjectOfType<UI::Windows::ModalController>();
        if (!modals)
        {
            state.SkipWithError("the farm has no window controller");
            return;
        }
        modals->OpenShopWindow();
        for (int i = 0; i < 120; ++i) // the window comes in and its pictures settle
        {
            backend.Frame();
            run.client.Poll(0);
        }
    }
    long long drawCalls = 0, fieldCalls = 0;
    // The economy ticks once a second of game time: the worst frame of the run is a tick frame.
    long long worstFrame = 0, framesAllocating = 0;
    const long long allocationsBefore = Allocations();
    AllocationStacks::I().Record(true);
    for (auto _ : state)
    {
        const long long frameBefore = Allocations();
        backend.Frame();
        run.client.Poll(0);
        const long long frameAllocations = Allocations() - frameBefore;
        worstFrame = std::max(worstFrame, frameAllocations);
        framesAllocating += frameAllocations > 0 ? 1 : 0;
        drawCalls += backend.Render().LastDrawCalls();
        fieldCalls += backend.Render().LastWorldDrawCalls();
    }
    AllocationStacks::I().Record(false);
    if (AllocationStacks::I().Wanted())
        AllocationStacks::I().Print("playing frames");
    const double frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["allocs_per_frame"] = static_cast<double>(Allocations() - allocationsBefore) / frames;
    state.counters["worst_frame_allocs"] = static_cast<double>(worstFrame);
    state.counters["frames_allocating"] = static_cast<double>(framesAllocating);
    // The drawing alone, the same frame drawn again: what the renderer, the interface and the text cost.
    // A picture caught in a scale animation settles at its size within a few drawings: those come first.
    for (int i = 0; i <= Engine::ArtLibrary::SettleFrames; ++i)
        backend.Render().Draw(run.world);
    constexpr int Draws = 50;
    const long long drawsBefore = Allocations();
    AllocationStacks::I().Record(true);
    for (int i = 0; i < Draws; ++i)
        backend.Render().Draw(run.world);
    AllocationStacks::I().Record(false);
    if (AllocationStacks::I().Wanted())
        AllocationStacks::I().Print("drawing");
    state.counters["draw_allocs_per_frame"] = static_cast<double>(Allocations() - drawsBefore) / Draws;
    state.counters["draw_calls"] = static_cast<double>(drawCalls) / frames;
    state.counters["field_draw_calls"] = static_cast<double>(fieldCalls) / frames;
    state.counters["sdl_counted"] = g_sdlCounted ? 1 : 0;
    // Copies of textures kept for the ways they are drawn, and their memory.
    state.counters["twins"] = backend.Render().Twins().Textures();
    state.counters["twin_MB"] = static_cast<double>(backend.Render().Twins().Pixels()) * 4.0 / (1 << 20);
}
BENCHMARK(BM_FarmFrameOffscreen)
    ->ArgNames({"w", "h", "shop"})
    ->Args({720, 1280, 0})
    ->Args({1080, 2340, 0})
    ->Args({720, 1280, 1})
    ->Args({1280, 720, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

} // namespace
