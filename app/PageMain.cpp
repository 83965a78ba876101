// orvelle in a web page: the game in the page's canvas, one frame for each of the browser's frames (the
// browser owns the loop; nothing here waits), with its own server in the page unless the page names one.
// The page has mounted the player's files (IndexedDB) at /save before this starts, and it writes them back
// after every change and when the page is hidden; the game's data and fonts are preloaded under /data and
// /fonts. The page's scripts reach the game through the
// functions exported below: play a script (the same lines as --script), read its progress, dump the scene.
#include "app/EmbeddedServerComponent.h"
#include "app/GameStateProvider.h"
#include "app/InProcessTransport.h"
#include "app/Options.h"
#include "app/Platform.h"
#include "app/ShowcaseScene.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/render/Screen.h"
#include "engine/services/PlatformConfig.h"
#include "engine/store/StoredSettings.h"
#include "engine/system/Log.h"
#include "engine/system/System.h"
#include "game/Layouts/Farm/FarmScenes.h"
#include "game/Layouts/Session/SessionLayout.h"
#include "game/Layouts/Session/SessionSettings.h"
#include "game/Layouts/UI/UiLayouts.h"
#include "game/Layouts/UI/WindowTemplates.h"
#include "game/Model/GameSession.h"
#include "game/Utils/AssetPaths.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>
#include <optional>

using namespace Orvelle;

namespace
{

struct Page
{
    Engine::World world;
    Engine::PlatformConfig config;
    std::unique_ptr<App::Platform> platform;
    std::unique_ptr<Engine::SdlBackend> backend;
    std::unique_ptr<App::GameStateProvider> state;
    std::optional<Engine::InputScriptPlayer> player;
    bool startSaved = false;
    bool firstFrame = false;
    bool hidden = false;
};

Page* page = nullptr;

// clang-format off
EM_JS(void, TellPage, (const char* what), {
    if (Module.onGameEvent)
        Module.onGameEvent(UTF8ToString(what));
});
// clang-format on

// The player's play id arrives with the start-up: the stored settings go to the page's storage as soon as
// the start-up has ended, either way.
void AfterStart(Page& p)
{
    if (p.startSaved)
        return;
    Model::GameSession* session = Model::GameSession::Find(p.world);
    if (!session)
        return;
    const auto state = session->State();
    if (state == Model::GameSession::StartState::Loaded || state == Model::GameSession::StartState::Failed)
    {
        p.startSaved = true;
        Engine::StoredSettings::I().Save();
        TellPage(state == Model::GameSession::StartState::Loaded ? "loaded" : "failed");
    }
}

void Frame()
{
    Page& p = *page;
    if (p.hidden)
        return;
    if (!p.backend->PollEvents())
        return;
    const float dt = p.backend->NextDelta() * (p.player ? p.player->Speed() : 1.0f);
    if (p.player && !p.player->Finished())
        p.player->Update(dt, Engine::Screen::Size());
    p.world.Frame(dt);
    p.platform->AfterFrame(dt);
    AfterStart(p);
    p.backend->Present();
    if (!p.firstFrame)
    {
        p.firstFrame = true;
        TellPage("first-frame");
    }
}

} // namespace

