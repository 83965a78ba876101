// Merging two animals of one breed into one of the next: after a free drop with the first animal of the same
// breed within reach, or in the pen when the second animal arrives. The farm's fair caps the breeds that
// merge; the highest breed and diamond animals never do. Keeps an animal placed in the pen at its side's
// marker.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Layers.h"
#include "game/Components/Animals/MergePosition.h"
#include "game/Utils/Event.h"

namespace Orvelle::Engine
{
class GameObject;
}

namespace Orvelle::Model::Models
{
class FarmModel;
} // namespace Orvelle::Model::Models

namespace Orvelle::Components::Animals
{

class BrainComponent;
class DragComponent;

class MergeComponent : public Engine::Component
{
public:
    struct Settings
    {
        Engine::LayerMask layer = Engine::Layers::None; // the animals' layer
        float radius = 0.45f;                           // merge reach
    };

    MergeComponent() = default;
    explicit MergeComponent(Settings settings) : _settings(settings) {}

    Utils::Event<> OnMerged;

    MergePosition Position() const { return _position; }
    void SetPosition(MergePosition position) { _position = position; }
    void ClearPosition() { _position = MergePosition::None; }

    // Free drop: merges with the first animal of the same breed within reach, if the rules allow.
    void CheckMerge();
    // Pen: merges with `other` at `point` when it is of the same breed and the fair allows; false otherwise.
    bool CheckMerge(Engine::GameObject* other, Engine::Vec2 point);

    // Whether breed `type` may merge on this farm at all (not the diamond animal, not the highest breed).
    static bool MergeableBreed(int type);

protected:
    void Start() override;
    void Update() override;

private:
    bool FirstTutorialCompleted() const;
    const Model::Models::FarmModel* Farm() const;
    void Merge(Engine::GameObject* other, Engine::Vec2 point);

    Settings _settings;
    MergePosition _position = MergePosition::None;
    Engine::Ref<BrainComponent> _brainComponent;
    Engine::Ref<DragComponent> _dragComponent;
};

} // namespace Orvelle::Components::Animals
