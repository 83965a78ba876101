// orvelle-sim: the game without a window, for designers, support and tests. Reads a session JSON (the form
// the game server stores), advances it offline (one offline-progress computation) or online (the game's own
// session object without its screens, started without a server, with its one-second tick on a headless world
// and no farm scene, so nothing eats), and prints the session JSON. It loads no SDL, fonts or network.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/system/AtomicFile.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/System.h"
#include "game/Components/Session/Economy/AutoProgressComponent.h"
#include "game/Components/Session/Economy/IntervalComponent.h"
#include "game/Components/Session/Save/SaveJson.h"
#include "game/Components/Session/Save/SaveMapping.h"
#include "game/Components/Session/Save/SaveSession.h"
#include "game/Components/Session/SessionStartComponent.h"
#include "game/Layouts/Session/SessionRulesLayout.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"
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

// Advances a saved session by a number of seconds and prints the result. main parses the options,
// installs the definitions, decodes the session, checks each farm with Misfit, seeds the random
// source and only then calls RunOffline or RunOnline. Both take the session as a record and return
// a new one, so the input is never changed by a run. Definitions, random source and clock override
// are shared through static calls, which makes that order matter: Misfit and the runs rely on the
// definitions already being in place.
constexpr const char* Usage =
    "usage: orvelle-sim MODE --session S.json --seconds N [--defs D.json] [--seed K] [--frame-delta F]\n"
    "                        [--new-day-in S]\n"
    "  offline    advance the session by N seconds away in one offline-progress computation, as the game\n"
    "             does at start-up with the server's offline seconds\n"
    "  online     run N seconds of play on a headless world with the game's own session object, started\n"
    "             without a server: the one-second tick with all its handlers (territory cooldowns, "
    "regrowth,\n"
    "             balance, produce growth, collector time, the diamond-animal and free-offer timers, the "
    "new-day\n"
    "             countdown, the hidden chicken farm's eggs, autosaves, which go nowhere) and the "
    "collectors'\n"
    "             routines; no farm scene is shown, so no animal eats or drinks and nothing is tapped\n"
    "  --session  the session JSON file (- reads stdin)\n"
    "  --seconds  whole seconds to advance, 0 or more\n"
    "  --defs     a definitions file to use instead of the shipped ones, to try numbers\n"
    "  --seed     seed of the random source (chicken gauges, produce ids); default 1\n"
    "  --frame-delta  online only: seconds per frame, default 0.02 (collector pauses end on a frame)\n"
    "  --new-day-in   online only: seconds until the next new day, default 86400; a new day clears the\n"
    "             boosts and the free-diamond offer and moves the daily award on\n"
    "  --help     this text\n"
    "The session after the run is printed to stdout as JSON.\n"
    "Exit status: 0 on success, 1 when an input is missing, damaged or does not fit the definitions,\n"
    "2 on a usage error.\n";

// For a wrong command line: status 2, with the usage text. InputError is its counterpart for bad
// data.
int UsageError(const std::string& message)
{
    std::cerr << "orvelle-sim: " << message << "\n" << Usage;
    return 2;
}

// Leaves out the usage text, since the command line was right and the fault lies in a file's
// content.
int InputError(const std::string& message)
{
    std::cerr << "orvelle-sim: " << message << "\n";
    return 1;
}

