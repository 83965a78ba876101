/*
 * Takes a session object from waking to a loaded farm, with a game server or without one. Awake
 * launches the StartSession routine, which checks the user, loads the record, fills the models and
 * then brings up analytics, music, the farm scene and the tick. StartOffline does the matching
 * work in one go from a record it is given, and both use LoadReturning to build the models. The
 * session's state carries the progress: Starting, then Loaded or Failed, and RetryStart acts on
 * Failed alone. The offline flag has to be set before Awake, which otherwise contacts the server.
 */
#include "game/Components/Session/SessionStartComponent.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/services/Services.h"
#include "engine/store/StoredSettings.h"
#include "engine/system/Log.h"
#include "game/Components/Session/Economy/AutoProgressComponent.h"
#include "game/Components/Session/Economy/IntervalComponent.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Components/Session/Network/RequestError.h"
#include "game/Components/Session/Save/SaveDataComponent.h"
#include "game/Components/Session/Save/SaveJson.h"
#include "game/Components/Session/Save/SaveMapping.h"
#include "game/Components/Session/Save/SaveSession.h"
#include "game/Components/Session/Services/AdsUtils.h"
#include "game/Model/Definitions/DefsFacade.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Orvelle::Components::Session
{

namespace
{

using SaveData = SaveDataComponent;
using Keys = SaveData::Keys;
using Model::FarmType;
using Model::GameSession;

bool IsApiKey(const std::string& key)
{
    return key.size() == 32 &&
           std::all_of(key.begin(), key.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

// A null session, a session object without this component and a missing client all come out as
// nullptr, so callers need a single check.
Network::NetworkComponent* SessionStartComponent::NetworkOf(const Model::GameSession* session)
{
    SessionStartComponent* start = session ? Of(*session) : nullptr;
    return start ? start->Network() : nullptr;
}

BalanceComponent* SessionStartComponent::BalanceOf(const Model::GameSession* session)
{
    SessionStartComponent* start = session ? Of(*session) : nullptr;
    return start ? start->Balance() : nullptr;
}

SessionStartComponent* SessionStartComponent::Of(const Model::GameSession& session)
{
    return session.GetGameObject()->GetComponent<SessionStartComponent>();
}

void SessionStartComponent::SetErrorScreen(Engine::GameObject* screen, Engine::Ref<Engine::Text> text)
{
    _errorScreen = screen;
    _errorText = text;
}

void SessionStartComponent::Awake()
{
    GameSession* session = _session.Get();
    // A duplicate session object has destroyed itself by now.
    if (!session || session->State() == GameSession::StartState::Duplicate)
        return;
    // The session keeps this handler, so it holds a checked reference instead of a bare `this`. It
    // is installed before the offline return below because offline games change days too.
    session->SetNewDayHandler(
        [self = Engine::Ref<SessionStartComponent>(this)]
        {
            if (self)
                self->StartRoutine(self->UpdateNewDay());
        });
    // Without a server the caller starts the game with StartOffline.
    if (_offline)
        return;
    // Set before the routine is launched: from here StartOffline, which accepts only Created, and
    // RetryStart, which accepts only Failed, both refuse, so two start-ups cannot overlap.
    session->SetState(GameSession::StartState::Starting);
    StartRoutine(StartSession());
}

// Failures travel as exceptions: whatever step throws, the rest is skipped and one of the two
// handlers at the end shows the error screen.
Engine::Routine SessionStartComponent::StartSession()
{
    try
    {
        if (!_parts.network || !_parts.interval)
            throw std::logic_error("the session object has no server client or no tick");
        auto check = co_await _parts.network->CheckUser();
        // The load needs the hash from the user check, so the two requests cannot run side by
        // side.
        auto load = co_await _parts.network->LoadData(check.hash);

        // Stays empty when the answer carries no session. A session that is present but unreadable
        // throws instead, so a damaged record is not mistaken for an absent one.
        std::optional<SaveSession> record;
        if (load.Session)
        {
            std::string error;
            record = SaveJson::FromJson(*load.Session, &error);
            if (!record)
                throw std::runtime_error("the loaded session cannot be read: " + error);
        }

        // Looked up only after both requests, because the session may be gone by the time the
        // routine resumes. It then ends quietly, without an error screen.
        GameSession* session = _session.Get();
        if (!session)
            co_return;
        if (check.status == "new")
        {
            if (!record)
                throw std::runtime_error("the server sent a new player without a session");
            // For a new player only the identity is taken from the record. The farm values are set
            // here: the sheep farm starts at part 1, the other two at part 0.
            auto& user = session->User();
            user.Id = record->User.Id;
            user.Counter = record->User.Counter;
            user.Hash = record->User.Hash;
            session->SheepFarm().Part.SetValue(1);
            session->ChickenFarm().Part.SetValue(0);
            session->CowFarm().Part.SetValue(0);
            // Level k reads settings row k - 1, so a farm starts with the fair and the collector at level 1:
            // at 0 the pen refuses every merge and the collector reads a row that does not exist.
            for (auto* farm : {&session->SheepFarm(), &session->ChickenFarm(), &session->CowFarm()})
            {
                farm->Fair.SetValue(1);
                farm->CollectorLevel.SetValue(1);
            }
            // The cells go in before the save is requested, so the first save is made from a
            // complete set of farms.
            InitTerritories();
            SaveGame();
        }
        else if (record)
        {
            LoadReturning(*record, load.OfflineTime);
        }

        // Has to follow the load: LoadReturning replaces the user model, and a value written
        // earlier would be lost with the old one.
        session->User().Daily = load.Daily;
        session->TimeToNewDay.SetValue(load.TimeToNewDay);
        InitAnalytics();
        InitAudio();
        LoadFarmScene();
        // The tick starts after the models, the day timer and the active farm are set, so it does
        // not run on values about to be replaced.
        _parts.interval->StartRoutine();
        session->SetState(GameSession::StartState::Loaded);
        if (onStartLoaded)
            onStartLoaded();
    }
    catch (const Network::RequestError& error)
    {
        // Only this error type can tell whether an answer arrived; the handler below leaves
        // noAnswer at its default of false.
        ShowErrorScreen(error.what(), error.NoAnswer());
    }
    catch (const std::exception& error)
    {
        ShowErrorScreen(error.what());
    }
}

// Records the state, the reason and the no-answer flag before showing the screen and calling
// onStartFailed, so a listener can read all of them. A missing session, screen or listener is
// skipped.
void SessionStartComponent::ShowErrorScreen(const std::string& why, bool noAnswer)
{
    if (GameSession* session = _session.Get())
        session->SetState(GameSession::StartState::Failed, why);
    _failedWithoutAnswer = noAnswer;
    Engine::Log::Line("the game could not start: " + why);
    if (auto* screen = _errorScreen.Get())
        screen->SetActive(true);
    if (onStartFailed)
        onStartFailed();
}

// The state check makes a double tap harmless: the first call moves Failed to Starting, and the
// second finds Starting and returns. The no-answer flag is cleared so that the new attempt does
// not carry the old result.
void SessionStartComponent::RetryStart()
{
    GameSession* session = _session.Get();
    if (!session || session->State() != GameSession::StartState::Failed)
        return;
    if (auto* screen = _errorScreen.Get())
        screen->SetActive(false);
    _failedWithoutAnswer = false;
    session->SetState(GameSession::StartState::Starting);
    StartRoutine(StartSession());
}

// The save component takes precedence when both are present; the server client is used directly
// only without it.
void SessionStartComponent::SaveGame()
{
    if (_parts.saveData)
        _parts.saveData->SaveGame();
    else
    {
        ORVELLE_ASSERT(_parts.network &&
                       "the session object saves through its save component or its server client");
        _parts.network->SaveData();
    }
}

void SessionStartComponent::StartOffline(const SaveSession& data, const OfflineStart& start)
{
    GameSession* session = _session.Get();
    ORVELLE_ASSERT(session && session->State() == GameSession::StartState::Created &&
                   "a session object starts once");
    // Repeats the asserted condition so that a second call also returns where the assert does not
    // stop the program.
    if (!session || session->State() != GameSession::StartState::Created)
        return;
    // Set here too, for callers that did not use SetOffline: a later Awake then starts no server
    // session, and UpdateNewDay advances without asking.
    _offline = true;
    LoadReturning(data, start.offlineSeconds);
    session->User().Daily = start.daily;
    session->TimeToNewDay.SetValue(start.timeToNewDay);
    InitAnalytics();
    InitAudio();
    // The shown farm comes from the record, not from the stored settings that LoadFarmScene reads.
    if (session->Farm(data.ActiveFarm))
        session->SetActiveFarm(data.ActiveFarm);
    else
    {
        Engine::Log::Once("session.offline-active-farm",
                          "the session's active farm names no farm; the sheep farm is shown");
        session->SetActiveFarm(FarmType::Sheep);
    }
    session->MarkLoaded();
    if (_parts.interval)
        _parts.interval->StartRoutine();
    else
        Engine::Log::Once("session.offline-tick", "the session object has no tick; nothing moves");
    session->SetState(GameSession::StartState::Loaded);
}

void SessionStartComponent::StartOffline(const SaveSession& data)
{
    // The defaults mean no time away, a full day until the next one, and award day 1.
    StartOffline(data, OfflineStart{});
}

// The order matters: LoadSession swaps in new models, so the timers must be written afterwards,
// and the offline progress comes last to work on the fully restored farms. Needs a live session,
// which both callers have checked.
void SessionStartComponent::LoadReturning(const SaveSession& data, int offlineTime)
{
    LoadSession(data);
    GameSession& session = *_session.Get();
    // The session record does not carry the free-money timers: they wait in the stored settings.
    auto& settings = Engine::StoredSettings::I();
    session.SheepFarm().FreeSoftTimer.SetValue(settings.GetInt(Keys::SheepFreeSoftTimer, 0));
    session.ChickenFarm().FreeSoftTimer.SetValue(settings.GetInt(Keys::ChickenFreeSoftTimer, 0));
    session.CowFarm().FreeSoftTimer.SetValue(settings.GetInt(Keys::CowFreeSoftTimer, 0));
    if (_parts.autoProgress)
        _parts.autoProgress->Progress(offlineTime);
    else
        Engine::Log::Once("session.progress", "no offline progress on this session object");
}

void SessionStartComponent::LoadSession(const SaveSession& data)
{
    GameSession& session = *_session.Get();
    session.ReplaceModels(ToModel(data.User), ToModel(data.SheepFarm), ToModel(data.ChickenFarm),
                          ToModel(data.CowFarm));
    // The sheep farm's list stands for all three: when it is empty, every farm is given its basic
    // cells.
    if (session.SheepFarm().Territories().empty())
        InitTerritories();
}

// Copies each cell, because the definitions are shared and constant while a farm's cells change
// during play. It appends without clearing, so it is meant for farms that have no cells yet.
void SessionStartComponent::InitTerritories()
{
    GameSession& session = *_session.Get();
    const auto& basic = Model::Definitions::DefsFacade::I().BasicTerritories();
    auto add = [](Model::Models::FarmModel& farm,
                  const std::vector<std::shared_ptr<const Model::Data::TerritoryData>>& cells)
    {
        for (const auto& cell : cells)
            farm.AddTerritory(std::make_shared<Model::Data::TerritoryData>(*cell));
    };
    add(session.SheepFarm(), basic.SheepFarm);
    add(session.ChickenFarm(), basic.ChickenFarm);
    add(session.CowFarm(), basic.CowFarm);
}

void SessionStartComponent::InitAnalytics()
{
    // A malformed key only produces a log line; the start-up goes on with the key as given.
    if (!IsApiKey(_analyticsApiKey))
        Engine::Log::Once("session.analytics-key",
                          "the analytics API key is not 32 lowercase hexadecimal characters");
    auto& analytics = Engine::Services::Analytics();
    analytics.Initialize(_analyticsApiKey);
    analytics.SetUserProperty("test", "A");
    analytics.SetUserProperty("platform", "android");
}

void SessionStartComponent::InitAudio()
{
    auto& settings = Engine::StoredSettings::I();
    // The default is written to the settings and not merely used, so the key exists from now on
    // even if there is no music player.
    if (!settings.HasKey(Keys::Music))
        settings.SetInt(Keys::Music, SaveData::DefaultVolume);
    if (!_parts.music)
    {
        Engine::Log::Once("session.music", "the session object has no music player");
        return;
    }
    // Volumes are stored as whole tenths: a stored 7 is played at 0.7.
    _parts.music->SetVolume(static_cast<float>(settings.GetInt(Keys::Music, SaveData::DefaultVolume)) /
                            10.0f);
    _parts.music->Play();
}

void SessionStartComponent::LoadFarmScene()
{
    GameSession& session = *_session.Get();
    auto& settings = Engine::StoredSettings::I();
    // A missing setting reads as 0. The number is cast without a range check; the null name tested
    // below is what stops an unknown value before it reaches the key and the scene name.
    session.SetActiveFarm(static_cast<FarmType>(settings.GetInt(Keys::ActiveFarm, 0)));
    session.MarkLoaded(); // what waited for the load sees the farm about to be shown
    const char* name = SaveData::FarmName(session.ActiveFarm());
    if (!name)
    {
        Engine::Log::Once("session.active-farm",
                          "the stored active farm names no farm; no farm scene is loaded");
        return;
    }
    const std::string doneKey = SaveData::DoneKey(session.ActiveFarm());
    // Written only when absent, so a value from an earlier visit survives.
    if (!settings.HasKey(doneKey))
        settings.SetInt(doneKey, 0);
    GetGameObject()->GetWorld().LoadScene(std::string(name) + "Farm");
}

// A refusal, a failed request or a missing client leaves the day where it is. The failure is only
// logged, since the game is already running and needs no error screen.
Engine::Routine SessionStartComponent::UpdateNewDay()
{
    // Without a server nobody can refuse the new day.
    bool advance = _offline;
    if (!_offline)
    {
        try
        {
            if (!_parts.network)
                throw std::logic_error("the session object has no server client");
            auto response = co_await _parts.network->NewDay();
            advance = !response.error;
        }
        catch (const std::exception& error)
        {
            Engine::Log::Line(error.what());
        }
    }
    if (!advance)
        co_return;
    // The models may have been replaced meanwhile only by a start-up, which runs once before the tick.
    if (GameSession* session = _session.Get())
        session->AdvanceDay();
}

void SessionStartComponent::ShowInterstitialWithDelay(const std::string& type)
{
    StartRoutine(InterstitialAfterDelay(type));
}

// Takes the type by value: the routine is suspended during the wait, and a reference to the
// caller's string could dangle by the time it resumes.
Engine::Routine SessionStartComponent::InterstitialAfterDelay(std::string type)
{
    co_await Engine::Wait(InterstitialDelay);
    AdsUtils::TryShowInterstitial(type);
}

} // namespace Orvelle::Components::Session
