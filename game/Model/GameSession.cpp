#include "game/Model/GameSession.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/store/StoredSettings.h"
#include "engine/system/Log.h"
#include "engine/system/System.h"
#include "game/Components/Session/Services/AdsUtils.h"
#include "game/Components/Session/Economy/AutoProgressComponent.h"
#include "game/Components/Session/Economy/IntervalComponent.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Components/Session/Save/SaveFarmModelData.h"
#include "game/Components/Session/Save/SaveJson.h"
#include "game/Components/Session/Save/SaveDataComponent.h"
#include "game/Components/Session/Save/SaveSession.h"
#include "game/Components/Session/Save/SaveUserData.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace Orvelle::Model
{

namespace
{

using SaveData = Components::Session::SaveDataComponent;
using Keys = SaveData::Keys;

bool IsApiKey(const std::string& key)
{
    return key.size() == 32 &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

GameSession::GameSession()
    : _user(std::make_unique<Models::UserModel>()),
      _sheepFarm(std::make_unique<Models::FarmModel>()),
      _chickenFarm(std::make_unique<Models::FarmModel>()),
      _cowFarm(std::make_unique<Models::FarmModel>())
{
    _sheepFarm->Type = FarmType::Sheep;
    _chickenFarm->Type = FarmType::Chicken;
    _cowFarm->Type = FarmType::Cow;
}

GameSession::~GameSession() = default;

namespace
{
// The session Find answered last: asked every tap and frame, it is searched for only when it is gone, has
// become a duplicate or is inactive.
struct FoundSession
{
    Engine::Ref<GameSession> session;
};
} // namespace

GameSession* GameSession::Find(Engine::World& world)
{
    Engine::Ref<GameSession>& found = world.State<FoundSession>().session;
    if (GameSession* session = found.Get())
        if (session->_state != StartState::Duplicate && session->GetGameObject()->ActiveInHierarchy())
            return session;
    found = nullptr;
    for (auto* session : world.FindObjectsOfType<GameSession>())
        if (session->_state != StartState::Duplicate)
        {
            found = session;
            return session;
        }
    return nullptr;
}

Models::FarmModel* GameSession::Farm(FarmType farm) const
{
    switch (farm)
    {
    case FarmType::Sheep:
        return _sheepFarm.get();
    case FarmType::Chicken:
        return _chickenFarm.get();
    case FarmType::Cow:
        return _cowFarm.get();
    }
    return nullptr;
}

void GameSession::SetComponents(Components::Session::Network::NetworkComponent* network,
                                Components::Session::SaveDataComponent* saveData,
                                Components::Session::AutoProgressComponent* autoProgress,
                                Components::Session::IntervalComponent* interval,
                                Components::Session::BalanceComponent* balance)
{
    _networkComponent = network;
    _saveDataComponent = saveData;
    _autoProgressComponent = autoProgress;
    _interval = interval;
    _balance = balance;
}

void GameSession::Awake()
{
    // Every session object, a duplicate too, applies the system's language.
    Definitions::Localization::LocalizationManager::I().SetLocale(Engine::System::Language() == "ru" ? "ru" : "en");

    if (GetExistsSession())
    {
        _state = StartState::Duplicate;
        GetGameObject()->GetWorld().Destroy(GetGameObject());
        return;
    }
    GetGameObject()->DontDestroyOnLoad();
    // Without a server the caller starts the game with StartOffline.
    if (_offline)
        return;
    _state = StartState::Starting;
    StartRoutine(StartSession());
}

GameSession* GameSession::GetExistsSession() const
{
    for (auto* session : GetGameObject()->GetWorld().FindObjectsOfType<GameSession>())
        if (session != this && session->_state != StartState::Duplicate)
            return session;
    return nullptr;
}

Engine::Routine GameSession::StartSession()
{
    try
    {
        if (!_networkComponent || !_interval)
            throw std::logic_error("the session object has no server client or no tick");
        auto check = co_await _networkComponent->CheckUser();
        auto load = co_await _networkComponent->LoadData(check.hash);

        std::optional<Components::Session::SaveSession> session;
        if (load.Session)
        {
            std::string error;
            session = Components::Session::SaveJson::FromJson(*load.Session, &error);
            if (!session)
                throw std::runtime_error("the loaded session cannot be read: " + error);
        }

        if (check.status == "new")
        {
            if (!session)
                throw std::runtime_error("the server sent a new player without a session");
            _user->Id = session->User.Id;
            _user->Counter = session->User.Counter;
            _user->Hash = session->User.Hash;
            _sheepFarm->Part.SetValue(1);
            _chickenFarm->Part.SetValue(0);
            _cowFarm->Part.SetValue(0);
            // Level k reads settings row k - 1, so a farm starts with the fair and the collector at level 1:
            // at 0 the pen refuses every merge and the collector reads a row that does not exist.
            for (auto* farm : {_sheepFarm.get(), _chickenFarm.get(), _cowFarm.get()})
            {
                farm->Fair.SetValue(1);
                farm->CollectorLevel.SetValue(1);
            }
            InitTerritories();
            SaveGame();
        }
        else if (session)
        {
            LoadReturning(*session, load.OfflineTime);
        }

        _user->Daily = load.Daily;
        TimeToNewDay.SetValue(load.TimeToNewDay);
        InitAnalytics();
        InitAudio();
        LoadFarmScene();
        _interval->StartRoutine();
        _state = StartState::Loaded;
    }
    catch (const std::exception& error)
    {
        ShowErrorScreen(error.what());
    }
}

void GameSession::ShowErrorScreen(const std::string& why)
{
    _state = StartState::Failed;
    _failureText = why;
    Engine::Log::Line("the game could not start: " + why);
    if (auto* screen = ErrorScreen.Get())
        screen->SetActive(true);
}

void GameSession::SaveGame()
{
    if (_saveDataComponent)
        _saveDataComponent->SaveGame();
    else
    {
        assert(_networkComponent && "the session object saves through its save component or its server client");
        _networkComponent->SaveData();
    }
}

void GameSession::StartOffline(const Components::Session::SaveSession& data, const OfflineStart& start)
{
    assert(_state == StartState::Created && "a session object starts once");
    if (_state != StartState::Created)
        return;
    _offline = true;
    LoadReturning(data, start.offlineSeconds);
    _user->Daily = start.daily;
    TimeToNewDay.SetValue(start.timeToNewDay);
    InitAnalytics();
    InitAudio();
    if (Farm(data.ActiveFarm))
        _activeFarm = data.ActiveFarm;
    else
    {
        Engine::Log::Once("session.offline-active-farm", "the session's active farm names no farm; the sheep farm is shown");
        _activeFarm = FarmType::Sheep;
    }
    _isLoad = true;
    if (_interval)
        _interval->StartRoutine();
    else
        Engine::Log::Once("session.offline-tick", "the session object has no tick; nothing moves");
    _state = StartState::Loaded;
}

void GameSession::StartOffline(const Components::Session::SaveSession& data)
{
    StartOffline(data, OfflineStart{});
}

void GameSession::LoadReturning(const Components::Session::SaveSession& data, int offlineTime)
{
    LoadSession(data);
    // The session record does not carry the free-money timers: they wait in the stored settings.
    auto& settings = Engine::StoredSettings::I();
    _sheepFarm->FreeSoftTimer.SetValue(settings.GetInt(Keys::SheepFreeSoftTimer, 0));
    _chickenFarm->FreeSoftTimer.SetValue(settings.GetInt(Keys::ChickenFreeSoftTimer, 0));
    _cowFarm->FreeSoftTimer.SetValue(settings.GetInt(Keys::CowFreeSoftTimer, 0));
    if (_autoProgressComponent)
        _autoProgressComponent->Progress(offlineTime);
    else
        Engine::Log::Once("session.progress", "no offline progress on this session object");
}

void GameSession::LoadSession(const Components::Session::SaveSession& data)
{
    _user = std::make_unique<Models::UserModel>(data.User);
    _sheepFarm = std::make_unique<Models::FarmModel>(data.SheepFarm);
    _chickenFarm = std::make_unique<Models::FarmModel>(data.ChickenFarm);
    _cowFarm = std::make_unique<Models::FarmModel>(data.CowFarm);
    if (_sheepFarm->Territories().empty())
        InitTerritories();
}

void GameSession::InitTerritories()
{
    const auto& basic = Definitions::DefsFacade::I().BasicTerritories();
    auto add = [](Models::FarmModel& farm, const std::vector<std::shared_ptr<const Data::TerritoryData>>& cells) {
        for (const auto& cell : cells)
            farm.AddTerritory(std::make_shared<Data::TerritoryData>(*cell));
    };
    add(*_sheepFarm, basic.SheepFarm);
    add(*_chickenFarm, basic.ChickenFarm);
    add(*_cowFarm, basic.CowFarm);
}

void GameSession::InitAnalytics()
{
    if (!IsApiKey(_analyticsApiKey))
        Engine::Log::Once("session.analytics-key", "the analytics API key is not 32 lowercase hexadecimal characters");
    auto& analytics = Engine::Services::Analytics();
    analytics.Initialize(_analyticsApiKey);
    analytics.SetUserProperty("test", "A");
    analytics.SetUserProperty("platform", "android");
}

void GameSession::InitAudio()
{
    auto& settings = Engine::StoredSettings::I();
    if (!settings.HasKey(Keys::Music))
        settings.SetInt(Keys::Music, SaveData::DefaultVolume);
    if (!_musicPlayer)
    {
        Engine::Log::Once("session.music", "the session object has no music player");
        return;
    }
    _musicPlayer->SetVolume(static_cast<float>(settings.GetInt(Keys::Music, SaveData::DefaultVolume)) / 10.0f);
    _musicPlayer->Play();
}

void GameSession::LoadFarmScene()
{
    _isLoad = true;
    auto& settings = Engine::StoredSettings::I();
    _activeFarm = static_cast<FarmType>(settings.GetInt(Keys::ActiveFarm, 0));
    const char* name = SaveData::FarmName(_activeFarm);
    if (!name)
    {
        Engine::Log::Once("session.active-farm", "the stored active farm names no farm; no farm scene is loaded");
        return;
    }
    const std::string doneKey = SaveData::DoneKey(_activeFarm);
    if (!settings.HasKey(doneKey))
        settings.SetInt(doneKey, 0);
    GetGameObject()->GetWorld().LoadScene(std::string(name) + "Farm");
}

void GameSession::TimerTick()
{
    DecrementTimeToNewDay();
    _sheepFarm->DecrementDiamondAnimalTime(1);
    _chickenFarm->DecrementDiamondAnimalTime(1);
    _cowFarm->DecrementDiamondAnimalTime(1);
    Components::Session::AdsUtils::DecrementInterstitialTime();
}

void GameSession::DecrementTimeToNewDay()
{
    if (TimeToNewDay.Value() <= 0)
    {
        // Reset before anything is sent, so a slow or failing request never starts a second new day.
        TimeToNewDay.SetValue(DaySeconds);
        _sheepFarm->ClearBoosts();
        _chickenFarm->ClearBoosts();
        _cowFarm->ClearBoosts();
        _user->TakeFreeDiamondTime.SetValue(0);
        _user->TakenFreeDiamonds.SetValue(false);
        StartRoutine(UpdateNewDay());
        return;
    }
    TimeToNewDay.SetValue(TimeToNewDay.Value() - 1);
}

Engine::Routine GameSession::UpdateNewDay()
{
    // Without a server nobody can refuse the new day.
    bool advance = _offline;
    if (!_offline)
    {
        try
        {
            if (!_networkComponent)
                throw std::logic_error("the session object has no server client");
            auto response = co_await _networkComponent->NewDay();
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
    _user->Daily = _user->Daily + 1 > 7 ? 1 : _user->Daily + 1;
    _user->CurrentDay += 1;
    _user->TakenDailyAward = false;
}

void GameSession::ShowInterstitialWithDelay(const std::string& type)
{
    StartRoutine(InterstitialAfterDelay(type));
}

Engine::Routine GameSession::InterstitialAfterDelay(std::string type)
{
    co_await Engine::Wait(InterstitialDelay);
    Components::Session::AdsUtils::TryShowInterstitial(type);
}

void GameSession::ResetSave()
{
    Components::Session::SaveDataComponent::ResetSave();
}

Components::Session::SaveSession GameSession::CreateSaveSession() const
{
    Components::Session::SaveSession session;
    session.ActiveFarm = _activeFarm;
    session.SheepFarm = Components::Session::SaveFarmModelData(*_sheepFarm);
    session.ChickenFarm = Components::Session::SaveFarmModelData(*_chickenFarm);
    session.CowFarm = Components::Session::SaveFarmModelData(*_cowFarm);
    session.SaveTime = 0;
    session.User = Components::Session::SaveUserData(*_user);
    return session;
}

} // namespace Orvelle::Model