extern "C"
{

    // Plays script lines into the running game (a script already playing is replaced); "" or why not.
    EMSCRIPTEN_KEEPALIVE const char* orvelle_script(const char* text)
    {
        static std::string answer;
        answer.clear();
        if (!page)
            return (answer = "the game has not started").c_str();
        std::vector<Engine::ScriptCommand> commands;
        if (!Engine::InputScript::Parse(text ? text : "", commands, answer))
            return answer.c_str();
        Page& p = *page;
        p.player.reset();
        p.player.emplace(std::move(commands), p.backend->Events(), &p.world, p.state.get());
        p.player->onAway = [](double, std::string& why)
        {
            why = "away cannot move the page's clock";
            return false;
        };
        p.player->onScreenshot = [](const std::string&) {};
        p.player->onQuit = [] {};
        return answer.c_str();
    }

    // {"playing": bool, "failed": bool, "error": text} of the script last handed in.
    EMSCRIPTEN_KEEPALIVE const char* orvelle_script_state()
    {
        static std::string answer;
        nlohmann::json state = {{"playing", false}, {"failed", false}, {"error", ""}};
        if (page && page->player)
            state = {{"playing", !page->player->Finished()},
                     {"failed", page->player->Failed()},
                     {"error", page->player->Error()}};
        answer = state.dump();
        return answer.c_str();
    }

    // The scene's objects and the game's state, as --dump writes them.
    EMSCRIPTEN_KEEPALIVE const char* orvelle_dump()
    {
        static std::string answer;
        if (!page)
            return "{}";
        answer =
            Engine::InputScriptPlayer::Dump(page->world, page->backend->Events(), page->state.get()).dump();
        return answer.c_str();
    }

    // The page leaves the screen (hidden) or comes back: hidden, the game pauses as a phone's does, so it
    // saves, and the stored settings are written; the page then writes its storage back.
    EMSCRIPTEN_KEEPALIVE void orvelle_page_visible(int visible)
    {
        if (!page || page->hidden == !visible)
            return;
        Page& p = *page;
        p.hidden = !visible;
        p.world.SetPaused(!visible);
        if (!visible)
        {
            // The pause's save runs; the game's own server takes it at the start of the next frame.
            p.world.Frame(0.0f);
            for (int frame = 0; frame < 4 && App::InProcessTransport::Pending(p.world) > 0; ++frame)
                p.world.Frame(0.0f);
            Engine::StoredSettings::I().Save();
        }
    }

} // extern "C"

int main(int argc, char** argv)
{
    App::Options options = App::Options::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty())
        std::cerr << "orvelle: " << options.error << "\n";
    Engine::System::SetDataFolder(options.dataDir.empty() ? "/save" : options.dataDir);
    Engine::StoredSettings::I().Open(Engine::System::DataFolder() / "settings.json");

    page = new Page();
    Page& p = *page;
    p.config = Engine::PlatformConfig::Load(Utils::AssetPaths::DataDir() / "config");
    p.platform = std::make_unique<App::Platform>(p.world, p.config, Engine::System::DataFolder());
    App::ShowcaseScene::Register(p.world);
    // Unless the page names a server, the game's own server runs in the page, on SQLite in the player's
    // files, called without a socket.
    auto settings = Layouts::Session::SessionSettings::Load(options.server);
    settings.embeddedServer = App::EmbeddedServerComponent::Starter();
    Layouts::Session::SessionLayout::Register(p.world, std::move(settings));
    Layouts::Farm::RegisterFarmScenes(p.world);
    Layouts::UI::UiLayouts::Register(
        p.world,
        p.config.GetString("/links/privacyPolicy", Layouts::UI::WindowTemplates::DefaultPrivacyPolicyUrl));
    const std::string scene = Layouts::Session::SessionLayout::StartScene(options.scene);
    if (!p.world.HasScene(scene))
    {
        std::cerr << "orvelle: no scene named \"" << scene << "\"\n";
        return 2;
    }

    Engine::Screen::SetSize(options.width, options.height);
    Engine::SdlBackendSettings backendSettings;
    backendSettings.width = options.width;
    backendSettings.height = options.height;
    p.backend = std::make_unique<Engine::SdlBackend>(p.world, backendSettings);
    if (!p.backend->Open())
    {
        std::cerr << "orvelle: " << p.backend->Error() << "\n";
        TellPage("no-backend");
        return 1;
    }
    p.state = std::make_unique<App::GameStateProvider>(p.world);
    p.world.LoadSceneNow(scene);
    TellPage("started");
    // The browser calls Frame before each repaint; main returns to the page and the game lives on.
    emscripten_set_main_loop(&Frame, 0, false);
    return 0;
}
