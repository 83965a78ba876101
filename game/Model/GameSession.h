// The session root: one object created with the first scene and kept across every scene load. It owns the
// player and the three farms, their one-second timers and the new-day countdown; the start-up component on
// the same object loads it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Task.h"
#include "game/Model/Data/AnimalData.h"
#include "game/Model/Data/Properties/IntProperty.h"
#include "game/Model/Data/TerritoryData.h"
#include "game/Model/FarmType.h"
#include "game/Model/Models/FarmModel.h"
#include "game/Model/Models/UserModel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Orvelle::Engine
{
class World;
} // namespace Orvelle::Engine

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
    bool IsLoad() const { return _isLoad; }

    void SetActiveFarm(FarmType farm) { _activeFarm = farm; }
    // One second of the session's own timers: the new-day countdown and the diamond animals. When the day
    // is over the boosts and the free-diamond offer end at once, and the new-day handler is asked whether
    // the award cycle moves on.
    void TimerTick();
    // Asked once per new day; it calls AdvanceDay when the day may move on. Without one the day stays.
    void SetNewDayHandler(std::function<void()> handler) { _newDayHandler = std::move(handler); }
    // The next day of the award cycle: Daily 1-7 round, one more CurrentDay, the daily award to take.
    void AdvanceDay();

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
    // The models a load built, in place of the current ones.
    void ReplaceModels(std::unique_ptr<Models::UserModel> user, std::unique_ptr<Models::FarmModel> sheep,
                       std::unique_ptr<Models::FarmModel> chicken, std::unique_ptr<Models::FarmModel> cow);
    // The game is loaded: the field and the tick may use the models. Runs what waited for it, once.
    void MarkLoaded();
    // Runs `then` once the game has loaded: at once when it already has, else when it does, unless `owner`
    // is destroyed by then. What the load replaces (the models) is final when `then` runs.
    void WhenLoaded(Engine::Component& owner, std::function<void()> then);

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
    // Set by the start-up as it goes; `failure` with Failed.
    void SetState(StartState state, std::string failure = {});

protected:
    void Awake() override;

private:
    GameSession* GetExistsSession() const;
    void DecrementTimeToNewDay();

    FarmType _activeFarm = FarmType::Sheep;
    std::unique_ptr<Models::UserModel> _user;
    std::unique_ptr<Models::FarmModel> _sheepFarm;
    std::unique_ptr<Models::FarmModel> _chickenFarm;
    std::unique_ptr<Models::FarmModel> _cowFarm;
    bool _isLoad = false;
    struct Waiting
    {
        Engine::Ref<Engine::Component> owner;
        std::function<void()> then;
    };
    std::vector<Waiting> _waitingForLoad;
    std::function<void()> _newDayHandler;
    StartState _state = StartState::Created;
    std::string _failureText;
};

} // namespace Orvelle::Model
