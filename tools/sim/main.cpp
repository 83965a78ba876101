// orvelle-sim: the game without a window, for designers, support and tests. Reads a session JSON (the form the
// game server stores), advances it offline (one offline-progress computation) or online (the one-second tick
// and its handlers on a headless world, without a field, so nothing eats), and prints the session JSON.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/system/AtomicFile.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "game/Components/Session/AdsUtils.h"
#include "game/Components/Session/AutoProgressComponent.h"
#include "game/Components/Session/FarmAnimalVolume.h"
#include "game/Components/Session/FarmBalance.h"
#include "game/Components/Session/FarmCollector.h"
#include "game/Components/Session/FarmRecoveryTerritory.h"
#include "game/Components/Session/IncrementResourceTimerComponent.h"
#include "game/Components/Session/OfflineCreateResourceComponent.h"
#include "game/Components/Session/SaveJson.h"
#include "game/Components/Session/SaveSession.h"
#include "game/Components/Session/UpdateCooldownComponent.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Models/FarmModel.h"
#include "game/Model/Models/UserModel.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace
{

using namespace Orvelle;
using namespace Orvelle::Components::Session;
using Model::FarmType;
using Model::Data::TerritoriesType;
using Model::Definitions::DefsFacade;
using Model::Models::FarmModel;

constexpr const char* Usage =
    "usage: orvelle-sim MODE --session S.json --seconds N [--defs D.json] [--seed K] [--frame-delta F]\n"
    "  offline    advance the session by N seconds away in one offline-progress computation, as the game\n"
    "             does at start-up with the server's offline seconds\n"
    "  online     run N seconds of play on a headless world: the one-second tick with its handlers\n"
    "             (territory cooldowns, regrowth, balance, produce growth, collector time, the diamond-animal\n"
    "             and free-offer timers, the hidden chicken farm's eggs) and the collectors' routines; there\n"
    "             is no field, so no animal eats or drinks and nothing is tapped\n"
    "  --session  the session JSON file (- reads stdin)\n"
    "  --seconds  whole seconds to advance, 0 or more\n"
    "  --defs     a definitions file to use instead of the shipped ones, to try numbers\n"
    "  --seed     seed of the random source (chicken gauges, produce ids); default 1\n"
    "  --frame-delta  online only: seconds per frame, default 0.02 (collector pauses end on a frame)\n"
    "  --help     this text\n"
    "The session after the run is printed to stdout as JSON.\n"
    "Exit status: 0 on success, 1 when an input is missing, damaged or does not fit the definitions,\n"
    "2 on a usage error.\n";

int UsageError(const std::string& message)
{
    std::cerr << "orvelle-sim: " << message << "\n" << Usage;
    return 2;
}

int InputError(const std::string& message)
{
    std::cerr << "orvelle-sim: " << message << "\n";
    return 1;
}

template <class T> bool ParseNumber(std::string_view text, T& value)
{
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool ReadAll(const std::string& path, std::string& text, std::string& error)
{
    if (path == "-")
    {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    if (Engine::AtomicFile::Read(path, text, &error))
        return true;
    if (error.empty())
        error = "cannot be read";
    return false;
}

// The first way in which a farm of the session does not fit the definitions, or "".
std::string Misfit(const SaveFarmModelData& farm, const char* name)
{
    const DefsFacade& defs = DefsFacade::I();
    const std::string where = name;
    const auto chapters = defs.FarmParts(farm.Type).size();
    if (farm.Part < 0 || static_cast<size_t>(farm.Part) > chapters)
        return where + ".Part " + std::to_string(farm.Part) + " is not a chapter of the definitions (1 to " +
               std::to_string(chapters) + ")";
    if (farm.Part == 0)
        return ""; // not opened yet: nothing of it is simulated
    if (!defs.PartRow(farm.Type, farm.CollectorLevel))
        return where + ".CollectorLevel " + std::to_string(farm.CollectorLevel) + " has no chapter row";
    for (size_t i = 0; i < farm.Animals.size(); ++i)
        if (!defs.Animal(farm.Type, farm.Animals[i].Type))
            return where + ".Animals[" + std::to_string(i) + "].Type " + std::to_string(farm.Animals[i].Type) +
                   " has no breed settings";
    for (size_t i = 0; i < farm.Territories.size(); ++i)
    {
        const auto& territory = farm.Territories[i];
        const auto type = territory.Type;
        const bool needsRow = type == TerritoriesType::Grass || type == TerritoriesType::Repository ||
                              (type == TerritoriesType::Water && territory.Level > 0);
        if (needsRow && !defs.PartRow(farm.Type, territory.Level))
            return where + ".Territories[" + std::to_string(i) + "].Level " + std::to_string(territory.Level) +
                   " has no chapter row";
    }
    return "";
}

struct Game
{
    FarmType activeFarm = FarmType::Sheep;
    int saveTime = 0;
    std::unique_ptr<Model::Models::UserModel> user;
    std::unique_ptr<FarmModel> farms[3];

    explicit Game(const SaveSession& session)
        : activeFarm(session.ActiveFarm), saveTime(session.SaveTime),
          user(std::make_unique<Model::Models::UserModel>(session.User))
    {
        farms[0] = std::make_unique<FarmModel>(session.SheepFarm);
        farms[1] = std::make_unique<FarmModel>(session.ChickenFarm);
        farms[2] = std::make_unique<FarmModel>(session.CowFarm);
        farms[0]->Type = FarmType::Sheep;
        farms[1]->Type = FarmType::Chicken;
        farms[2]->Type = FarmType::Cow;
    }

    SaveSession Save() const
    {
        SaveSession session;
        session.ActiveFarm = activeFarm;
        session.SheepFarm = SaveFarmModelData(*farms[0]);
        session.ChickenFarm = SaveFarmModelData(*farms[1]);
        session.CowFarm = SaveFarmModelData(*farms[2]);
        session.SaveTime = saveTime;
        session.User = SaveUserData(*user);
        return session;
    }
};

// The session object's per-second handlers and the collectors, on models the tool holds. The order within a
// second is free in the game; here it is the order of the game's handler list.
class SimTick final : public Engine::Component
{
public:
    Game* game = nullptr;
    int64_t seconds = 0;
    int64_t ticks = 0;

protected:
    void Start() override
    {
        for (int f = 0; f < 3; ++f)
        {
            FarmModel& farm = *game->farms[f];
            _balances[f] = std::make_unique<FarmBalance>(farm);
            _growth[f] = std::make_unique<FarmAnimalVolume>(farm, _balances[f].get());
            _recovery[f] = std::make_unique<FarmRecoveryTerritory>(farm);
            _collectors[f] = std::make_unique<FarmCollector>(farm);
            StartRoutine(CollectorSwitch(f));
        }
        StartRoutine(Tick());
    }

    void FixedUpdate() override
    {
        for (auto& farm : game->farms)
            IncrementResourceTimerComponent::UpdateTimer(farm->Territories(), Engine::World::FixedDeltaTime);
    }

private:
    Engine::Routine Tick()
    {
        while (ticks < seconds)
        {
            co_await Engine::Wait(1.0);
            OneSecond();
            ++ticks;
        }
    }

    void OneSecond()
    {
        auto& user = *game->user;
        for (auto& farm : game->farms)
            farm->DecrementDiamondAnimalTime(1);
        AdsUtils::DecrementInterstitialTime();
        if (user.TakeFreeDiamondTime.Value() > 0)
            user.DecrementFreeDiamondTime(1);
        for (auto& farm : game->farms)
            if (farm->FreeSoftTimer.Value() > 0)
                farm->DecrementFreeSoftTimer(1);
        for (auto& farm : game->farms)
            UpdateCooldownComponent::DecrementTerritoryCooldown(*farm);
        for (auto& recovery : _recovery)
            recovery->RecoveryTerritories();
        for (int f = 0; f < 3; ++f)
            if (game->farms[f]->Part.Value() > 0)
                _balances[f]->CalculateBalance();
        for (auto& growth : _growth)
            growth->IncrementAnimalsVolume();
        for (auto& farm : game->farms)
            farm->DecrementCollectorTime(1);
        if (game->activeFarm != FarmType::Chicken)
            OfflineCreateResourceComponent::CreateEggs(*game->farms[1]);
    }

    // Runs a farm's collector while it has time, as the session's collector component does.
    Engine::Routine CollectorSwitch(int farm)
    {
        Engine::RoutineHandle running;
        for (;;)
        {
            const int time = game->farms[farm]->Collector.Value();
            if (time > 0 && !running)
                running = StartRoutine(_collectors[farm]->StartRoutine());
            else if (time == 0 && running)
            {
                StopRoutine(running);
                running = {};
            }
            co_await Engine::NextFrame();
        }
    }

    std::unique_ptr<FarmBalance> _balances[3];
    std::unique_ptr<FarmAnimalVolume> _growth[3];
    std::unique_ptr<FarmRecoveryTerritory> _recovery[3];
    std::unique_ptr<FarmCollector> _collectors[3];
};

void RunOnline(Game& game, int64_t seconds, float frameDelta)
{
    Engine::World world;
    Engine::HeadlessBackend backend(world, frameDelta);
    auto* tick = world.CreateObject("Session")->AddComponent<SimTick>();
    tick->game = &game;
    tick->seconds = seconds;
    // Frames until the last second's handlers have run (a frame's wait may end a little after the second).
    while (tick->ticks < seconds)
        backend.Step();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty())
        return UsageError("no mode given");
    for (auto arg : args)
        if (arg == "--help" || arg == "-h")
        {
            std::cout << Usage;
            return 0;
        }

    const std::string_view mode = args[0];
    if (mode != "offline" && mode != "online")
        return UsageError("unknown mode \"" + std::string(mode) + "\"");

    std::optional<std::string> sessionPath, defsPath;
    std::optional<int64_t> seconds;
    uint64_t seed = 1;
    float frameDelta = 0.02f;
    for (size_t i = 1; i < args.size(); ++i)
    {
        const std::string_view option = args[i];
        if (i + 1 >= args.size())
            return UsageError(std::string(option) + " needs a value");
        const std::string_view value = args[++i];
        if (option == "--session")
            sessionPath = std::string(value);
        else if (option == "--defs")
            defsPath = std::string(value);
        else if (option == "--seconds")
        {
            int64_t parsed = 0;
            if (!ParseNumber(value, parsed) || parsed < 0 || parsed > INT32_MAX)
                return UsageError("--seconds wants whole seconds from 0 to 2147483647, not \"" + std::string(value) + "\"");
            seconds = parsed;
        }
        else if (option == "--seed")
        {
            if (!ParseNumber(value, seed))
                return UsageError("--seed wants a whole number, not \"" + std::string(value) + "\"");
        }
        else if (option == "--frame-delta")
        {
            std::string text(value);
            char* end = nullptr;
            frameDelta = std::strtof(text.c_str(), &end);
            if (end == text.c_str() || *end != '\0' || !(frameDelta >= 0.001f && frameDelta <= 1.0f))
                return UsageError("--frame-delta wants seconds from 0.001 to 1, not \"" + text + "\"");
        }
        else
            return UsageError("unknown option \"" + std::string(option) + "\"");
    }
    if (!sessionPath)
        return UsageError("--session is required");
    if (!seconds)
        return UsageError("--seconds is required");

    Engine::Log::Quiet(true);
    try
    {
        if (defsPath)
            DefsFacade::SetInstance(DefsFacade::LoadFromFile(*defsPath));
        (void)DefsFacade::I();
    }
    catch (const std::exception& error)
    {
        return InputError(std::string("definitions: ") + error.what());
    }

    std::string text, error;
    if (!ReadAll(*sessionPath, text, error))
        return InputError(*sessionPath + ": " + error);
    auto session = SaveJson::Decode(text, &error);
    if (!session)
        return InputError(*sessionPath + ": not a session: " + error);
    for (const auto& [farm, name] : {std::pair{&session->SheepFarm, "SheepFarm"},
                                     std::pair{&session->ChickenFarm, "ChickenFarm"},
                                     std::pair{&session->CowFarm, "CowFarm"}})
        if (auto misfit = Misfit(*farm, name); !misfit.empty())
            return InputError(*sessionPath + ": the session does not fit the definitions: " + misfit);

    Engine::Random::Seed(seed);
    Game game(*session);
    if (mode == "offline")
        AutoProgressComponent::Progress(*game.user, *game.farms[0], *game.farms[1], *game.farms[2],
                                        static_cast<int>(*seconds));
    else
        RunOnline(game, *seconds, frameDelta);

    std::cout << SaveJson::Encode(game.Save()) << "\n";
    return 0;
}
