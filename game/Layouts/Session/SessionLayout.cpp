/*
 * Assembles the session object: the GameSession, the start-up component, the server client,
 * saving, the economy components, notifications and music, all on one object and wired to each
 * other by pointer. Register ties this to the boot scene, and StartScene turns a request for a
 * farm into a start through that scene. Once built, an interval component drives most of the parts
 * through a list of callbacks, while the start-up component gets the parts it works with through
 * SetParts. The first session object also receives the program-wide managers and the error screen,
 * whose retry leads back into the start-up.
 */
#include "game/Layouts/Session/SessionLayout.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/store/StoredSettings.h"
#include "engine/system/Log.h"
#include "engine/system/System.h"
#include "game/Components/Session/Economy/AutoProgressComponent.h"
#include "game/Components/Session/Economy/BalanceComponent.h"
#include "game/Components/Session/Economy/CheckResourceComponent.h"
#include "game/Components/Session/Economy/CollectorComponent.h"
#include "game/Components/Session/Economy/DecrementTimersComponent.h"
#include "game/Components/Session/Economy/IncrementAnimalVolumeComponent.h"
#include "game/Components/Session/Economy/IncrementResourceTimerComponent.h"
#include "game/Components/Session/Economy/IntervalComponent.h"
#include "game/Components/Session/Economy/OfflineCreateResourceComponent.h"
#include "game/Components/Session/Economy/RecoveryTerritoryComponent.h"
#include "game/Components/Session/Economy/TaskIntervalComponent.h"
#include "game/Components/Session/Economy/UpdateCooldownComponent.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Components/Session/Notifications/NotificationComponent.h"
#include "game/Components/Session/Notifications/PushNotificationsComponent.h"
#include "game/Components/Session/Save/SaveDataComponent.h"
#include "game/Components/Session/Services/AdsManager.h"
#include "game/Components/Session/Services/AdsUtils.h"
#include "game/Components/Session/Services/AudienceAnalyticsManager.h"
#include "game/Components/Session/Services/SocialSdkManager.h"
#include "game/Components/Session/SessionStartComponent.h"
#include "game/Components/Territories/EatingTerritoryComponent.h"
#include "game/Layouts/Session/ErrorScreenLayout.h"
#include "game/Model/GameSession.h"
#include "game/UI/ErrorScreen/ErrorScreen.h"
#include "game/Utils/AssetPaths.h"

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

// The server client, with the game server in this process when the settings ask for it and this is the first
// session object.
Network::NetworkComponent* AddServerClient(Engine::GameObject& object, Model::GameSession* session,
                                           const SessionSettings& settings, bool first,
                                           Network::IEmbeddedServer** embedded)
{
    // The client is returned on every path, even when no address could be set. `embedded` is
    // written only when a start was attempted, so the caller has to initialise it to null.
    auto* network = object.AddComponent<Network::NetworkComponent>();
    network->SetGameSession(session);
    network->SetAuth(settings.auth);
    network->SetPushToken(settings.pushToken);
    network->SetFixedPushToken(settings.fixedPushToken);
    // Any value other than Embedded is taken as the address of a server to contact, and no server
    // is started here.
    if (settings.server != SessionSettings::Embedded)
    {
        network->SetUrl(settings.server);
        return network;
    }
    // A duplicate gets a client without an address; starting a server for it would put a second
    // one beside the first object's.
    if (!first)
        return network;
    if (!settings.embeddedServer)
    {
        Engine::Log::Line("no game server can run in this process: the program handed in none");
        return network;
    }
    Network::EmbeddedServerOptions options;
    // Empty paths fall back to defaults: the system's data folder here, and the game's own
    // DefsFacade.json for the definitions below.
    options.dataDir = settings.dataDir.empty() ? Engine::System::DataFolder().string() : settings.dataDir;
    options.storeKey = settings.storeKey;
    options.loopback = settings.embeddedLoopback;
    options.defsPath = settings.defsPath.empty() ? (Utils::AssetPaths::DataDir() / "DefsFacade.json").string()
                                                 : settings.defsPath;
    std::string error;
    // The factory may return a server that is not running. The pointer is passed on in that case
    // too, so that the retry button can call Restart on it.
    Network::IEmbeddedServer* server = settings.embeddedServer(object, options, &error);
    *embedded = server;
    if (server && server->Running())
    {
        // Address and transport both come from the running server and belong together; the retry
        // handler sets the same pair after a restart.
        network->SetUrl(server->Url());
        network->SetTransport(server->Transport());
    }
    else
        Engine::Log::Line("the game server in this process did not start: " + error);
    return network;
}

} // namespace

