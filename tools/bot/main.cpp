// orvelle-bot: plays a brand-new game headless through the real session, the game's own in-process server and
// the real interface. Each turn it looks at the screen and the state summary as a script would (the dump),
// lets its player pick what to press, and plays that as script lines through the same player scripts use.
// Writes a table of the chapters it played; its last lines say where it got and why it stopped. Exit 0 when
// it reached its goal, 4 when it got stuck (the screen and state are dumped), 3 when the game crashed or
// stopped answering, 2 on a bad command line.
#include "app/EmbeddedServerComponent.h"
#include "app/GameStateProvider.h"
#include "app/InProcessTransport.h"
#include "app/Platform.h"
#include "app/ScriptClock.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/render/Screen.h"
#include "engine/services/PlatformConfig.h"
#include "engine/store/StoredSettings.h"
#include "engine/system/System.h"
#include "game/Layouts/Farm/FarmScenes.h"
#include "game/Layouts/Session/SessionLayout.h"
#include "game/Layouts/Session/SessionSettings.h"
#include "game/Layouts/UI/UiLayouts.h"
#include "game/Layouts/UI/WindowTemplates.h"
#include "game/Utils/AssetPaths.h"
#include "tools/bot/BotOptions.h"
#include "tools/bot/ChapterTable.h"
#include "tools/bot/PlayerBrain.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>

using namespace Orvelle;
using namespace Orvelle::Tools::Bot;

namespace
{
// The game's first day: a fixed start keeps the daily award and the server's days the same in every run.
constexpr int64_t StartUnixTime = 1798761600;
constexpr float Frame = 1.0f / 60.0f;
// Game seconds one action may take before the bot calls the game unresponsive.
constexpr double ActionLimitSeconds = 120.0;

std::string FreshFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orvelle-bot-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return {};
    return pattern;
}

// What counts as getting on: the chapter, the tutorial, animals, land, what the farm holds, the diamonds
// and, on screen, the board's task with its progress.
// Steps of a fifth: an amount piling up is getting on, small change is not.
int FifthSteps(long long amount)
{
    int steps = 0;
    for (double m = static_cast<double>(amount); m > 1; m /= 1.2)
        ++steps;
    return steps;
}

std::string Progress(const nlohmann::json& state, const std::string& board = "", long long earned = 0)
{
    const std::string farm = state.value("activeFarm", "");
    if (!state.contains(farm))
        return farm;
    const auto& f = state[farm];
    // Savings toward a purchase, and what the farms have earned in all: money spent as it comes in is
    // getting on too.
    nlohmann::json p = {farm,
                        FifthSteps(f.value("money", 0LL)),
                        FifthSteps(earned),
                        board,
                        state.contains("user") ? state["user"].value("diamonds", 0LL) : 0LL,
                        f.value("part", 0),
                        f.value("tutorial", 0),
                        f.value("animals", nlohmann::json{}),
                        f.value("territories", nlohmann::json{}),
                        f.value("fair", 0)};
    return p.dump();
}

// What a press may have changed: the farm's progress, its repository, the windows and the diamonds (money
// and the collector's timer move by themselves).
std::string Look(const nlohmann::json& state)
{
    const std::string farm = state.value("activeFarm", "");
    nlohmann::json look = {Progress(state), state.value("windows", nlohmann::json{}),
                           state.value("user", nlohmann::json{})};
    if (state.contains(farm))
        look.push_back(state[farm].value("repository", nlohmann::json{}));
    return look.dump();
}

