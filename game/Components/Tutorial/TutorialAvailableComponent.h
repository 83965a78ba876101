// Shows its object only from a step of the current farm's first tutorial on (a control the tutorial has not
// introduced yet stays hidden), and calls its reactions when the object is about to appear.
//
// Lifetime: follows the farm's Tutorial value from the moment the session has loaded until it is destroyed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/Utils/Disposables/CompositeDisposable.h"

namespace Orvelle::Model::Models
{
class FarmModel;
}

namespace Orvelle::Components::Tutorial
{

class TutorialAvailableComponent : public Engine::Component
{
public:
    TutorialAvailableComponent() = default;
    explicit TutorialAvailableComponent(int stepAvailable) : _stepAvailable(stepAvailable) {}

    // The farm to follow; without one the current farm of the session is taken once it has loaded.
    void SetFarmModel(Model::Models::FarmModel* farm);
    Engine::Signal<>& OnAvailableChange() { return _onAvailableChange; }
    int StepAvailable() const { return _stepAvailable; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Apply(int value);

    int _stepAvailable = 0;
    Engine::Signal<> _onAvailableChange;
    Model::Models::FarmModel* _farmModel = nullptr;
    Utils::Disposables::CompositeDisposable _trash;
};

} // namespace Orvelle::Components::Tutorial
