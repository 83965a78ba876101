// The hand that shows the merge in the sheep farm's tutorial: it moves again and again from a sheep (or,
// while the step's overlay is up, from a fixed point) to the pen. While the overlay is hidden and neither of
// the first two sheep stands in the pen for a while, the step's overlay comes back.
//
// On the hand's own object, under the tutorial's canvas; points are in that canvas's units. Hidden until the
// step's progress action shows it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <optional>

namespace Orvelle::Components::Animals
{
class AnimalSpawner;
}

namespace Orvelle::Components::Tutorial
{

class SheepTutorialController;

class MergeAnimationComponent : public Engine::Component
{
public:
    struct Settings
    {
        Engine::Vec2 startPosition;    // where the hand starts while the overlay is up
        float startPause = 0.2f;       // before the hand appears, and before it moves
        float moveSeconds = 1.0f;      // from the start to the pen
        float showAgainSeconds = 7.0f; // without a sheep in the pen before the overlay returns
        Engine::Ref<SheepTutorialController> controller;
        Engine::Ref<Animals::AnimalSpawner> animalSpawner;
        // A world point as a point of the hand's canvas, or none when it cannot be told (no camera).
        std::function<std::optional<Engine::Vec2>(Engine::Vec2)> worldToCanvas;
        // The pen's world point, or none while the pen is not on the field.
        std::function<std::optional<Engine::Vec2>()> penPosition;
    };

    MergeAnimationComponent() = default;
    explicit MergeAnimationComponent(Settings settings) : _settings(std::move(settings)) {}

    // The controller is made after its steps: the builder hands it in here.
    void SetController(SheepTutorialController* controller);
    int AnimalIndex() const { return _animalIndex; }
    float ShowTimer() const { return _showTimer; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Routine Demonstrate();
    Engine::Vec2 StartPoint();
    bool AnimalInPen(int index) const;
    Engine::GameObject* Animal(int index) const;
    Engine::GameObject* Hand() const;

    Settings _settings;
    float _showTimer = 0.0f;
    int _animalIndex = 0;
    Engine::RoutineHandle _routine;
};

} // namespace Orvelle::Components::Tutorial
