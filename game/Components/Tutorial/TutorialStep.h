// One entry of a first tutorial's step list: the tutorial value at which it shows, its overlay object, how
// much finishing it adds to the value, whether a tap anywhere on the dimming finishes it, and the pause
// before the next step. Filled by the tutorial's layout.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Orvelle::Components::Tutorial
{

class TutorialStep
{
public:
    TutorialStep() = default;
    TutorialStep(int step, Engine::GameObject* object, int doneCount, bool generalClick,
                 float delayToNextStep)
        : _step(step), _object(object), _doneCount(doneCount), _generalClick(generalClick),
          _delayToNextStep(delayToNextStep)
    {
    }

    int Step() const { return _step; }
    Engine::GameObject* Object() const { return _object.Get(); }
    int DoneCount() const { return _doneCount; }
    bool GeneralClick() const { return _generalClick; }
    // Seconds before the next step is shown once this one is done.
    float DelayToNextStep() const { return _delayToNextStep; }

private:
    int _step = 0;
    Engine::Ref<Engine::GameObject> _object;
    int _doneCount = 10;
    bool _generalClick = false;
    float _delayToNextStep = 2.0f;
};

} // namespace Orvelle::Components::Tutorial
