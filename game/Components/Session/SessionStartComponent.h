// The session object's start-up: asks the game server who the player is and loads their session (or starts
// one without a server), builds the models from the record, starts the analytics, the music and the tick,
// shows the first farm scene or the error screen, and asks the server before each new day moves the award.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Task.h"
#include "game/Model/GameSession.h"

#include <functional>
#include <string>

namespace Orvelle::Engine
{
class AudioSource;
class GameObject;
class Text;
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

class SessionStartComponent : public Engine::Component
{
public:
    static constexpr double InterstitialDelay = 2.0;

    // The parts of the session object the start-up drives; any may be missing (tools and tests).
    struct Parts
    {
        Network::NetworkComponent* network = nullptr;
        SaveDataComponent* saveData = nullptr;
        AutoProgressComponent* autoProgress = nullptr;
        IntervalComponent* interval = nullptr;
        BalanceComponent* balance = nullptr;
        Engine::AudioSource* music = nullptr;
    };

    // What a server would tell a returning player at start-up, for a start without one.
    struct OfflineStart
    {
        int offlineSeconds = 0; // time away, caught up at once by the offline progress
        int timeToNewDay = Model::GameSession::DaySeconds;
        int daily = 1; // day of the seven-day award cycle
    };

    // The start-up of a session's object, or nullptr when it has none.
    static SessionStartComponent* Of(const Model::GameSession& session);
    // The session's server client and balance; nullptr for none or for a session without its start-up
    // (previews and bare test scenes).
    static Network::NetworkComponent* NetworkOf(const Model::GameSession* session);
    static BalanceComponent* BalanceOf(const Model::GameSession* session);

    // Data of the session object, set by its builder before it wakes.
    void SetSession(Model::GameSession* session) { _session = session; }
    Model::GameSession* Session() const { return _session.Get(); }
    void SetParts(const Parts& parts) { _parts = parts; }
    // The analytics client's API key: 32 lowercase hexadecimal characters.
    void SetAnalyticsApiKey(std::string key) { _analyticsApiKey = std::move(key); }
    const std::string& AnalyticsApiKey() const { return _analyticsApiKey; }
    // There is no game server: the start-up then waits for StartOffline, saves go nowhere (the save
    // component logs that once) and a new day needs nobody's consent.
    void SetOffline(bool offline) { _offline = offline; }
    bool Offline() const { return _offline; }
    // The error screen and its text; hidden until the start-up fails.
    void SetErrorScreen(Engine::GameObject* screen, Engine::Ref<Engine::Text> text);
    // Whether the failed start-up got no answer at all (no connection) rather than one it could not use.
    bool FailedWithoutAnswer() const { return _failedWithoutAnswer; }
    // Starts again after a failed start-up (the error screen's Retry); nothing otherwise.
    void RetryStart();
    // Called once the start-up has failed (the state is Failed), for the error screen to explain it.
    std::function<void()> onStartFailed;
    // Called once the farm has loaded (the state is Loaded), for notices about what was repaired on the way.
    std::function<void()> onStartLoaded;
    Engine::GameObject* ErrorScreen() const { return _errorScreen.Get(); }
    Engine::Text* ErrorText() const { return _errorText.Get(); }

    Network::NetworkComponent* Network() const { return _parts.network; }
    SaveDataComponent* SaveData() const { return _parts.saveData; }
    IntervalComponent* Interval() const { return _parts.interval; }
    BalanceComponent* Balance() const { return _parts.balance; }

    // Starts the game from a session record without a server, for tools and tests: builds the models as a
    // returning player's load does (basic territories when the record has none, the free-money timers from
    // the stored settings, the offline progress), takes the shown farm from the record, starts the analytics,
    // the music and the tick, and marks the game loaded. It loads no farm scene. Call it once, on a session
    // object that has not started (built offline, or not yet woken).
    void StartOffline(const SaveSession& data, const OfflineStart& start);
    void StartOffline(const SaveSession& data);

    // Waits two seconds of game time on this object, then offers an interstitial of place `type`.
    void ShowInterstitialWithDelay(const std::string& type);

protected:
    void Awake() override;

private:
    Engine::Routine StartSession();
    void LoadSession(const SaveSession& data);
    void LoadReturning(const SaveSession& data, int offlineTime);
    void InitTerritories();
    void InitAnalytics();
    void InitAudio();
    void LoadFarmScene();
    void ShowErrorScreen(const std::string& why, bool noAnswer = false);
    void SaveGame();
    Engine::Routine UpdateNewDay();
    Engine::Routine InterstitialAfterDelay(std::string type);

    Engine::Ref<Model::GameSession> _session;
    Parts _parts;
    std::string _analyticsApiKey;
    bool _offline = false;
    Engine::Ref<Engine::GameObject> _errorScreen;
    Engine::Ref<Engine::Text> _errorText;
    bool _failedWithoutAnswer = false;
};

} // namespace Orvelle::Components::Session
