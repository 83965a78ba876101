// orvelle: the game's program. Parses the command line, opens the player's stored settings, puts the desktop
// platform under the game, registers the game's scenes, picks the backend (a window, an offscreen surface
// when there is no display, or headless with no drawing at all) and runs the chosen scene ("Boot" unless
// told otherwise).
#include "app/EmbeddedServerComponent.h"
#include "app/GameStateProvider.h"
#include "app/InProcessTransport.h"
#include "app/Options.h"
#include "app/Platform.h"
#include "app/ScriptClock.h"
#include "app/ShowcaseScene.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/render/Screen.h"
#include "engine/services/PlatformConfig.h"
#include "engine/store/StoredSettings.h"
#include "engine/system/System.h"
#include "game/Components/Territories/TerritorySpawner.h"
#include "game/Layouts/Farm/FarmScenes.h"
#include "game/Layouts/Session/SessionLayout.h"
#include "game/Layouts/Session/SessionSettings.h"
#include "game/Layouts/UI/UiLayouts.h"
#include "game/Layouts/UI/WindowTemplates.h"
#include "game/Model/GameSession.h"
#include "game/Utils/AssetPaths.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <utility>

using namespace Orvelle;

namespace
{
void RegisterGame(Engine::World& world, const App::Options& options, const Engine::PlatformConfig& config)
{
    auto settings = Layouts::Session::SessionSettings::Load(options.server);
    settings.embeddedServer = App::EmbeddedServerComponent::Starter();
    Layouts::Session::SessionLayout::Register(world, std::move(settings));
    Layouts::Farm::RegisterFarmScenes(world);
    Layouts::UI::UiLayouts::Register(
        world,
        config.GetString("/links/privacyPolicy", Layouts::UI::WindowTemplates::DefaultPrivacyPolicyUrl));
}

// The player's play id arrives with the start-up: the stored settings go to disk as soon as the start-up has
// ended, either way, rather than at the next periodic write. A window waits until the farm is on screen (or
// a moment more), so the player's first picture never waits for the disk.
class StartWatch
{
public:
    // farmShown: the loaded farm has been presented (always true where nothing is drawn).
    void AfterFrame(Engine::World& world, bool farmShown = true)
    {
        if (_done)
            return;
        Model::GameSession* session = Model::GameSession::Find(world);
        if (!session)
            return;
        const auto state = session->State();
        const bool loaded = state == Model::GameSession::StartState::Loaded;
        if (loaded && !farmShown && ++_framesSinceLoaded < MaxFramesUnshown)
            return;
        if (loaded || state == Model::GameSession::StartState::Failed)
        {
            _done = true;
            Engine::StoredSettings::I().Save();
        }
    }

private:
    static constexpr int MaxFramesUnshown = 60;
    bool _done = false;
    int _framesSinceLoaded = 0;
};

// Knows when the first frame showing the loaded farm's field has been presented; with
// ORVELLE_REPORT_FIRST_FRAME set, says so on stderr (the start-up benchmark times the program to that line).
class FirstContentFrame
{
public:
    void AfterPresent(Engine::World& world)
    {
        if (_shown)
            return;
        Model::GameSession* session = Model::GameSession::Find(world);
        if (!session || session->State() != Model::GameSession::StartState::Loaded)
            return;
        auto* field = world.FindObjectOfType<Components::Territories::TerritorySpawner>();
        if (!field || !field->Built())
            return;
        _shown = true;
        const char* report = std::getenv("ORVELLE_REPORT_FIRST_FRAME");
        if (report && *report)
        {
            std::fputs("orvelle: first content frame\n", stderr);
            std::fflush(stderr);
        }
    }
    bool Shown() const { return _shown; }

private:
    bool _shown = false;
};

// Requests the game has sent and not yet had answered, over HTTP or to the server in this process.
std::size_t Unanswered(Engine::World& world, App::Platform& platform)
{
    return platform.Http().PendingCount() + App::InProcessTransport::Pending(world);
}

// The end of a run, as a phone sees its game leave the screen: paused, so the game saves, then a short wait
// for the server to take that save before the World goes.
void Leave(Engine::World& world, App::Platform& platform)
{
    constexpr float frame = 1.0f / 60.0f;
    world.SetPaused(true);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (Unanswered(world, platform) > 0 && std::chrono::steady_clock::now() < until)
    {
        world.Frame(frame);
        platform.Http().Poll(5);
    }
    world.Frame(frame); // the routines that awaited the answers finish
}

int RunHeadless(Engine::World& world, App::Platform& platform, const App::Options& options)
{
    StartWatch start;
    Engine::HeadlessBackend backend(world);
    const uint64_t frames = options.frames >= 0 ? static_cast<uint64_t>(options.frames) : UINT64_MAX;
    for (uint64_t frame = 0; frame < frames && !Engine::System::QuitRequested(); ++frame)
    {
        backend.Step();
        // The clock is not the wall's: give the server's answers a moment to arrive, as a real frame would.
        if (platform.Http().PendingCount() > 0)
            platform.Http().Poll(2);
        platform.AfterFrame(backend.FrameDelta());
        start.AfterFrame(world);
    }
    return 0;
}

// A JSON line per script line: its number, the line, whether it did what it says, and the game time.
void LogLine(std::ofstream& log, const Engine::ScriptCommand& c, const std::string& error, double gameTime)
{
    nlohmann::json line = {
        {"line", c.line}, {"command", c.source}, {"ok", error.empty()}, {"time", gameTime}};
    if (!error.empty())
        line["error"] = error;
    log << line.dump() << "\n" << std::flush;
}

bool WriteDump(const std::string& file, Engine::World& world, const Engine::EventSystem& events,
               const Engine::IStateProvider& state)
{
    std::ofstream out(file);
    out << Engine::InputScriptPlayer::Dump(world, events, &state).dump(1) << "\n";
    return static_cast<bool>(out);
}

int RunDrawn(Engine::World& world, App::Platform& platform, const App::Options& options,
             const std::string& scene)
{
    Engine::SdlBackendSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.offscreen = options.offscreen;
    settings.sideArt = "field/side";
    Engine::SdlBackend backend(world, settings);
    if (!backend.Open())
    {
        std::cerr << "orvelle: " << backend.Error() << "\n";
        return 1;
    }
    App::GameStateProvider state(world);
    // A pause waits for the server to take its save, as the end of a run does.
    App::ScriptClock clock(world,
                           [&]
                           {
                               const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                               while (Unanswered(world, platform) > 0 &&
                                      std::chrono::steady_clock::now() < until)
                               {
                                   world.Frame(1.0f / 60.0f);
                                   platform.Http().Poll(5);
                               }
                           });

    std::optional<Engine::InputScriptPlayer> player;
    std::ofstream scriptLog;
    std::string pendingShot;
    bool scriptQuit = false;
    int failures = 0;
    if (!options.script.empty())
    {
        std::vector<Engine::ScriptCommand> commands;
        std::string error;
        if (!Engine::InputScript::Load(options.script, commands, error))
        {
            std::cerr << "orvelle: " << options.script << ": " << error << "\n";
            return 2;
        }
        if (!options.scriptLog.empty())
        {
            scriptLog.open(options.scriptLog);
            if (!scriptLog)
            {
                std::cerr << "orvelle: cannot write " << options.scriptLog << "\n";
                return 2;
            }
        }
        // Only a script that leaves the game moves the clocks; it runs on its own clock from the start.
        for (const auto& c : commands)
            if (c.kind == Engine::ScriptCommand::Kind::Away && !clock.On())
                clock.SwitchOn(Engine::System::UnixTime());
        player.emplace(std::move(commands), backend.Events(), &world, &state);
        player->onScreenshot = [&](const std::string& file) { pendingShot = file; };
        player->onQuit = [&] { scriptQuit = true; };
        player->onAway = [&](double seconds, std::string& why)
        { return clock.Away(static_cast<int64_t>(seconds), why); };
        if (scriptLog.is_open())
            player->onLine = [&](const Engine::ScriptCommand& c, const std::string& failure)
            { LogLine(scriptLog, c, failure, world.GameTime()); };
    }
    world.LoadSceneNow(scene);
    StartWatch start;
    FirstContentFrame firstFrame;
    // --screenshot and --dump: the frame that ends `after` seconds in (at least one frame is drawn).
    const bool lookAfter = !options.screenshot.empty() || !options.dump.empty();
    long shotFrame = lookAfter ? std::max(1L, std::lround(options.after * 60.0)) : -1;
    double elapsed = 0;
    long frame = 0;
    while (true)
    {
        if (!backend.PollEvents())
            break;
        // A `speed` line makes every frame longer in game time; the fixed steps keep physics stable.
        float dt = backend.NextDelta() * (player ? player->Speed() : 1.0f);
        if (player)
            player->Update(dt, Engine::Screen::Size());
        world.Frame(dt);
        // Offscreen frames run on a fixed clock, not the wall's: wait for the server's answers (up to a few
        // seconds) so that a script's timeline does not depend on how busy the machine is.
        if (backend.Offscreen())
        {
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (platform.Http().PendingCount() > 0 && std::chrono::steady_clock::now() < until)
                platform.Http().Poll(5);
        }
        platform.AfterFrame(dt);
        clock.AfterFrame();
        elapsed += dt;
        ++frame;
        if (!pendingShot.empty())
        {
            if (!backend.SaveScreenshot(pendingShot))
                ++failures;
            pendingShot.clear();
        }
        // A failed line ends the run once the pictures asked for before it are taken.
        if (player && player->Failed())
        {
            std::cerr << "orvelle: " << options.script << ": " << player->Error() << "\n";
            return 3;
        }
        bool shotDue = shotFrame > 0 &&
                       (backend.Offscreen() ? frame >= shotFrame : elapsed >= options.after && frame >= 1);
        if (shotDue)
        {
            bool ok = options.screenshot.empty() || backend.SaveScreenshot(options.screenshot);
            if (!options.dump.empty() && !WriteDump(options.dump, world, backend.Events(), state))
            {
                std::cerr << "orvelle: cannot write " << options.dump << "\n";
                ok = false;
            }
            return ok && failures == 0 ? 0 : 1;
        }
        backend.Present();
        firstFrame.AfterPresent(world);
        start.AfterFrame(world, firstFrame.Shown());
        if (scriptQuit || Engine::System::QuitRequested())
            break;
        // A finished script without quit and without a screenshot to wait for ends the run offscreen.
        if (player && player->Finished() && backend.Offscreen() && shotFrame < 0)
            break;
    }
    return failures == 0 ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    App::Options options = App::Options::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty())
    {
        std::cerr << "orvelle: " << options.error << "\n" << App::Options::Usage();
        return 2;
    }
    if (options.help)
    {
        std::cout << App::Options::Usage();
        return 0;
    }
    if (options.version)
    {
        std::cout << "orvelle " << Engine::System::AppVersion() << "\n";
        return 0;
    }
    // A window nobody can see would run for ever: without a display only runs that end by themselves go on,
    // drawing offscreen.
    if (!options.offscreen && !options.EndsByItself() && !Engine::SdlBackend::HasDisplay())
    {
        std::cerr << "orvelle: " << App::Options::NoDisplayText();
        return 1;
    }
    if (!options.dataDir.empty())
        Engine::System::SetDataFolder(options.dataDir);
    const std::filesystem::path dataFolder = Engine::System::DataFolder();
    Engine::StoredSettings::I().Open(dataFolder / "settings.json");

    int result = 0;
    {
        // Made after the World, the platform is gone before it: the physics and services never outlive it.
        Engine::World world;
        const Engine::PlatformConfig config =
            Engine::PlatformConfig::Load(Utils::AssetPaths::DataDir() / "config");
        App::Platform platform(world, config, dataFolder);
        App::ShowcaseScene::Register(world);
        RegisterGame(world, options, config);
        const std::string scene = Layouts::Session::SessionLayout::StartScene(options.scene);
        if (!world.HasScene(scene))
        {
            std::cerr << "orvelle: no scene named \"" << scene << "\"\n";
            return 2;
        }
        if (options.headless)
        {
            // Nobody can press anything headless: advertisements and purchase questions answer at once
            // (not filled / cancelled) instead of waiting for ever.
            platform.UseDrawnScreens(false);
            world.LoadSceneNow(scene);
            result = RunHeadless(world, platform, options);
        }
        else
        {
            // The backend's systems must be in place before the scene's objects start.
            Engine::Screen::SetSize(options.width, options.height);
            result = RunDrawn(world, platform, options, scene);
        }
        Leave(world, platform);
    }
    Engine::StoredSettings::I().Save();
    return result;
}
