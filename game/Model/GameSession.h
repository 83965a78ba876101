// The session root: one object created with the first scene and kept across every scene load. It owns the
// player and the three farms, runs the start-up against the game server, the one-second step and the new day.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Task.h"
#include "engine/ui/Text.h"
#include "game/Model/Data/AnimalData.h"
#include "game/Model/Data/Properties/IntProperty.h"
#include "game/Model/Data/TerritoryData.h"
#include "game/Model/FarmType.h"
#include "game/Model/Models/FarmModel.h"
#include "game/Model/Models/UserModel.h"

#include <functional>
#include <memory>
#include <string>

namespace Orvelle::Engine
{
class AudioSource;
class World;
} // namespace Orvelle::Engine

namespace Orvelle::Components::Session
{
class AutoProgressComponent;
class BalanceComponent;
class IntervalComponent;
class SaveDataComponent;
struct SaveSession;
namespace Network
{
class NetworkComponent;
} // namespace Network
} // namespace Orvelle::Components::Session

namespace Orvelle::UI::Windows
{
struct ConvertorData;
enum class ShopTabs;
} // namespace Orvelle::UI::Windows

namespace Orvelle::Model
{

class GameSession : public Engine::Component
{
public:
    static constexpr int DaySeconds = 86400;
    static constexpr double InterstitialDelay = 2.0;

    GameSession();
    ~GameSession() override;

    // The live session root of a world (the first one created), or nullptr before it exists.
    static GameSession* Find(Engine::World& world);

    Models::UserModel& User() const { return *_user; }
    Models::FarmModel& SheepFarm() const { return *_sheepFarm; }
    Models::FarmModel& ChickenFarm() const { return *_chickenFarm; }
    Models::FarmModel& CowFarm() const { return *_cowFarm; }
    // The farm model of a farm type; nullptr for a value outside the three farms.
    Models::FarmModel* Farm(FarmType farm) const;
    FarmType ActiveFarm() const { return _activeFarm; }
    Components::Session::BalanceComponent* Balance() const { return _balance; }
    bool IsLoad() const { return _isLoad; }

    void SetActiveFarm(FarmType farm) { _activeFarm = farm; }
    // Waits two seconds of game time on this object, then offers an interstitial of place `type`.
    void ShowInterstitialWithDelay(const std::string& type);
    // One second of the session's own timers: the new-day countdown, the diamond animals, the interstitial cooldown.
    void TimerTick();
    // Deletes the local save file and quits.
    void ResetSave();
    // The whole session as it is saved right now (SaveTime 0).
    Components::Session::SaveSession CreateSaveSession() const;

    // Seconds until the next new day.
    Data::Properties::IntProperty TimeToNewDay{0};
    // Selection slots through which a window receives its argument.
    std::shared_ptr<Data::TerritoryData> SelectedTerritory;
    std::shared_ptr<UI::Windows::ConvertorData> Convertor;
    UI::Windows::ShopTabs CurrentShopTab{};
    std::shared_ptr<Data::AnimalData> SelectedAnimal;
    // Display id for the profile panel; the session never fills it.
    std::string PlayId;
    // The first step of the cave tutorial is done.
    bool CaveTutor = false;
    // The error screen and its text; hidden until the start-up fails.
    Engine::Ref<Engine::Text> ErrorText;
    Engine::Ref<Engine::GameObject> ErrorScreen;

    // Data of the session object, set by its builder before it wakes.
    void SetComponents(Components::Session::Network::NetworkComponent* network,
                       Components::Session::SaveDataComponent* saveData,
                       Components::Session::AutoProgressComponent* autoProgress,
                       Components::Session::IntervalComponent* interval,
                       Components::Session::BalanceComponent* balance);
    void SetMusicPlayer(Engine::AudioSource* music) { _musicPlayer = music; }
    // The analytics client's API key: 32 lowercase hexadecimal characters.
    void SetAnalyticsApiKey(std::string key) { _analyticsApiKey = std::move(key); }
    const std::string& AnalyticsApiKey() const { return _analyticsApiKey; }
    // Data of the session object: there is no game server. The start-up then waits for StartOffline, saves
    // go nowhere (the save component logs that once) and a new day needs nobody's consent.
    void SetOffline(bool offline) { _offline = offline; }
    bool Offline() const { return _offline; }

