// A pressable interface control: interactable or not, a colour-tint transition of its target graphic through
// normal, highlighted (pointer over it), pressed and disabled, a click signal, and a state-changed signal
// for components that tint their own parts (buttons with several texts and an icon).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"

namespace Orvelle::Engine
{

enum class SelectionState
{
    Normal,
    Highlighted,
    Pressed,
    Disabled,
};

struct ColorBlock
{
    Color normal = Color::White();
    Color highlighted = Color::Hex(0xf5f5f5);
    Color pressed = Color::Hex(0xc8c8c8);
    Color disabled = {0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler
{
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on);
    // Interactable, and no canvas group above it says otherwise.
    bool IsInteractable() const;
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    // The graphic the tint goes to; this object's own graphic when not set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* g) { _target = g; }
    SelectionState State() const { return _state; }

    Signal<>& OnClick() { return _onClick; }
    Signal<SelectionState>& OnStateChanged() { return _onStateChanged; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Evaluate(bool instant);
    bool _interactable = true;
    bool _pointerDown = false;
    bool _pointerInside = false;
    SelectionState _state = SelectionState::Normal;
    bool _stateShown = false;
    ColorBlock _colors;
    Ref<Graphic> _target;
    Signal<> _onClick;
    Signal<SelectionState> _onStateChanged;
};

} // namespace Orvelle::Engine
