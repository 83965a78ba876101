// Picking an animal up and dropping it: a short touch is a tap (it collects the produce), a longer one moves
// the animal with the pointer; the drop places it in the pen, asks to expel it from a forest or from outside
// the field, and tries a free merge with an animal of the same breed within reach.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/Layers.h"
#include "game/Utils/Event.h"

namespace Orvelle::Components::Animals
{

class AnimalSpawner;
class BrainComponent;
class MergeComponent;

class DragComponent : public Engine::Component,
                      public Engine::IPointerDownHandler,
                      public Engine::IDragHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IEndDragHandler
{
public:
    struct Settings
    {
        Engine::LayerMask mergeZoneLayer = Engine::Layers::None; // the pen's side zones
        float castRadius = 0.005f;
        float maxDragCount = 0.05f; // a release after less travel is a tap
        bool mergeLeft = false;     // the pen's zones are left and right instead of top and bottom
    };

    DragComponent() = default;
    explicit DragComponent(Settings settings) : _settings(settings) {}

    // Reactions bound by the template.
    Utils::Event<> OnPointerDownEvent;
    Utils::Event<> OnDragStartEvent;
    Utils::Event<> OnDragEndEvent;
    Utils::Event<> OnClickEvent;

    bool Drag() const { return _drag; }
    float DragCount() const { return _dragCount; }

    // The pointer handlers, also callable directly with world positions.
    void PointerDown();
    void PointerMove(Engine::Vec2 worldPointer);
    void PointerUp();
    void DragEnd();

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

protected:
    void Start() override;

private:
    void Drop();
    void AskToExpel(AnimalSpawner& spawner);

    Settings _settings;
    Engine::Vec2 _dragOffset{};
    float _dragCount = 0.0f;
    bool _drag = false;
    Engine::Ref<BrainComponent> _brainComponent;
    Engine::Ref<MergeComponent> _mergeComponent;
};

} // namespace Orvelle::Components::Animals
