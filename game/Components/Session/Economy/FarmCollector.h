// The collector of one farm: a worker that, while the farm has collector time, moves full wool and milk
// (never a diamond animal's) or eggs older than ten seconds (never a diamond egg) into the first
// repository with room, one piece per 1 / Speed seconds, Speed from the farm's collector level.
#pragma once

#include "engine/routine/Routine.h"
#include "game/Model/FarmType.h"

namespace Orvelle::Model
{
class GameSession;
namespace Models
{
class FarmModel;
}
} // namespace Orvelle::Model

namespace Orvelle::Components::Session
{

class FarmCollector
{
public:
    // Minimum age, in seconds, of an egg the egg catcher takes.
    static constexpr float CollectDelay = 10.0f;

    // Follows the session's model of that farm.
    FarmCollector(Model::GameSession* gameSession, Model::FarmType farmType);
    // Works on one model for its whole life (tools, tests).
    explicit FarmCollector(Model::Models::FarmModel& farmModel);

    // Re-reads the collector settings after a level change; the next pause uses them.
    void UpdateDelay();
    float Delay() const { return _delay; }

    // The routines, for the component that runs them: shearing (sheep), milking (cow), egg picking
    // (chicken). Each repeats one pass until it is stopped; the object must outlive it.
    Engine::Routine StartCollector();
    Engine::Routine StartMilkCollector();
    Engine::Routine StartEggCollector();
    // The routine of this collector's farm.
    Engine::Routine StartRoutine();

    // One pass without the waits: true when a piece was collected (the routine then pauses Delay seconds),
    // false when there was no collector time, no repository with room or nothing ready (a frame's wait).
    bool TryCollect();

private:
    void InitSettings();
    Model::Models::FarmModel* CurrentModel() const;
    Engine::Routine Run();

    Model::GameSession* _gameSession = nullptr;
    Model::FarmType _farmType = Model::FarmType::Sheep;
    Model::Models::FarmModel* _farmModel = nullptr;
    int _currentIndex = 0;
    float _delay = 1.0f;
    float _collectDelay = CollectDelay;
};

} // namespace Orvelle::Components::Session
