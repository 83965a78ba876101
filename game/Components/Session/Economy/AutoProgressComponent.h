// Offline progress: advances the whole game by the seconds it was not running, in one computation whose
// cost does not grow with the time away. Timers run down, cooldowns finish, animals produce, a collector
// that had time stores produce in the repositories, and the rest waits on the animals or lies on the field.
// Runs at start-up with the server's offline seconds, on the return from a pause, and from the tick after a
// suspension nobody announced.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace Orvelle::Model
{
class GameSession;
namespace Models
{
class FarmModel;
class UserModel;
} // namespace Models
} // namespace Orvelle::Model

namespace Orvelle::Components::Session
{

class AutoProgressComponent : public Engine::Component
{
public:
    // Gap, in seconds, above which the tick catches up.
    static constexpr int DefaultTimeOffset = 5;

    void SetGameSession(Model::GameSession* gameSession);

    // Advances the session's models by offlineTime seconds; 0 or less does nothing.
    void Progress(int offlineTime);
    // One-second tick: after a gap of more than the offset since the previous tick, catches the gap up.
    void TickTimer();
    // Pausing notes the time; the return catches up every second since, at once.
    void OnApplicationPause(bool paused) override;
    int64_t AutoprogressTime() const { return _autoprogressTime; }

    // The same computation on models held by the caller (tools, tests): the user's free-diamond wait and
    // each farm's free-money timer, then every farm that is opened and past its first tutorial.
    static void Progress(Model::Models::UserModel& user, Model::Models::FarmModel& sheepFarm,
                         Model::Models::FarmModel& chickenFarm, Model::Models::FarmModel& cowFarm,
                         int offlineTime);
    // One farm's computation (the farm's Type picks the sheep, chicken or cow rules). The caller checks that
    // the farm is opened and past its first tutorial.
    static void ProgressFarm(Model::Models::FarmModel& farm, int offlineTime);

protected:
    void Awake() override;
    void Start() override;

private:
    // Advances the models and the countdown to the new day by seconds the game did not run.
    void CatchUp(int64_t seconds);

    Engine::Ref<Model::GameSession> _gameSession;
    int _timeOffset = DefaultTimeOffset;
    int64_t _autoprogressTime = 0;
    // When the loaded game was paused; 0 while it runs.
    int64_t _pausedAt = 0;
};

} // namespace Orvelle::Components::Session
