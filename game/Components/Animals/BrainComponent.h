// How an animal walks on its own: every frame it wanders, walks to a chosen point, waits in the merging pen
// or is put back onto the least crowded pasture or pond; every physics step its body gets the velocity.
// Decisions count frames, not seconds. Wander directions are not normalised, aim directions are.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Layers.h"
#include "game/Components/Animals/FieldCell.h"

#include <optional>

namespace Orvelle::Engine
{
class Collider2D;
class Rigidbody2D;
} // namespace Orvelle::Engine

namespace Orvelle::Components::Animals
{

class AnimalAnimationComponent;
class AnimalSpawner;
class DragComponent;
class IMergingPen;
class MergeComponent;

class BrainComponent : public Engine::Component
{
public:
    struct Settings
    {
        float speed = 0.5f;           // world units per second at direction length 1
        float territorySize = 1.875f; // cell size
        float animalSize = 0.4f;      // margin kept from cell edges
        float leftSide = -0.6f;       // x limits of the field
        float rightSide = 4.35f;
        int lastColumn = 2;                          // the grid's rightmost column
        int topRow = 7;                              // the grid's top row
        Engine::Ref<Engine::Collider2D> closedCheck; // touches forests and the field's edge
        Engine::LayerMask closedMask = Engine::Layers::None;
        Engine::Ref<Engine::Collider2D> anotherAnimalCheck; // touches another animal
        Engine::LayerMask animalMask = Engine::Layers::None;
        int type = 1;
        bool expel = false;
    };

    BrainComponent() = default;
    explicit BrainComponent(Settings settings);

    void OnDragStart();
    // A failed pen merge: stop, leave the pen state, face the first code.
    void SetClearState();
    // Placed in the pen.
    void SetOnMerge();
    void SetAim(float x, float y);
    void SetVector(int vector);
    // Finds the territory under the animal again (every frame, and at a drop).
    void Locate();

    const FieldCell* CurrentTerritory() const { return _currentTerritory ? &*_currentTerritory : nullptr; }
    // The pen under the animal, or nullptr.
    IMergingPen* MergingTerritory() const;
    int Type() const { return _settings.type; }
    bool IsOnMerging() const { return _isOnMerging; }
    bool IsLeftSide() const { return _isLeftSide; }
    bool Expel() const { return _settings.expel; }
    void SetExpel(bool expel) { _settings.expel = expel; }

    // State, for the tutorials and tests.
    bool Aiming() const { return _aim; }
    bool Moving() const { return _moving; }
    int Vector() const { return _vector; }
    Engine::Vec2 Direction() const { return _direction; }
    Engine::Vec2 Target() const { return _target; }
    const Settings& GetSettings() const { return _settings; }

    // Direction of a code with fresh random magnitudes (code 0: none).
    static Engine::Vec2 DirectionOf(int code);
    // The code of a direction by the signs of its components; (0, 0) gives `keep`.
    static int CodeOf(Engine::Vec2 direction, int keep);
    static int Reverse(int code);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool MovementAllowed() const;
    bool Dragged() const;
    void Wander();
    void AimStep();
    void FollowUp();
    void Teleport();
    void ClosedCheck();
    void AnimalCheck();
    void UpdateFlags();
    void Stop();
    void SetDirectionFromCode();
    void Halt();

    Settings _settings;
    Engine::Vec2 _direction{};
    Engine::Vec2 _target{};
    float _distance = 0.0f;
    bool _aim = false;
    bool _moving = false;
    bool _changeVector = false;
    bool _isOnMerging = false;
    bool _isLeftSide = false;
    int _vector = 0;
    int _counter = 0;
    int _collisionCounter = 0;
    std::optional<FieldCell> _currentTerritory;
    Engine::Ref<AnimalSpawner> _spawner;
    Engine::Ref<Engine::Rigidbody2D> _body;
    Engine::Ref<AnimalAnimationComponent> _animation;
    Engine::Ref<MergeComponent> _mergeComponent;
    Engine::Ref<DragComponent> _dragComponent;
};

} // namespace Orvelle::Components::Animals
