/*
 * Measures the active farm's state on each tick and passes the totals to the task checker as
 * progress. Start waits for the session to load before Take caches the farm, its number and the
 * checker. Check takes them again when the active farm has changed or the checker is gone.
 */
#include "game/Components/Session/Economy/TaskIntervalComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Components/FarmSceneContext.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Model/GameSession.h"

#include <algorithm>
#include <limits>

namespace Orvelle::Components::Session
{

void TaskIntervalComponent::SetGameSession(Model::GameSession* gameSession)
{
    _gameSession = gameSession;
}

using Model::Data::TerritoriesType;
using Model::Definitions::Tasks::TaskType;

void TaskIntervalComponent::Awake()
{
    if (!_gameSession)
        _gameSession = Model::GameSession::Find(GetGameObject()->GetWorld());
}

void TaskIntervalComponent::Start()
{
    if (Model::GameSession* session = _gameSession.Get())
        session->WhenLoaded(*this, [this] { Take(); });
}

void TaskIntervalComponent::Take()
{
    Model::GameSession* session = _gameSession.Get();
    if (!session)
        return;
    _currentFarm = static_cast<int>(session->ActiveFarm());
    _farmModel = session->Farm(session->ActiveFarm());
    _checkTaskComponent = FarmSceneContext::Of(GetGameObject()->GetWorld()).Tasks();
}

void TaskIntervalComponent::Check()
{
    Model::GameSession* session = _gameSession.Get();
    if (!session)
        return;
    // A missing checker is looked up again on each tick, so one that appears later is still found.
    if (_currentFarm != static_cast<int>(session->ActiveFarm()) || !_checkTaskComponent)
        Take();
    CheckTaskComponent* tasks = _checkTaskComponent.Get();
    if (!tasks || !_farmModel)
        return;
    // Progress is a 32-bit count: money beyond it reports as the largest count.
    const uint64_t money = _farmModel->Money.Value();
    // The limit is applied before the cast: 3,000,000,000 reports as 2,147,483,647, where a plain
    // cast would turn negative.
    const int progress = static_cast<int>(std::min<uint64_t>(money, std::numeric_limits<int>::max()));
    tasks->TryDoneTask(TaskType::CollectMoney, 0, 0, progress);
    if (_farmModel->Type == Model::FarmType::Cow)
    {
        // The sum is kept in 64 bits so that several large volumes do not overflow an int before
        // the clamp below.
        int64_t milk = 0;
        for (const auto& territory : _farmModel->Territories())
            if (territory->Type() == TerritoriesType::Repository)
                milk += territory->Volume.Value();
        tasks->TryDoneTask(TaskType::SaveMilk, 0, 0,
                           static_cast<int>(std::clamp<int64_t>(milk, 0, std::numeric_limits<int>::max())));
    }
}

} // namespace Orvelle::Components::Session
