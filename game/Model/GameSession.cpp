/*
 * Keeps one live session per world and runs its load gate, its timers and the day cycle. Awake
 * marks a second session as Duplicate and destroys it, and lookups pass over such objects.
 * Callbacks given to WhenLoaded are held until MarkLoaded, so ReplaceModels has to come before it:
 * a callback may keep references to the models. TimerTick drives the countdown, and the handler
 * called at the end of a day decides whether AdvanceDay follows.
 */
#include "game/Model/GameSession.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "engine/system/System.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"

#include <utility>

namespace Orvelle::Model
{

GameSession::GameSession()
    : _user(std::make_unique<Models::UserModel>()), _sheepFarm(std::make_unique<Models::FarmModel>()),
      _chickenFarm(std::make_unique<Models::FarmModel>()), _cowFarm(std::make_unique<Models::FarmModel>())
{
    // The farms share one class, and Type selects the tutorial threshold and task chapters inside
    // it. ReplaceModels does not set it, so whoever builds replacement models must.
    _sheepFarm->Type = FarmType::Sheep;
    _chickenFarm->Type = FarmType::Chicken;
    _cowFarm->Type = FarmType::Cow;
}

GameSession::~GameSession() = default;

void GameSession::MarkLoaded()
{
    if (_isLoad)
        return;
    _isLoad = true;
    // The list is moved out before the loop, so no callback can alter the vector being walked. As
    // _isLoad is already true, a WhenLoaded call made inside a callback runs at once instead of
    // queueing.
    auto waiting = std::move(_waitingForLoad);
    _waitingForLoad.clear();
    for (auto& w : waiting)
        if (w.owner)
            w.then();
}

// May run `then` before returning, so the caller must have finished any set-up the callback relies
// on.
void GameSession::WhenLoaded(Engine::Component& owner, std::function<void()> then)
{
    if (_isLoad)
        then();
    else
        _waitingForLoad.push_back({Engine::Ref<Engine::Component>(&owner), std::move(then)});
}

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
    // The reference leads into the world's own state, so each world remembers its own session and
    // the assignments below update that memory.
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

void GameSession::Awake()
{
    // Every session object, a duplicate too, applies the system's language.
    Definitions::Localization::LocalizationManager::I().SetLocale(Engine::System::Language() == "ru" ? "ru"
                                                                                                     : "en");

    if (GetExistsSession())
    {
        // Set before Destroy, so that Find and GetExistsSession skip this object for as long as
        // the world still lists it.
        _state = StartState::Duplicate;
        GetGameObject()->GetWorld().Destroy(GetGameObject());
        return;
    }
    // Reached only when no other live session exists, so a duplicate is never kept across scene
    // loads.
    GetGameObject()->DontDestroyOnLoad();
}

GameSession* GameSession::GetExistsSession() const
{
    for (auto* session : GetGameObject()->GetWorld().FindObjectsOfType<GameSession>())
        if (session != this && session->_state != StartState::Duplicate)
            return session;
    return nullptr;
}

// The text is overwritten on each call, so a state set without one clears an earlier failure
// message.
void GameSession::SetState(StartState state, std::string failure)
{
    _state = state;
    _failureText = std::move(failure);
}

// The previous models are destroyed here, which ends the life of references taken from User() or
// the farm accessors. All four arguments must be non-null, since those accessors dereference
// without a check.
void GameSession::ReplaceModels(std::unique_ptr<Models::UserModel> user,
                                std::unique_ptr<Models::FarmModel> sheep,
                                std::unique_ptr<Models::FarmModel> chicken,
                                std::unique_ptr<Models::FarmModel> cow)
{
    _user = std::move(user);
    _sheepFarm = std::move(sheep);
    _chickenFarm = std::move(chicken);
    _cowFarm = std::move(cow);
}

void GameSession::TimerTick()
{
    DecrementTimeToNewDay();
    _sheepFarm->DecrementDiamondAnimalTime(1);
    _chickenFarm->DecrementDiamondAnimalTime(1);
    _cowFarm->DecrementDiamondAnimalTime(1);
}

void GameSession::DecrementTimeToNewDay()
{
    // A countdown at 1 is stored as 0 by one tick, and the next tick starts the new day. The
    // initial value is 0, so the first tick does the same unless a load has set the remaining
    // time.
    if (TimeToNewDay.Value() <= 0)
    {
        // Reset before anything is sent, so a slow or failing request never starts a second new day.
        TimeToNewDay.SetValue(DaySeconds);
        _sheepFarm->ClearBoosts();
        _chickenFarm->ClearBoosts();
        _cowFarm->ClearBoosts();
        _user->TakeFreeDiamondTime.SetValue(0);
        _user->TakenFreeDiamonds.SetValue(false);
        if (_newDayHandler)
            _newDayHandler();
        else
            Engine::Log::Once("session.new-day", "the session has no new-day handler; the award cycle stays");
        return;
    }
    TimeToNewDay.SetValue(TimeToNewDay.Value() - 1);
}

void GameSession::AdvanceDay()
{
    // Daily runs from 1 to 7 and wraps: 6 becomes 7, 7 becomes 1, and an unset 0 becomes 1.
    // CurrentDay keeps growing.
    _user->Daily = _user->Daily + 1 > 7 ? 1 : _user->Daily + 1;
    _user->CurrentDay += 1;
    _user->TakenDailyAward = false;
}

} // namespace Orvelle::Model
