// Offline progress for three farms of 50 animals each after an hour, a day and a year away: the cost must
// not grow with the time away. Each iteration rebuilds the farms (outside the timing) so every run does the
// full work: collectors with time left, repositories with room, chickens laying on the field.
#include "game/Components/Session/Economy/AutoProgressComponent.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Models/FarmModel.h"
#include "game/Model/Models/UserModel.h"

#include "engine/system/Random.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{

using namespace Orvelle;
using Model::FarmType;
using Model::Data::TerritoriesType;

// Each parts list has a single entry, in line with the part and collector level of 1 that Game
// sets. Each animals list has three, as many as the different values (0, 1 and 2) Game passes when
// it makes its animals.
const char* Definitions = R"({
  "GeneralSettings": {"SheepBadPercent": 40, "ChickenBadPercent": 40, "CowBadPercent": 40},
  "PartsSettings": {
    "SheepFarm": [{"Collector": {"Time": 5, "Speed": 2.0}, "Territory": {"Regeneration": 30, "MaxRepositoryVolume": 500}}],
    "ChickenFarm": [{"Collector": {"Time": 5, "Speed": 2.0}, "Territory": {"Regeneration": 30, "MaxRepositoryVolume": 500}}],
    "CowFarm": [{"Collector": {"Time": 5, "Speed": 2.0}, "Territory": {"Regeneration": 30, "MaxRepositoryVolume": 500}}]},
  "AnimalsSettings": {
    "SheepFarm": [{"ResourcePrice": 0, "ResourceGrowth": 5}, {"ResourcePrice": 10, "ResourceGrowth": 20, "Eating": 1, "Drinking": 1}, {"ResourcePrice": 20, "ResourceGrowth": 30, "Eating": 1, "Drinking": 1}],
    "ChickenFarm": [{"ResourcePrice": 0, "ResourceGrowth": 5}, {"ResourcePrice": 10, "ResourceGrowth": 20, "Eating": 1, "Drinking": 1}, {"ResourcePrice": 20, "ResourceGrowth": 30, "Eating": 1, "Drinking": 1}],
    "CowFarm": [{"ResourcePrice": 0, "ResourceGrowth": 5}, {"ResourcePrice": 10, "ResourceGrowth": 20, "Eating": 1, "Drinking": 1}, {"ResourcePrice": 20, "ResourceGrowth": 30, "Eating": 1, "Drinking": 1}]}
})";

// The complete state one iteration works on. The three farms are filled alike and differ only in
// their type.
struct Game
{
    Model::Models::UserModel user;
    Model::Models::FarmModel farms[3];

    // The caller passes the time away as collectorSeconds, so the collectors are set to as many
    // seconds as are then simulated.
    explicit Game(int collectorSeconds)
    {
        // The order here is the order in which the benchmark hands over farms[0], farms[1] and
        // farms[2]; change both together.
        const FarmType types[] = {FarmType::Sheep, FarmType::Chicken, FarmType::Cow};
        for (int f = 0; f < 3; ++f)
        {
            auto& farm = farms[f];
            farm.Type = types[f];
            farm.Part.SetValue(1);
            farm.Tutorial.SetValue(100);
            farm.CollectorLevel.SetValue(1);
            farm.Collector.SetValue(collectorSeconds);
            for (int i = 0; i < 12; ++i)
            {
                // Four territories of each kind, one kind to a row of the 4 by 3 grid: index 6 is
                // water at (2, 1), index 8 the first repository at (0, 2). Repositories start at 0
                // where the others get 1000.
                const auto type = i < 4   ? TerritoriesType::Grass
                                  : i < 8 ? TerritoriesType::Water
                                          : TerritoriesType::Repository;
                farm.AddTerritory(std::make_shared<Model::Data::TerritoryData>(
                    Model::Data::TerritoryPosition{i % 4, i / 4}, type, 1,
                    type == TerritoriesType::Repository ? 0 : 1000, 0, 0, true, type));
            }
            // Index 0 gets the value 0, odd indices 2 and the other even ones 1: one, 25 and 24
            // animals.
            for (int i = 0; i < 50; ++i)
                farm.AddAnimal(std::make_shared<Model::Data::AnimalData>(std::to_string(i),
                                                                         i == 0 ? 0 : 1 + i % 2, 0, 0));
        }
    }
};

void Progress(benchmark::State& state)
{
    // The library may call this function several times and for each registered span; the static
    // makes the definitions load once, outside the timed loop.
    static const bool installed = []
    {
        Model::Definitions::DefsFacade::SetInstance(
            Model::Definitions::DefsFacade::LoadFromText(Definitions));
        return true;
    }();
    (void)installed;
    const auto seconds = static_cast<int>(state.range(0));
    // Seeded per call, not per iteration: each call starts from the same random state, while its
    // iterations carry on from one another.
    Engine::Random::Seed(1);
    for (auto _ : state)
    {
        state.PauseTiming();
        auto game = std::make_unique<Game>(seconds);
        state.ResumeTiming();
        Components::Session::AutoProgressComponent::Progress(game->user, game->farms[0], game->farms[1],
                                                             game->farms[2], seconds);
        // Reads a result, the first repository's volume, so that the compiler cannot discard the
        // work as unused.
        benchmark::DoNotOptimize(game->farms[0].Territories()[8]->Volume.Value());
        state.PauseTiming();
        // Freed by hand while the timer is stopped; left to the end of the loop body, the
        // destruction would be counted.
        game.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(Progress)->Name("Progress/hour")->Arg(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK(Progress)->Name("Progress/day")->Arg(86400)->Unit(benchmark::kMicrosecond);
// 365 * 86400 is 31,536,000 seconds, which fits the int it is cast to, and 8,760 times the hour's
// span.
BENCHMARK(Progress)->Name("Progress/year")->Arg(365 * 86400)->Unit(benchmark::kMicrosecond);