int Run(const BotOptions& options)
{
    const std::string dataDir = options.dataDir.empty() ? FreshFolder() : options.dataDir;
    if (dataDir.empty())
    {
        std::cerr << "orvelle-bot: cannot make a data folder\n";
        return 2;
    }
    std::filesystem::create_directories(dataDir);
    Engine::System::SetDataFolder(dataDir);
    Engine::StoredSettings::I().Open(std::filesystem::path(dataDir) / "settings.json");
    std::ofstream log;
    if (!options.log.empty())
        log.open(options.log);

    int result = 0;
    std::string where, why;
    ChapterTable table;
    const auto wallStart = std::chrono::steady_clock::now();
    double gameSeconds = 0;
    {
        Engine::World world;
        const Engine::PlatformConfig config =
            Engine::PlatformConfig::Load(Utils::AssetPaths::DataDir() / "config");
        App::Platform platform(world, config, dataDir);
        Layouts::Session::SessionSettings session = Layouts::Session::SessionSettings::Load("");
        session.embeddedServer = App::EmbeddedServerComponent::Starter();
        Layouts::Session::SessionLayout::Register(world, std::move(session));
        Layouts::Farm::RegisterFarmScenes(world);
        Layouts::UI::UiLayouts::Register(world, Layouts::UI::WindowTemplates::DefaultPrivacyPolicyUrl);
        // A small offscreen surface: the bot reads the screen from the objects, not the pixels.
        Engine::SdlBackendSettings settings;
        settings.width = 180;
        settings.height = 320;
        settings.offscreen = true;
        settings.audio = false;
        Engine::SdlBackend backend(world, settings);
        if (!backend.Open())
        {
            std::cerr << "orvelle-bot: " << backend.Error() << "\n";
            return 3;
        }
        // Nobody looks at the pixels: frames are walked and batched, not drawn.
        backend.Render().SetPixelsWanted(false);
        App::GameStateProvider state(world);
        auto waitForServer = [&]
        {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (platform.Http().PendingCount() + App::InProcessTransport::Pending(world) > 0 &&
                   std::chrono::steady_clock::now() < until)
            {
                world.Frame(Frame);
                platform.Http().Poll(5);
            }
        };
        App::ScriptClock clock(world, waitForServer);
        clock.SwitchOn(StartUnixTime);
        world.LoadSceneNow(Layouts::Session::SessionLayout::StartScene(""));

        PlayerBrain brain(options.profile, options.seed);
        double awayTotal = 0;
        double lastProgressAt = 0;
        std::string lastProgress;
        std::string lastStep = "start";
        long long lastMoney = 0;
        long long earnedTotal = 0;
        std::string lastFarm;
        std::set<std::string> windowsSeen;
        const float dt = Frame * options.speed;

        auto frame = [&](Engine::InputScriptPlayer* player, float step)
        {
            if (!backend.PollEvents())
                return false;
            if (player)
                player->Update(step, Engine::Screen::Size());
            world.Frame(step);
            waitForServer();
            platform.AfterFrame(step);
            clock.AfterFrame();
            return !Engine::System::QuitRequested();
        };

        while (true)
        {
            nlohmann::json dump = Engine::InputScriptPlayer::Dump(world, backend.Events(), &state);
            const nlohmann::json& s = dump["state"];
            gameSeconds = world.GameTime() + awayTotal;
            const bool loaded = s.value("loaded", false);
            if (loaded)
            {
                const std::string farm = s.value("activeFarm", "sheep");
                const int part = s[farm].value("part", 0);
                ChapterRow& row = table.Current(farm, part, gameSeconds);
                row.diamonds = s["user"].value("diamonds", 0LL);
                const long long money = s[farm].value("money", 0LL);
                if (farm == lastFarm)
                {
                    if (money > lastMoney)
                    {
                        row.earned += money - lastMoney;
                        earnedTotal += money - lastMoney;
                    }
                    else
                        row.spent += lastMoney - money;
                }
                lastFarm = farm;
                lastMoney = money;
                where = farm + " chapter " + std::to_string(part) + ", tutorial step " +
                        std::to_string(s[farm].value("tutorial", 0));
                if (brain.FarmFinished(farm))
                    table.FinishFarm(farm);
                if (brain.AllFarmsFinished())
                {
                    why = "finished: every chapter of the sheep, chicken and cow farms is done";
                    break;
                }
                if (s.contains(options.untilFarm) &&
                    s[options.untilFarm].value("part", 0) >= options.untilPart)
                {
                    why = "finished: reached " + options.untilFarm + " chapter " +
                          std::to_string(options.untilPart);
                    break;
                }
                std::string board;
                for (const auto& o : dump["objects"])
                {
                    const std::string path = o.value("path", "");
                    if (path == "HUD/TaskBoardWidget/MainInfo/Title" ||
                        path == "HUD/TaskBoardWidget/MainInfo/Progress")
                        board += o.value("text", "") + "|";
                }
                const std::string progress = Progress(s, board, earnedTotal);
                if (progress != lastProgress)
                {
                    lastProgress = progress;
                    lastProgressAt = gameSeconds;
                }
            }
            if (gameSeconds - lastProgressAt > options.stuckSeconds)
            {
                std::ofstream(options.stuckDump) << dump.dump(1) << "\n";
                why = "stuck: nothing got on for " +
                      std::to_string(static_cast<int>(gameSeconds - lastProgressAt)) +
                      " s of game time, last step \"" + lastStep + "\"; screen and state in " +
                      options.stuckDump;
                result = 4;
                break;
            }
            if (gameSeconds > options.maxGameSeconds)
            {
                why = "stopped: the game time limit was reached";
                result = 4;
                break;
            }
            if (options.maxWallSeconds > 0 &&
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count() >
                    options.maxWallSeconds)
            {
                why = "stopped: the real time limit was reached";
                result = 4;
                break;
            }

            // A window seen for the first time: what it offers goes into the log.
            const std::string top = s.contains("windows") ? s["windows"].value("top", "") : "";
            if (log.is_open() && !top.empty() && windowsSeen.insert(top).second)
                for (const auto& o : dump["objects"])
                    if (o.value("path", "").rfind("ModalUICanvas/" + top + "/", 0) == 0 &&
                        o.value("visible", false) && o.value("interactable", false))
                        log << "#\t" << o.value("path", "") << "\t" << o.value("text", "") << "\n";
            BotAction action = brain.Decide(dump);
            lastStep = action.step;
            std::vector<Engine::ScriptCommand> commands;
            std::string error;
            if (!Engine::InputScript::Parse(action.script, commands, error))
            {
                why = "crashed: the bot wrote a bad line (" + error + ") for \"" + action.step + "\"";
                result = 3;
                break;
            }
            const std::string before = Look(s);
            Engine::InputScriptPlayer player(std::move(commands), backend.Events(), &world, &state);
            player.onAway = [&](double seconds, std::string& reason)
            { return clock.Away(static_cast<int64_t>(seconds), reason); };
            const double started = world.GameTime();
            bool alive = true;
            while (!player.Finished() && alive)
            {
                alive = frame(&player, action.smooth ? Frame : dt);
                if (world.GameTime() - started > ActionLimitSeconds)
                    break;
            }
            if (!alive)
            {
                why = "stopped: the game quit (closed, or asked to quit from outside) during \"" +
                      action.step + "\"";
                result = 3;
                break;
            }
            const nlohmann::json after = state.State();
            const bool changed = Look(after) != before;
            brain.Outcome(action, !player.Failed(), changed);
            if (loaded)
            {
                const std::string farm = s.value("activeFarm", "sheep");
                ChapterRow& row = table.Current(farm, s[farm].value("part", 0), world.GameTime() + awayTotal);
                row.taps += action.taps;
                row.ads += action.ad ? 1 : 0;
                row.awaySeconds += action.away;
            }
            awayTotal += action.away;
            if (log.is_open())
                log << static_cast<long>(world.GameTime() + awayTotal) << "\t" << action.step << "\t"
                    << (player.Failed() ? player.Error() : (changed ? "ok" : "no change")) << "\n"
                    << std::flush;
        }
        // Game time per chapter: from each chapter's first turn to the next one's.
        world.SetPaused(true);
        waitForServer();
    }
    Engine::StoredSettings::I().Save();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    std::ofstream(options.csv) << table.Csv();
    std::ofstream(options.json) << nlohmann::json{{"profile", BotOptions::ProfileName(options.profile)},
                                                  {"seed", options.seed},
                                                  {"gameSeconds", gameSeconds},
                                                  {"wallSeconds", wall},
                                                  {"where", where},
                                                  {"why", why},
                                                  {"chapters", table.Json()}}
                                       .dump(1)
                                << "\n";
    std::cout << table.Csv();
    std::cout << "orvelle-bot: data folder " << dataDir << "\n";
    std::cout << "orvelle-bot: " << static_cast<long>(gameSeconds) << " s of game time in " << wall << " s ("
              << (wall > 0 ? gameSeconds / wall : 0) << "x real time)\n";
    std::cout << "orvelle-bot: got to " << where << "\n";
    std::cout << "orvelle-bot: " << why << "\n";
    return result;
}
} // namespace

int main(int argc, char** argv)
{
    BotOptions options = BotOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty())
    {
        std::cerr << "orvelle-bot: " << options.error << "\n" << BotOptions::Usage();
        return 2;
    }
    if (options.help)
    {
        std::cout << BotOptions::Usage();
        return 0;
    }
    return Run(options);
}
