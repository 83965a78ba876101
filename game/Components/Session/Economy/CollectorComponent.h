// The collectors of the three farms: grants collector time on the shown farm, counts every farm's time down
// once a second, and runs a farm's collector routine for as long as that farm has time, shown or not.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Components/Session/Economy/FarmCollector.h"
#include "game/Model/FarmType.h"
#include "game/Utils/Disposables/CompositeDisposable.h"

#include <memory>

namespace Orvelle::Components::Session
{

class CheckTaskComponent;

class CollectorComponent : public Engine::Component
{
public:
    // Minutes a paid extension adds.
    static constexpr int MoreCollectorMinutes = 5;

    void SetGameSession(Model::GameSession* gameSession);

    // The free collector of the current level on the shown farm, unless one is running.
    void TakeFreeCollector();
    // Five more minutes on the shown farm.
    void TakeMoreCollector();
    // One-second tick: one second less on the sheep, chicken and cow farm.
    void UpdateCollectorsTime();
    // Reports the minutes to the task check, then adds them (as seconds) on the shown farm.
    void IncrementCollectorTime(int minutes);
    void UpdateSettings();

    bool RoutineRunning(Model::FarmType farm) const;
    FarmCollector* Collector(Model::FarmType farm) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The three farms' collectors, made once the game has loaded.
    void CreateCollectors();
    void SwitchRoutine(Model::FarmType farm, int collector);
    Engine::RoutineHandle& RoutineOf(Model::FarmType farm);

    Engine::Ref<Model::GameSession> _gameSession;
    std::unique_ptr<FarmCollector> _sheepCollector;
    std::unique_ptr<FarmCollector> _chickenCollector;
    std::unique_ptr<FarmCollector> _cowCollector;
    Utils::Disposables::CompositeDisposable _trash;
    Model::Models::FarmModel* _farmModel = nullptr;
    Model::FarmType _currentFarm = Model::FarmType::Sheep;
    Engine::Ref<CheckTaskComponent> _checkTaskComponent;
    Engine::RoutineHandle _sheepRoutine;
    Engine::RoutineHandle _chickenRoutine;
    Engine::RoutineHandle _cowRoutine;
};

} // namespace Orvelle::Components::Session
