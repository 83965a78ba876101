/*
 * Reduces pointer flags and interactability to one selection state, then shows it as a tint.
 * Handlers record what happened and call Evaluate, which does the choosing, fading and signalling.
 * Update calls it too, because a canvas group further up can change without telling the button.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Orvelle::Engine
{

void Button::SetInteractable(bool on)
{
    _interactable = on;
    Evaluate(false);
}

bool Button::IsInteractable() const
{
    return _interactable && CanvasGroup::InteractableAt(GetGameObject());
}

Graphic* Button::TargetGraphic() const
{
    if (Graphic* g = _target.Get())
        return g;
    return GetComponent<Graphic>();
}

void Button::OnPointerDown(PointerEventData&)
{
    _pointerDown = true;
    _pointerInside = true;
    Evaluate(false);
}

void Button::OnPointerUp(PointerEventData&)
{
    _pointerDown = false;
    Evaluate(false);
}

void Button::OnPointerClick(PointerEventData&)
{
    // Checked at the click itself, not from the shown state, so a group switched off since the
    // last Evaluate still blocks it.
    if (IsActiveAndEnabled() && IsInteractable())
        _onClick.Emit();
}

void Button::OnPointerEnter(PointerEventData&)
{
    _pointerInside = true;
    Evaluate(false);
}

void Button::OnPointerExit(PointerEventData&)
{
    _pointerInside = false;
    Evaluate(false);
}

void Button::OnEnable()
{
    Evaluate(true);
}

void Button::OnDisable()
{
    _pointerDown = false;
    _pointerInside = false;
    // Takes the tint off at once, and clearing _stateShown below makes the next Evaluate apply its
    // state even if that is Normal.
    if (Graphic* g = TargetGraphic())
        g->CrossFadeColor(Color::White(), 0);
    _state = SelectionState::Normal;
    _stateShown = false;
}

void Button::Update()
{
    Evaluate(false);
}

void Button::Evaluate(bool instant)
{
    // The order is the priority: a held button stays Pressed when the pointer slides off it.
    SelectionState s = !IsInteractable() ? SelectionState::Disabled
                       : _pointerDown    ? SelectionState::Pressed
                       : _pointerInside  ? SelectionState::Highlighted
                                         : SelectionState::Normal;
    // Without this, every Update would emit the signal again.
    if (s == _state && _stateShown)
        return;
    _state = s;
    _stateShown = true;
    Color c = s == SelectionState::Disabled      ? _colors.disabled
              : s == SelectionState::Pressed     ? _colors.pressed
              : s == SelectionState::Highlighted ? _colors.highlighted
                                                 : _colors.normal;
    c = {c.r * _colors.colorMultiplier, c.g * _colors.colorMultiplier, c.b * _colors.colorMultiplier,
         c.a * _colors.colorMultiplier};
    if (Graphic* g = TargetGraphic())
        g->CrossFadeColor(c, instant ? 0 : _colors.fadeDuration);
    _onStateChanged.Emit(s);
}

} // namespace Orvelle::Engine
