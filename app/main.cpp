// orvelle: the game's program. Parses the command line, picks the backend (a window, an offscreen surface
// when there is no display, or headless with no drawing at all) and runs the chosen scene.
#include "app/Options.h"
#include "app/ShowcaseScene.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/render/Screen.h"
#include "engine/system/System.h"

#include <cmath>
#include <iostream>
#include <optional>

using namespace Orvelle;

namespace
{
int RunHeadless(Engine::World& world, const App::Options& options)
{
    Engine::HeadlessBackend backend(world);
    if (options.frames >= 0)
        backend.StepFrames(static_cast<int>(options.frames));
    else
        backend.RunUntilQuit(UINT64_MAX);
    return 0;
}

int RunDrawn(Engine::World& world, const App::Options& options, const std::string& scene)
{
    Engine::SdlBackendSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.offscreen = options.offscreen;
    Engine::SdlBackend backend(world, settings);
    if (!backend.Open())
    {
        std::cerr << "orvelle: " << backend.Error() << "\n";
        return 1;
    }
    world.LoadSceneNow(scene);

    std::optional<Engine::InputScriptPlayer> player;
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
        player.emplace(std::move(commands), backend.Events());
        player->onScreenshot = [&](const std::string& file) { pendingShot = file; };
        player->onQuit = [&] { scriptQuit = true; };
    }
    // --screenshot: the frame that ends `after` seconds in (at least one frame is drawn).
    long shotFrame = options.screenshot.empty() ? -1 : std::max(1L, std::lround(options.after * 60.0));
    double elapsed = 0;
    long frame = 0;
    while (true)
    {
        if (!backend.PollEvents())
            break;
        float dt = backend.NextDelta();
        if (player)
            player->Update(dt, Engine::Screen::Size());
        world.Frame(dt);
        elapsed += dt;
        ++frame;
        if (!pendingShot.empty())
        {
            if (!backend.SaveScreenshot(pendingShot))
                ++failures;
            pendingShot.clear();
        }
        bool shotDue = shotFrame > 0 && (backend.Offscreen() ? frame >= shotFrame : elapsed >= options.after && frame >= 1);
        if (shotDue)
        {
            bool ok = backend.SaveScreenshot(options.screenshot);
            return ok && failures == 0 ? 0 : 1;
        }
        backend.Present();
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
    if (!options.dataDir.empty())
        Engine::System::SetDataFolder(options.dataDir);

    Engine::World world;
    App::ShowcaseScene::Register(world);
    std::string scene = options.scene.empty() ? "Showcase" : options.scene;
    if (!world.HasScene(scene))
    {
        std::cerr << "orvelle: no scene named \"" << scene << "\"\n";
        return 2;
    }
    if (options.headless)
    {
        world.LoadSceneNow(scene);
        return RunHeadless(world, options);
    }
    // The backend's systems must be in place before the scene's objects start.
    Engine::Screen::SetSize(options.width, options.height);
    return RunDrawn(world, options, scene);
}
