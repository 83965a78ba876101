#include "game/UI/Buttons/SlotButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvelle::UI::Buttons
{

namespace
{
// Tints a part that is there and enabled; the part's own colour stays as the layout made it.
void Tint(Engine::Graphic* part, Engine::Color tint)
{
    if (part && part->IsActiveAndEnabled())
        part->CrossFadeColor(tint, 0);
}
} // namespace

void SlotButton::TakeSlots(const Slots& slots)
{
    _leftText = slots.leftText;
    _centerText = slots.centerText;
    _rightText = slots.rightText;
    _icon = slots.icon;
    _icons = slots.icons;
    _background = slots.background;
}

void SlotButton::Awake()
{
    // The toolkit's own tint runs first (it emits after it), then the parts follow the state.
    _stateChanged = OnStateChanged().Connect([this](Engine::SelectionState state) { OnState(state); });
}

void SlotButton::OnState(Engine::SelectionState state)
{
    if (!IsInteractable())
        return;
    Engine::Color tint = state == Engine::SelectionState::Pressed ? PressedTint : Engine::Color::White();
    Tint(_leftText.Get(), tint);
    Tint(_centerText.Get(), tint);
    Tint(_rightText.Get(), tint);
    Tint(_icon.Get(), tint);
}

void SlotButton::SetIconSprite(ButtonIconType type)
{
    auto index = static_cast<size_t>(type);
    if (_icon && index < _icons.size())
        _icon->SetSprite(_icons[index]);
}

void SlotButton::SetBackground(const Engine::Sprite& picture)
{
    if (_background)
        _background->SetSprite(picture);
}

void SlotButton::SetActiveIcon(bool active)
{
    if (_icon)
        _icon->GetGameObject()->SetActive(active);
}

} // namespace Orvelle::UI::Buttons
