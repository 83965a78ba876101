#include "game/Layouts/Session/SessionLayout.h"

#include "engine/core/World.h"
#include "engine/store/StoredSettings.h"
#include "engine/ui/Text.h"
#include "game/Components/Session/Economy/CheckResourceComponent.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Components/Session/Save/SaveDataComponent.h"
#include "game/Components/Session/SessionStartComponent.h"
#include "game/Components/Territories/EatingTerritoryComponent.h"
#include "game/Layouts/Session/ErrorScreenLayout.h"
#include "game/Layouts/Session/SessionRulesLayout.h"
#include "game/Model/FarmType.h"
#include "game/Model/GameSession.h"
#include "game/UI/ErrorScreen/ErrorScreen.h"

#include <functional>

namespace Orvelle::Layouts::Session
{

using namespace Components::Session;

namespace
{

// Notices after a repair at start-up.
constexpr const char* SettingsTitleKey = "notice_settings_title";
constexpr const char* SettingsTextKey = "notice_settings_text";
constexpr const char* RestoredTitleKey = "notice_save_restored_title";
constexpr const char* RestoredTextKey = "notice_save_restored_text";
constexpr const char* ResetTitleKey = "notice_save_reset_title";
constexpr const char* ResetTextKey = "notice_save_reset_text";

} // namespace

void SessionLayout::Register(Engine::World& world, SessionSettings settings)
{
    world.RegisterScene(BootScene,
                        [settings = std::move(settings)](Engine::World& w) { Build(w, settings); });
}

std::string SessionLayout::StartScene(const std::string& requested)
{
    if (requested.empty())
        return BootScene;
    for (auto farm : {Model::FarmType::Sheep, Model::FarmType::Chicken, Model::FarmType::Cow})
    {
        if (requested == std::string(Model::FarmTypeName(farm)) + "Farm")
        {
            Engine::StoredSettings::I().SetInt(Components::Session::SaveDataComponent::Keys::ActiveFarm,
                                               static_cast<int>(farm));
            return BootScene;
        }
    }
    return requested;
}

Model::GameSession* SessionLayout::Build(Engine::World& world, const SessionSettings& settings)
{
    world.BeginBuild();
    SessionRulesLayout::FarmSceneParts scene;
    scene.herdEating = [](Engine::GameObject& object, Model::GameSession* session) -> std::function<void()>
    {
        auto* eating = object.AddComponent<Components::Territories::EatingTerritoryComponent>();
        eating->SetGameSession(session);
        return [eating] { eating->EatingTerritory(); };
    };
    scene.resourceCheck = [](Engine::GameObject& object, Model::GameSession* session)
    { object.AddComponent<Economy::CheckResourceComponent>()->SetGameSession(session); };
    const auto built = SessionRulesLayout::Add(world, settings, scene);
    if (built.first)
    {
        auto* start = built.start;
        auto* server = built.server;
        auto* network = built.network;
        auto* screen = BuildErrorScreen(world);
        start->SetErrorScreen(screen->GetGameObject(), screen->Explanation());
        // The screen says what failed in plain words; Retry starts the game's own server again when it is the
        // one that failed, then the whole start-up.
        start->onStartFailed = [start, screen, server]
        {
            using Reason = UI::ErrorScreen::Reason;
            if (server && !server->Running())
                screen->Show(Reason::LocalServer, server->LastError());
            else if (Model::GameSession* failed = start->Session())
                screen->Show(start->FailedWithoutAnswer() ? Reason::NoConnection : Reason::BadAnswer,
                             failed->FailureText());
        };
        // Told once the farm is there: what was repaired on the way (damaged settings, a damaged save of the
        // game's own server).
        start->onStartLoaded = [screen, server]
        {
            auto& stored = Engine::StoredSettings::I();
            if (server && !server->RepairNote().empty())
                screen->ShowNotice(server->RepairRestored() ? RestoredTitleKey : ResetTitleKey,
                                   server->RepairRestored() ? RestoredTextKey : ResetTextKey,
                                   server->RepairNote());
            else if (!stored.DamagedCopy().empty())
                screen->ShowNotice(SettingsTitleKey, SettingsTextKey,
                                   stored.DamagedCopy().filename().string());
        };
        screen->onRetry = [start, server, network]
        {
            if (server && network && !server->Running() && server->Restart())
            {
                network->SetUrl(server->Url());
                network->SetTransport(server->Transport());
            }
            start->RetryStart();
        };
    }
    world.EndBuild();
    return built.session;
}

} // namespace Orvelle::Layouts::Session