void SessionLayout::Register(Engine::World& world, SessionSettings settings)
{
    // The scene function owns the settings, so each load of the boot scene builds from the same
    // values.
    world.RegisterScene(BootScene,
                        [settings = std::move(settings)](Engine::World& w) { Build(w, settings); });
}

// An empty request gives the boot scene. "CowFarm" matches the type name plus "Farm", so Cow is
// stored as the active farm and the boot scene is returned as well. Any other name comes back
// unchanged and is opened directly, without the session start-up.
std::string SessionLayout::StartScene(const std::string& requested)
{
    if (requested.empty())
        return BootScene;
    for (auto farm : {Model::FarmType::Sheep, Model::FarmType::Chicken, Model::FarmType::Cow})
    {
        if (requested == std::string(Model::FarmTypeName(farm)) + "Farm")
        {
            // The choice travels through the stored settings, because the boot scene's name no
            // longer tells which farm was asked for.
            Engine::StoredSettings::I().SetInt(Components::Session::SaveDataComponent::Keys::ActiveFarm,
                                               static_cast<int>(farm));
            return BootScene;
        }
    }
    return requested;
}

// Wires everything in one pass. The order matters where one part needs another's pointer: session
// first, then the components that take it, then the interval callbacks, and SetParts once all of
// its members exist.
Model::GameSession* SessionLayout::Build(Engine::World& world, const SessionSettings& settings)
{
    // The play id survives a damaged settings file: kept in two small files of its own as well.
    Engine::StoredSettings::I().KeepCopies(Network::NetworkComponent::HashKey);
    // Only the first session object runs a server and carries the error screen; a duplicate destroys itself.
    const bool first = Model::GameSession::Find(world) == nullptr;
    world.BeginBuild();
    Engine::GameObject* object = world.CreateObject(ObjectName);
    // `first` is worked out before this line because a lookup made afterwards could find the
    // session just added and take every object for a duplicate.
    auto* session = object->AddComponent<Model::GameSession>();
    auto* start = object->AddComponent<SessionStartComponent>();
    start->SetSession(session);

    // Both stay null in an offline session, and `server` also stays null with an outside server.
    // The handlers further down test for that.
    Network::NetworkComponent* network = nullptr;
    Network::IEmbeddedServer* server = nullptr;
    if (settings.offline)
        start->SetOffline(true);
    else
        network = AddServerClient(*object, session, settings, first, &server);

    auto* saveData = object->AddComponent<SaveDataComponent>();
    saveData->SetGameSession(session);
    saveData->SetNetworkComponent(network);
    // An empty setting leaves the component's own choice of library in place.
    if (!settings.saveLibrary.empty())
        saveData->SetLibrary(settings.saveLibrary);

    auto* autoProgress = object->AddComponent<AutoProgressComponent>();
    autoProgress->SetGameSession(session);
    auto* balance = object->AddComponent<BalanceComponent>();
    balance->SetGameSession(session);
    auto* timers = object->AddComponent<DecrementTimersComponent>(session);
    auto* cooldown = object->AddComponent<UpdateCooldownComponent>();
    cooldown->SetGameSession(session);
    auto* eating = object->AddComponent<Components::Territories::EatingTerritoryComponent>();
    eating->SetGameSession(session);
    auto* recovery = object->AddComponent<RecoveryTerritoryComponent>();
    recovery->SetGameSession(session);
    auto* volume = object->AddComponent<IncrementAnimalVolumeComponent>();
    volume->SetGameSession(session);
    auto* collectors = object->AddComponent<CollectorComponent>();
    collectors->SetGameSession(session);
    auto* offlineEggs = object->AddComponent<OfflineCreateResourceComponent>();
    offlineEggs->SetGameSession(session);
    // Reports to the task check of whichever farm scene is shown.
    auto* taskInterval = object->AddComponent<TaskIntervalComponent>();
    taskInterval->SetGameSession(session);
    // This component and the next get only the session; the interval below has no callback for
    // them.
    object->AddComponent<IncrementResourceTimerComponent>()->SetGameSession(session);
    object->AddComponent<Economy::CheckResourceComponent>()->SetGameSession(session);

    // One interval with one delay serves all these callbacks, so changing tickDelay changes the
    // pace of timers, balance, saving and the rest together. The callbacks hold raw pointers to
    // components on the interval's own object, so a component removed on its own would leave its
    // callback dangling.
    auto* interval = object->AddComponent<IntervalComponent>();
    interval->SetDelay(settings.tickDelay);
    interval->AddCallback([session] { session->TimerTick(); });
    // The one callback without a captured component: the interstitial time is reached through a
    // static function.
    interval->AddCallback([] { AdsUtils::DecrementInterstitialTime(); });
    interval->AddCallback([timers] { timers->DecrementTimers(); });
    interval->AddCallback([cooldown] { cooldown->DecrementTerritoryCooldown(); });
    interval->AddCallback([eating] { eating->EatingTerritory(); });
    interval->AddCallback([recovery] { recovery->RecoveryTerritories(); });
    interval->AddCallback([balance] { balance->CalculateBalance(); });
    interval->AddCallback([volume] { volume->IncrementAnimalsVolume(); });
    interval->AddCallback([saveData] { saveData->TrySaveGame(); });
    interval->AddCallback([collectors] { collectors->UpdateCollectorsTime(); });
    interval->AddCallback([autoProgress] { autoProgress->TickTimer(); });
    interval->AddCallback([offlineEggs] { offlineEggs->TryCreate(); });
    interval->AddCallback([taskInterval] { taskInterval->Check(); });
    // The badge counts and the reminders while the game is in the background.
    auto* notifications = object->AddComponent<Notifications::NotificationComponent>();
    notifications->SetGameSession(session);
    interval->AddCallback([notifications] { notifications->CalculcateRepositoryNotifications(); });
    object->AddComponent<Notifications::PushNotificationsComponent>()->SetGameSession(session);

    auto* music = object->AddComponent<Engine::AudioSource>();
    music->SetClip(Engine::AudioClip(MusicClip));
    music->SetLoop(true);
    // The music does not start by itself when the object awakes; the source goes to the start-up
    // component with the other parts.
    music->SetPlayOnAwake(false);

    // Matched to the fields by position, so the order must follow the struct. `network` is null
    // here in an offline session.
    start->SetParts({network, saveData, autoProgress, interval, balance, music});
    start->SetAnalyticsApiKey(settings.analyticsApiKey);
    if (first)
    {
        // Program-wide holders: only the first session object may own them.
        auto* ads = object->AddComponent<AdsManager>();
        ads->SetGameId(settings.adsGameId);
        ads->SetTestMode(settings.adsTestMode);
        ads->SetPlacements(settings.rewardedPlacement, settings.interstitialPlacement);
        auto* audience = object->AddComponent<AudienceAnalyticsManager>();
        audience->SetGameSession(session);
        audience->SetCredentials(settings.audienceAppId, settings.audienceAppSecret);
        object->AddComponent<SocialSdkManager>();

        // The screen is a root object of its own, not a child of the session object. Since this
        // block is skipped for a duplicate, the start-up handlers below are set on the first
        // object alone.
        auto* screen = BuildErrorScreen(world);
        start->SetErrorScreen(screen->GetGameObject(), screen->Explanation());
        // The screen says what failed in plain words; Retry starts the game's own server again when it is the
        // one that failed, then the whole start-up.
        start->onStartFailed = [start, screen, server]
        {
            using Reason = UI::ErrorScreen::Reason;
            // A server of this process that is down is reported first, with its own error text.
            // Otherwise the session's failure text is shown, as NoConnection when no answer came
            // and as BadAnswer when one came but was of no use.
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
            // At most one notice appears, and the save comes before the settings: if both were
            // repaired, only the save's is shown. RepairRestored chooses between the restored and
            // the reset wording.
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
            // Restart is tried only for a server that exists and has stopped; with an outside
            // server or in an offline session the whole test fails at once. If the restart fails,
            // the old address stays.
            if (server && network && !server->Running() && server->Restart())
            {
                network->SetUrl(server->Url());
                network->SetTransport(server->Transport());
            }
            // Runs in every case and after the new address is set, so the repeated start-up talks
            // to the restarted server. If the start fails again, onStartFailed brings up the
            // screen with the current reason.
            start->RetryStart();
        };
    }
    world.EndBuild();
    // Never null, but for a duplicate this is the session of the object that is about to go, so a
    // caller should not hold on to it.
    return session;
}

} // namespace Orvelle::Layouts::Session
