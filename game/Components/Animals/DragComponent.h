// Picking an animal up and dropping it. The event system tells a tap from a drag: a press released without
// a drag is a tap (it collects the produce; before the first tutorial lets animals be carried, every press
// is one); a drag moves the animal with the pointer, and its end drops it: into the pen, with a question to
// expel it from a forest or from outside the field, and with a free merge with an animal of the same breed
// within reach.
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
                      public Engine::IPointerUpHandler,
                      public Engine::IPointerClickHandler,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler
{
public:
    struct Settings
    {
        Engine::LayerMask mergeZoneLayer = Engine::Layers::None; // the pen's side zones
        float castRadius = 0.005f;
        bool mergeLeft = false; // the pen's zones are left and right instead of top and bottom
    };

    DragComponent() = default;
    explicit DragComponent(Settings settings) : _settings(settings) {}

    // Reactions bound by the template.
    Utils::Event<> OnPointerDownEvent;
    Utils::Event<> OnDragStartEvent;
    Utils::Event<> OnDragEndEvent;
    Utils::Event<> OnClickEvent;

    // The animal follows the pointer.
    bool Drag() const { return _drag; }

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnPointerClick(Engine::PointerEventData& e) override;
    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

protected:
    void Start() override;

private:
    bool Modal() const;
    void Drop();
    void AskToExpel(AnimalSpawner& spawner);

    Settings _settings;
    Engine::Vec2 _dragOffset{};
    bool _drag = false;
    Engine::Ref<BrainComponent> _brainComponent;
    Engine::Ref<MergeComponent> _mergeComponent;
};

} // namespace Orvelle::Components::Animals
