// orvelle: the game's program. Parses the command line, picks the backend (a window, an offscreen surface
// when there is no display, or headless with no drawing at all) and runs the chosen scene.
#include "app/Options.h"
#include "app/ShowcaseScene.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/system/System.h"

#include <iostream>

using namespace Orvelle;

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
    world.LoadSceneNow(scene);
    Engine::HeadlessBackend backend(world);
    if (options.frames >= 0)
        backend.StepFrames(static_cast<int>(options.frames));
    else
        backend.RunUntilQuit(UINT64_MAX);
    return 0;
}