// Accepts the text only if all of it is one number in range. "10s" parses as 10 but stops at the
// "s", so ptr differs from end and it is refused; empty text, a leading space or "+", and overflow
// fail too. For the unsigned seed a minus sign is also refused. The value may have been written
// even when the result is false.
template <class T> bool ParseNumber(std::string_view text, T& value)
{
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Unlike a reader that prints, this one hands the reason back, and error is non-empty whenever it
// returns false.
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
    // Part counts from 1, so the number of chapters is itself valid: with 5 chapters, 5 passes and
    // 6 does not. Negative values are caught first, before the cast to an unsigned type.
    if (farm.Part < 0 || static_cast<size_t>(farm.Part) > chapters)
        return where + ".Part " + std::to_string(farm.Part) + " is not a chapter of the definitions (1 to " +
               std::to_string(chapters) + ")";
    if (farm.Part == 0)
        return ""; // not opened yet: nothing of it is simulated
    // The collector's level is looked up in the same rows as chapters, so it needs a row of its
    // own whatever Part is.
    if (!defs.PartRow(farm.Type, farm.CollectorLevel))
        return where + ".CollectorLevel " + std::to_string(farm.CollectorLevel) + " has no chapter row";
    for (size_t i = 0; i < farm.Animals.size(); ++i)
        if (!defs.Animal(farm.Type, farm.Animals[i].Type))
            return where + ".Animals[" + std::to_string(i) + "].Type " +
                   std::to_string(farm.Animals[i].Type) + " has no breed settings";
    for (size_t i = 0; i < farm.Territories.size(); ++i)
    {
        const auto& territory = farm.Territories[i];
        const auto type = territory.Type;
        // Grass and Repository need a row at any level, 0 included. Water needs one only above
        // level 0, and the level of other territory types is not checked.
        const bool needsRow = type == TerritoriesType::Grass || type == TerritoriesType::Repository ||
                              (type == TerritoriesType::Water && territory.Level > 0);
        if (needsRow && !defs.PartRow(farm.Type, territory.Level))
            return where + ".Territories[" + std::to_string(i) + "].Level " +
                   std::to_string(territory.Level) + " has no chapter row";
    }
    return "";
}

// The models of a session for the offline computation.
struct Game
{
    // The active farm and the save time take no part in the computation; they are kept only so
    // that Save can put them back.
    FarmType activeFarm = FarmType::Sheep;
    int saveTime = 0;
    std::unique_ptr<Model::Models::UserModel> user;
    std::unique_ptr<FarmModel> farms[3];

    explicit Game(const SaveSession& session)
        : activeFarm(session.ActiveFarm), saveTime(session.SaveTime), user(ToModel(session.User))
    {
        // The slots are fixed as sheep, chicken, cow. Save and the call in RunOffline index them
        // in the same order, so a change here must be made in all three places.
        farms[0] = ToModel(session.SheepFarm);
        farms[1] = ToModel(session.ChickenFarm);
        farms[2] = ToModel(session.CowFarm);
    }

