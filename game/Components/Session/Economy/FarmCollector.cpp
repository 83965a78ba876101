/*
 * Moves finished produce into a repository, one piece per pass, and paces the passes by the
 * collector's level. Run repeats TryCollect: after a collected piece it waits _delay, otherwise it
 * tries again on the next frame. The model is looked up on every pass, but _delay is cached by
 * InitSettings, so a changed level takes effect only after UpdateDelay. All three farm types share
 * this loop and part ways inside TryCollect.
 */
#include "game/Components/Session/Economy/FarmCollector.h"

#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"

#include <algorithm>
#include <limits>

namespace Orvelle::Components::Session
{

using Model::FarmType;
using Model::Data::AnimalData;
using Model::Data::TerritoriesType;
using Model::Data::TerritoryData;
using Model::Definitions::DefsFacade;

namespace
{
// Adds in 64 bits and limits the result to the int range, since a price times the boost may not
// fit an int: 2,000,000,000 plus 500,000,000 gives 2,147,483,647 instead of wrapping around.
int AddClamped(int value, int64_t add)
{
    return static_cast<int>(std::clamp<int64_t>(int64_t{value} + add, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}
} // namespace

FarmCollector::FarmCollector(Model::GameSession* gameSession, FarmType farmType)
    : _gameSession(gameSession), _farmType(farmType)
{
    InitSettings();
}

FarmCollector::FarmCollector(Model::Models::FarmModel& farmModel)
    : _farmType(farmModel.Type), _farmModel(&farmModel)
{
    InitSettings();
}

Model::Models::FarmModel* FarmCollector::CurrentModel() const
{
    return _gameSession ? _gameSession->Farm(_farmType) : _farmModel;
}

void FarmCollector::InitSettings()
{
    const auto* farm = CurrentModel();
    // Without a farm the delay keeps its value, which is 1 second on a new object.
    if (!farm)
        return;
    _currentIndex = farm->CollectorLevel.Value() - 1;
    const auto* row = DefsFacade::I().PartRow(_farmType, farm->CollectorLevel.Value());
    // A level without settings or a speed of 0 collects nothing (see TryCollect).
    const float speed = row ? row->Collector.Speed : 0.0f;
    // Speed is pieces per second, so 4 gives a pause of 0.25 seconds. A delay of 0 means switched
    // off, not without pause: TryCollect refuses to work with it.
    _delay = speed > 0.0f ? 1.0f / speed : 0.0f;
}

void FarmCollector::UpdateDelay()
{
    InitSettings();
}

bool FarmCollector::TryCollect()
{
    Model::Models::FarmModel* farm = CurrentModel();
    if (!farm || farm->Collector.Value() <= 0 || _delay <= 0.0f)
        return false;
    const auto& defs = DefsFacade::I();

    std::shared_ptr<TerritoryData> repository;
    int max = 0;
    for (const auto& territory : farm->Territories())
    {
        if (territory->Type() != TerritoriesType::Repository)
            continue;
        const auto* row = defs.PartRow(_farmType, territory->Level.Value());
        // The first repository in list order with any room wins. Having room means below the
        // maximum, not that the whole piece fits.
        if (row && territory->Volume.Value() < row->Territory.MaxRepositoryVolume)
        {
            repository = territory;
            max = row->Territory.MaxRepositoryVolume;
            break;
        }
    }
    if (!repository)
        return false;
    const int boost = farm->FeedBoostMultiply.Value();

    if (_farmType == FarmType::Chicken)
    {
        for (const auto& territory : farm->Territories())
            for (const auto& resource : territory->Resources())
            {
                // The age must exceed the limit: an egg of exactly 10 seconds is left for a later
                // pass.
                if (resource->Type == 0 || resource->Timer <= _collectDelay)
                    continue; // diamond eggs wait for the player
                const auto* breed = defs.Animal(_farmType, resource->Type);
                const int64_t value = int64_t{breed ? breed->ResourcePrice : 0} * boost;
                resource->Collected.SetValue(true);
                repository->Money.SetValue(AddClamped(repository->Money.Value(), value));
                // An egg takes one unit whatever its price. The repository was below its maximum
                // when chosen, so one more cannot overfill it.
                repository->Volume.SetValue(AddClamped(repository->Volume.Value(), 1));
                territory->RemoveResource(resource);
                // Returning straight after the removal keeps the pass to one egg and never
                // continues the loops over a changed list.
                return true;
            }
        return false;
    }

    for (const auto& animal : farm->Animals())
    {
        if (animal->Volume.Value() != AnimalData::FullVolume || animal->Type() == 0)
            continue; // diamond animals are harvested by the player only
        const auto* breed = defs.Animal(_farmType, animal->Type());
        const int64_t value = int64_t{breed ? breed->ResourcePrice : 0} * boost;
        // A cow repository measures its fill in money; a sheep repository in units of wool.
        const int64_t amount = _farmType == FarmType::Cow ? value : 1;
        animal->CollectVolume();
        repository->Money.SetValue(AddClamped(repository->Money.Value(), value));
        // Milk may overshoot, so the fill is cut at the maximum while the money is credited in
        // full: with a fill of 95 of 100 and a value of 20, Volume becomes 100 and Money still
        // grows by 20.
        repository->Volume.SetValue(std::min(AddClamped(repository->Volume.Value(), amount), max));
        return true;
    }
    return false;
}

Engine::Routine FarmCollector::Run()
{
    for (;;)
    {
        // TryCollect returns true only with a delay above 0, so this wait has a real length. The
        // frame's wait in the other branch keeps an idle collector from spinning forever inside
        // one frame.
        if (TryCollect())
            co_await Engine::Wait(_delay);
        else
            co_await Engine::NextFrame();
    }
}

Engine::Routine FarmCollector::StartCollector()
{
    return Run();
}

Engine::Routine FarmCollector::StartMilkCollector()
{
    return Run();
}

Engine::Routine FarmCollector::StartEggCollector()
{
    return Run();
}

Engine::Routine FarmCollector::StartRoutine()
{
    switch (_farmType)
    {
    case FarmType::Chicken:
        return StartEggCollector();
    case FarmType::Cow:
        return StartMilkCollector();
    case FarmType::Sheep:
        break;
    }
    return StartCollector();
}

} // namespace Orvelle::Components::Session