    // What a server would tell a returning player at start-up, for a start without one.
    struct OfflineStart
    {
        int offlineSeconds = 0;      // time away, caught up at once by the offline progress
        int timeToNewDay = DaySeconds;
        int daily = 1;               // day of the seven-day award cycle
    };
    // Starts the game from a session record without a server, for tools and tests: builds the models as a
    // returning player's load does (basic territories when the record has none, the free-money timers from
    // the stored settings, the offline progress), takes the shown farm from the record, starts the analytics,
    // the music and the tick, and marks the game loaded. It loads no farm scene. Call it once, on a session
    // object that has not started (built offline, or not yet woken).
    void StartOffline(const Components::Session::SaveSession& data, const OfflineStart& start);
    void StartOffline(const Components::Session::SaveSession& data);


    Components::Session::Network::NetworkComponent* Network() const { return _networkComponent; }
    Components::Session::SaveDataComponent* SaveData() const { return _saveDataComponent; }
    Components::Session::IntervalComponent* Interval() const { return _interval; }

    // Start-up state, for the error screen, tools and tests.
    enum class StartState
    {
        Created,
        Duplicate,
        Starting,
        Loaded,
        Failed
    };
    StartState State() const { return _state; }
    // What went wrong when the start-up failed (written to the log as well).
    const std::string& FailureText() const { return _failureText; }
    // Whether the failed start-up got no answer at all (no connection) rather than one it could not use.
    bool FailedWithoutAnswer() const { return _failedWithoutAnswer; }
    // Starts again after a failed start-up (the error screen's Retry); nothing otherwise.
    void RetryStart();
    // Called once the start-up has failed (the state is Failed), for the error screen to explain it.
    std::function<void()> onStartFailed;
    // Called once the farm has loaded (the state is Loaded), for notices about what was repaired on the way.
    std::function<void()> onStartLoaded;

protected:
    void Awake() override;

private:
    Engine::Routine StartSession();
    void LoadSession(const Components::Session::SaveSession& data);
    void LoadReturning(const Components::Session::SaveSession& data, int offlineTime);
    void InitTerritories();
    void InitAnalytics();
    void InitAudio();
    void LoadFarmScene();
    GameSession* GetExistsSession() const;
    void DecrementTimeToNewDay();
    Engine::Routine UpdateNewDay();
    Engine::Routine InterstitialAfterDelay(std::string type);
    void ShowErrorScreen(const std::string& why, bool noAnswer = false);
    void SaveGame();

    Components::Session::Network::NetworkComponent* _networkComponent = nullptr;
    Components::Session::SaveDataComponent* _saveDataComponent = nullptr;
    Components::Session::AutoProgressComponent* _autoProgressComponent = nullptr;
    Components::Session::IntervalComponent* _interval = nullptr;
    Components::Session::BalanceComponent* _balance = nullptr;
    FarmType _activeFarm = FarmType::Sheep;
    std::unique_ptr<Models::UserModel> _user;
    std::unique_ptr<Models::FarmModel> _sheepFarm;
    std::unique_ptr<Models::FarmModel> _chickenFarm;
    std::unique_ptr<Models::FarmModel> _cowFarm;
    bool _isLoad = false;
    Engine::AudioSource* _musicPlayer = nullptr;
    std::string _analyticsApiKey;
    bool _offline = false;
    StartState _state = StartState::Created;
    std::string _failureText;
    bool _failedWithoutAnswer = false;
};

} // namespace Orvelle::Model