    // Builds fresh records from the models, so it must be called after the computation to show its
    // effect.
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

SaveSession RunOffline(const SaveSession& data, int64_t seconds)
{
    Game game(data);
    // Works on the models in place, which is why the result is read back through Save. The
    // narrowing to int loses nothing, because main refuses seconds above INT32_MAX.
    AutoProgressComponent::Progress(*game.user, *game.farms[0], *game.farms[1], *game.farms[2],
                                    static_cast<int>(seconds));
    return game.Save();
}

// N seconds of the game's own session object on a headless world: the game's clock follows the world's, so
// the tick's catch-up after a suspension never fires on a slow machine and the run is the same every time.
SaveSession RunOnline(const SaveSession& data, int64_t seconds, float frameDelta, int newDayIn)
{
    // The world is declared first because the backend and the clock override both refer to it and
    // it must outlive them.
    Engine::World world;
    Engine::HeadlessBackend backend(world, frameDelta);
    // Read before the override is installed, so this is the base to which world time is added.
    // After 90.5 seconds of world time the overridden clock shows startTime + 90, as the cast
    // drops the fraction.
    const int64_t startTime = Engine::System::UnixTime();
    Engine::System::SetUnixTimeOverride([&world, startTime]
                                        { return startTime + static_cast<int64_t>(world.GameTime()); });

    Layouts::Session::SessionSettings settings;
    settings.offline = true;
    Model::GameSession* session = Layouts::Session::SessionRulesLayout::Build(world, settings);
    auto* startup = SessionStartComponent::Of(*session);
    SessionStartComponent::OfflineStart start;
    // Sets the countdown from the --new-day-in option, so a run longer than this value passes a
    // new day.
    start.timeToNewDay = newDayIn;
    startup->StartOffline(data, start);
    // Counted after every handler of a second has run.
    int64_t ticks = 0;
    startup->Interval()->AddCallback([&ticks] { ++ticks; });
    // The run is measured in ticks of the session's interval, not in frames, so the frame delta
    // changes how many steps are needed but not how many ticks are counted. With --seconds 0 no
    // step is made, though the session has still been started.
    while (ticks < seconds)
        backend.Step();

    SaveSession out = ToRecord(*session);
    // Puts the input's save time back, so the output carries the same one in both modes.
    out.SaveTime = data.SaveTime;
    // The override holds a reference to the local world, so it has to be removed before this
    // function returns.
    Engine::System::SetUnixTimeOverride(nullptr);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    // The views point into argv, which lasts for the whole program, so nothing needs copying here.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty())
        return UsageError("no mode given");
    // Help is looked for in every position and before any other check, so it wins even next to an
    // unknown mode or a bad option.
    for (auto arg : args)
        if (arg == "--help" || arg == "-h")
        {
            std::cout << Usage;
            return 0;
        }

    const std::string_view mode = args[0];
    if (mode != "offline" && mode != "online")
        return UsageError("unknown mode \"" + std::string(mode) + "\"");

    // Optionals tell "not given" from a given value, which matters for --seconds, where 0 is
    // allowed.
    std::optional<std::string> sessionPath, defsPath;
    std::optional<int64_t> seconds;
    uint64_t seed = 1;
    float frameDelta = 0.02f;
    int newDayIn = Model::GameSession::DaySeconds;
    // Every option takes exactly one value, so arguments are used up in pairs after the mode. If
    // an option is repeated, the last value counts.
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
            // The upper limit is what lets RunOffline pass the number on as an int.
            if (!ParseNumber(value, parsed) || parsed < 0 || parsed > INT32_MAX)
                return UsageError("--seconds wants whole seconds from 0 to 2147483647, not \"" +
                                  std::string(value) + "\"");
            seconds = parsed;
        }
        else if (option == "--seed")
        {
            if (!ParseNumber(value, seed))
                return UsageError("--seed wants a whole number, not \"" + std::string(value) + "\"");
        }
        else if (option == "--new-day-in")
        {
            if (!ParseNumber(value, newDayIn) || newDayIn < 0 || newDayIn > Model::GameSession::DaySeconds)
                return UsageError("--new-day-in wants whole seconds from 0 to 86400, not \"" +
                                  std::string(value) + "\"");
        }
        else if (option == "--frame-delta")
        {
            // strtof needs a terminated string, which a string_view does not promise, hence the
            // copy.
            std::string text(value);
            char* end = nullptr;
            frameDelta = std::strtof(text.c_str(), &end);
            // An end still at the start means that no number was found, and a character left at
            // end means trailing text, as in "0.02s". The range test is written as a negation so
            // that "nan", for which both comparisons are false, is refused as well.
            if (end == text.c_str() || *end != '\0' || !(frameDelta >= 0.001f && frameDelta <= 1.0f))
                return UsageError("--frame-delta wants seconds from 0.001 to 1, not \"" + text + "\"");
        }
        else
            return UsageError("unknown option \"" + std::string(option) + "\"");
    }
    // Required options can be checked only after the loop, as options may come in any order.
    if (!sessionPath)
        return UsageError("--session is required");
    if (!seconds)
        return UsageError("--seconds is required");

    Engine::Log::Quiet(true);
    try
    {
        // A custom set must be installed before the first use of I(). Calling I() here, with its
        // result dropped, makes a failure to obtain the definitions surface inside this try and
        // end as status 1, not later in Misfit.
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
    // Each farm record is the farm of its slot, whatever its Type says.
    session->SheepFarm.Type = FarmType::Sheep;
    session->ChickenFarm.Type = FarmType::Chicken;
    session->CowFarm.Type = FarmType::Cow;
    // Misfit looks rows up by the farm's Type, so the types must be set before this loop. It stops
    // at the first farm that does not fit and runs nothing, so an unfit session produces no JSON.
    for (const auto& [farm, name] :
         {std::pair{&session->SheepFarm, "SheepFarm"}, std::pair{&session->ChickenFarm, "ChickenFarm"},
          std::pair{&session->CowFarm, "CowFarm"}})
        if (auto misfit = Misfit(*farm, name); !misfit.empty())
            return InputError(*sessionPath + ": the session does not fit the definitions: " + misfit);

    // Seeded right before the run, after all loading and checking, so that the models and handlers
    // of both modes start from the chosen seed.
    Engine::Random::Seed(seed);
    const SaveSession result = mode == "offline" ? RunOffline(*session, *seconds)
                                                 : RunOnline(*session, *seconds, frameDelta, newDayIn);
    std::cout << SaveJson::Encode(result) << "\n";
    return 0;
}
