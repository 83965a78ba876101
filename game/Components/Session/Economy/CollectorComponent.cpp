/*
 * Ties each farm's collector routine to the collector time stored in its model. Once the session
 * has loaded, CreateCollectors builds the three FarmCollector objects and subscribes to each
 * farm's CollectorLevel and Collector values. From then on grants and the one-second countdown
 * only change the model, and the subscription to Collector starts or stops the routine through
 * SwitchRoutine. Grants go to the active farm, which UpdateSettings looks up anew each time, while
 * the countdown covers all three farms.
 */
#include "game/Components/Session/Economy/CollectorComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Components/FarmSceneContext.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"

namespace Orvelle::Components::Session
{

void CollectorComponent::SetGameSession(Model::GameSession* gameSession)
{
    _gameSession = gameSession;
}

using Model::FarmType;
using Model::Definitions::Tasks::TaskType;

void CollectorComponent::Awake()
{
    if (!_gameSession)
        _gameSession = GetComponent<Model::GameSession>();
}

void CollectorComponent::Start()
{
    if (Model::GameSession* session = _gameSession.Get())
        session->WhenLoaded(*this, [this] { CreateCollectors(); });
}

void CollectorComponent::CreateCollectors()
{
    Model::GameSession* session = _gameSession.Get();
    if (!session)
        return;
    UpdateSettings();
    // The collectors must exist before the subscriptions below, because SubscribeAndInvoke calls
    // its handler at once and the handlers use them without a null check or, in SwitchRoutine,
    // start nothing without one.
    _sheepCollector = std::make_unique<FarmCollector>(session, FarmType::Sheep);
    _chickenCollector = std::make_unique<FarmCollector>(session, FarmType::Chicken);
    _cowCollector = std::make_unique<FarmCollector>(session, FarmType::Cow);
    // The models are final once the game has loaded, so these subscriptions hold for the whole run.
    for (FarmType farm : {FarmType::Sheep, FarmType::Chicken, FarmType::Cow})
    {
        _trash.Retain(session->Farm(farm)->CollectorLevel.SubscribeAndInvoke(
            [this](const int&, const int&)
            {
                // A level change on one farm refreshes the delay of all three collectors.
                _sheepCollector->UpdateDelay();
                _chickenCollector->UpdateDelay();
                _cowCollector->UpdateDelay();
            }));
    }
    for (FarmType farm : {FarmType::Sheep, FarmType::Chicken, FarmType::Cow})
    {
        // The immediate call also starts the routine of a farm that was loaded with collector time
        // left.
        _trash.Retain(session->Farm(farm)->Collector.SubscribeAndInvoke(
            [this, farm](const int& value, const int&) { SwitchRoutine(farm, value); }));
    }
}

void CollectorComponent::OnDestroy()
{
    // The handlers capture this, so they have to be detached before the component is gone.
    _trash.Dispose();
}

Engine::RoutineHandle& CollectorComponent::RoutineOf(FarmType farm)
{
    switch (farm)
    {
    case FarmType::Chicken:
        return _chickenRoutine;
    case FarmType::Cow:
        return _cowRoutine;
    case FarmType::Sheep:
        break;
    }
    // Sheep breaks out of the switch to this return, so every path yields a reference to a real
    // handle.
    return _sheepRoutine;
}

FarmCollector* CollectorComponent::Collector(FarmType farm) const
{
    switch (farm)
    {
    case FarmType::Sheep:
        return _sheepCollector.get();
    case FarmType::Chicken:
        return _chickenCollector.get();
    case FarmType::Cow:
        return _cowCollector.get();
    }
    return nullptr;
}

bool CollectorComponent::RoutineRunning(FarmType farm) const
{
    // RoutineOf is not const because SwitchRoutine writes through its result; here the handle is
    // only read.
    return static_cast<bool>(const_cast<CollectorComponent*>(this)->RoutineOf(farm));
}

void CollectorComponent::SwitchRoutine(FarmType farm, int collector)
{
    Engine::RoutineHandle& routine = RoutineOf(farm);
    FarmCollector* farmCollector = Collector(farm);
    // The test for an existing routine matters because the value also changes while time remains:
    // going from 300 to 299 must not start a second one.
    if (collector > 0 && !routine && farmCollector && IsActiveAndEnabled())
        routine = StartRoutine(farmCollector->StartRoutine());
    else if (collector == 0 && routine)
    {
        StopRoutine(routine);
        // The handle is cleared so that the next grant finds it empty and can start the routine
        // again.
        routine = {};
    }
}

void CollectorComponent::UpdateSettings()
{
    Model::GameSession* session = _gameSession.Get();
    if (!session)
        return;
    // Read again on each call, as the player may have moved to another farm since the last grant.
    _currentFarm = session->ActiveFarm();
    _farmModel = session->Farm(_currentFarm);
    if (!_checkTaskComponent)
        _checkTaskComponent = FarmSceneContext::Of(GetGameObject()->GetWorld()).Tasks();
}

void CollectorComponent::TakeFreeCollector()
{
    UpdateSettings();
    if (!_farmModel || _farmModel->Collector.Value() > 0)
        return;
    // The collector level serves as the row number in the farm's part table, and that row gives
    // the free minutes. Without a row nothing is granted.
    const auto* row =
        Model::Definitions::DefsFacade::I().PartRow(_currentFarm, _farmModel->CollectorLevel.Value());
    if (row)
        IncrementCollectorTime(row->Collector.Time);
}

void CollectorComponent::TakeMoreCollector()
{
    IncrementCollectorTime(MoreCollectorMinutes);
}

void CollectorComponent::IncrementCollectorTime(int minutes)
{
    UpdateSettings();
    if (!_farmModel)
        return;
    if (auto* tasks = _checkTaskComponent.Get())
        tasks->TryDoneTask(TaskType::TakeCollector, 0, minutes, -1);
    // The model keeps seconds: the 5 minutes of TakeMoreCollector arrive as 300.
    _farmModel->IncrementCollectorTime(minutes * 60);
}

void CollectorComponent::UpdateCollectorsTime()
{
    Model::GameSession* session = _gameSession.Get();
    if (!session)
        return;
    // Works on the session's farms directly, not on _farmModel, so farms that are not shown run
    // down too.
    session->SheepFarm().DecrementCollectorTime(1);
    session->ChickenFarm().DecrementCollectorTime(1);
    session->CowFarm().DecrementCollectorTime(1);
}

} // namespace Orvelle::Components::Session
