// One frame of the sheep farm's scene, headless, with 50, 150 and 500 sheep on the field while the chicken
// and cow farms, not shown, tick with 50 animals each: the whole game's frame as the session runs it (the
// one-second tick lands on every sixtieth frame and is part of the average). The game's own server runs in
// the process, as on a player's desktop. The figures to watch: the frame's share of a 16.7 ms frame at 50
// sheep (goal: 1.5 % or less) and the growth from 50 to 500 sheep, printed at the end (goal: 12 or less, a
// linear frame gives 10). Run it with --benchmark_repetitions=5: the growth is then of the medians.
#include "app/EmbeddedServerComponent.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/store/StoredSettings.h"
#include "engine/system/Log.h"
#include "engine/system/System.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Components/Session/SessionStartComponent.h"
#include "game/Layouts/Farm/FarmScenes.h"
#include "game/Layouts/Session/SessionLayout.h"
#include "game/Model/GameSession.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using namespace Orvelle;
using Model::GameSession;
using Model::Data::TerritoriesType;

// The herds of the farms that are not shown.
constexpr int AnimalsPerFarm = 50;

struct GameRun
{
    Engine::World world;
    Engine::HttpClient client;
    Engine::HeadlessBackend backend{world};
    Engine::PhysicsSystem physics{world};
    GameSession* session = nullptr;

    explicit GameRun(const Layouts::Session::SessionSettings& settings)
    {
        world.AddSystem(&client);
        Layouts::Farm::RegisterFarmScenes(world);
        session = Layouts::Session::SessionLayout::Build(world, settings);
    }
    ~GameRun() { world.RemoveSystem(&client); }

    void StepUntil(const std::function<bool()>& done, const char* what)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done())
        {
            if (std::chrono::steady_clock::now() > until)
                throw std::runtime_error(std::string("the field benchmark timed out waiting for ") + what);
            backend.Step();
            client.Poll(2);
        }
    }
    void Start()
    {
        StepUntil([this] { return session->State() != GameSession::StartState::Starting; }, "the start-up");
        if (session->State() != GameSession::StartState::Loaded)
            throw std::runtime_error("the session did not load: " + session->FailureText());
        Settle();
    }
    void Settle()
    {
        for (int round = 0; round < 4; ++round)
        {
            StepUntil([this] { return client.PendingCount() == 0; }, "the server's answers");
            backend.StepFrames(2);
        }
    }
};

// Rows 1 to 3 of every farm become pastures and ponds, and each farm gets its herd of mixed breeds.
void Prepare(GameSession& session, int sheep)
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
        const int herd = type == Model::FarmType::Sheep ? sheep : AnimalsPerFarm;
        for (int i = 0; i < herd; ++i)
            farm.AddAnimal(std::make_shared<Model::Data::AnimalData>(
                "bench-" + std::to_string(static_cast<int>(type)) + "-" + std::to_string(i), 1 + i % 8,
                (i * 97) % 1000, 0));
    }
}

struct Field
{
    int sheep;
    std::filesystem::path folder;
    std::unique_ptr<GameRun> run;

    explicit Field(int sheepShown) : sheep(sheepShown)
    {
        Engine::Log::Quiet(true);
        folder = std::filesystem::temp_directory_path() /
                 ("orvelle-field-bench-" + std::to_string(getpid()) + "-" + std::to_string(sheep));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::System::SetDataFolder(folder);
        Engine::StoredSettings::I().Reset();
        Layouts::Session::SessionSettings settings;
        settings.server = Layouts::Session::SessionSettings::Embedded;
        settings.embeddedServer = App::EmbeddedServerComponent::Starter();
        settings.dataDir = folder.string();
        settings.storeKey = "field-bench-store-key";
        settings.analyticsApiKey = "0123456789abcdef0123456789abcdef";
        {
            GameRun first(settings);
            first.Start();
            Prepare(*first.session, sheep);
            Components::Session::SessionStartComponent::Of(*first.session)->Network()->SaveData();
            first.Settle();
        }
        run = std::make_unique<GameRun>(settings);
        run->Start();
        // Past the first walk and the herd's spreading over the pastures.
        run->backend.RunSeconds(10.0);
    }
    ~Field()
    {
        run.reset();
        std::filesystem::remove_all(folder);
    }
};

// One field at a time: the next row's field replaces the last one. main closes the last one before the
// program's static objects go.
std::unique_ptr<Field>& CurrentField()
{
    static std::unique_ptr<Field> field;
    return field;
}

Field& FieldWith(int sheep)
{
    auto& field = CurrentField();
    if (!field || field->sheep != sheep)
    {
        field.reset();
        field = std::make_unique<Field>(sheep);
    }
    return *field;
}

// Frames and seconds per frame of each run of each row, for the growth printed at the end.
struct Run
{
    int64_t frames;
    double seconds;
};
std::map<int, std::vector<Run>>& FrameSeconds()
{
    static std::map<int, std::vector<Run>> runs;
    return runs;
}

// Seconds per frame of a row: the median of its reported runs, those of the most frames (the shorter ones
// only found how many frames fill the minimum time). With --benchmark_repetitions one busy moment does not
// make the figure.
double Median(const std::vector<Run>& runs, size_t* count)
{
    int64_t most = 0;
    for (const Run& run : runs)
        most = std::max(most, run.frames);
    std::vector<double> seconds;
    for (const Run& run : runs)
        if (run.frames == most)
            seconds.push_back(run.seconds);
    *count = seconds.size();
    if (seconds.empty())
        return 0.0;
    std::sort(seconds.begin(), seconds.end());
    const size_t n = seconds.size();
    return n % 2 == 1 ? seconds[n / 2] : 0.5 * (seconds[n / 2 - 1] + seconds[n / 2]);
}

void BM_SheepFieldFrameWithAllFarmsTicking(benchmark::State& state)
{
    const int sheep = static_cast<int>(state.range(0));
    Field& field = FieldWith(sheep);
    auto* spawner = field.run->world.FindObjectOfType<Components::Animals::AnimalSpawner>();
    if (!spawner || spawner->Animals().size() != static_cast<size_t>(sheep))
    {
        state.SkipWithError("the sheep farm's scene does not show its whole herd");
        return;
    }
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        field.run->backend.Step();
        field.run->client.Poll(0);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const double perFrame = state.iterations() > 0 ? seconds / static_cast<double>(state.iterations()) : 0.0;
    FrameSeconds()[sheep].push_back({static_cast<int64_t>(state.iterations()), perFrame});
    // The frame's share of a 60 Hz frame, in per cent.
    state.counters["frame_share_pct"] = 100.0 * perFrame / (1.0 / 60.0);
    state.counters["animals_shown"] = static_cast<double>(spawner->Animals().size());
    state.counters["animals_ticking"] = static_cast<double>(sheep + 2 * AnimalsPerFarm);
}
BENCHMARK(BM_SheepFieldFrameWithAllFarmsTicking)
    ->Arg(50)
    ->Arg(150)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CurrentField().reset();
    const auto& rows = FrameSeconds();
    const auto small = rows.find(50), large = rows.find(500);
    if (small != rows.end() && large != rows.end())
    {
        size_t runs50 = 0, runs500 = 0;
        const double at50 = Median(small->second, &runs50), at500 = Median(large->second, &runs500);
        if (at50 > 0.0)
            std::printf(
                "growth frame(500)/frame(50): %.2f (frame at 50: %.2f %% of 16.7 ms; medians of %zu and "
                "%zu runs)\n",
                at500 / at50, 100.0 * at50 / (1.0 / 60.0), runs50, runs500);
    }
    return 0;
}
