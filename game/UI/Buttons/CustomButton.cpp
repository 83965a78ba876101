#include "game/UI/Buttons/CustomButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvelle::UI::Buttons
{

namespace
{
void Tint(Engine::Graphic* part, Engine::Color tint)
{
    if (part && part->IsActiveAndEnabled())
        part->CrossFadeColor(tint, 0);
}

void SetPlain(Engine::Text* slot, const std::string& text)
{
    if (slot)
        slot->SetText(text);
}
} // namespace

void CustomButton::SetSlots(const Slots& slots)
{
    _leftText = slots.leftText;
    _centerText = slots.centerText;
    _rightText = slots.rightText;
    _icon = slots.icon;
    _icons = slots.icons;
    _background = slots.background;
    for (Engine::Text* text : {slots.leftText, slots.centerText, slots.rightText})
        if (text)
            text->SetRichText(false);
}

void CustomButton::Awake()
{
    _stateChanged = OnStateChanged().Connect([this](Engine::SelectionState state) { OnState(state); });
}

void CustomButton::OnState(Engine::SelectionState state)
{
    if (!IsInteractable())
        return;
    Engine::Color tint = state == Engine::SelectionState::Pressed ? PressedTint : Engine::Color::White();
    Tint(_leftText.Get(), tint);
    Tint(_centerText.Get(), tint);
    Tint(_rightText.Get(), tint);
    Tint(_icon.Get(), tint);
}

void CustomButton::SetLeftText(const std::string& text) { SetPlain(_leftText.Get(), text); }
void CustomButton::SetCenterText(const std::string& text) { SetPlain(_centerText.Get(), text); }
void CustomButton::SetRightText(const std::string& text) { SetPlain(_rightText.Get(), text); }

void CustomButton::SetIconSprite(ButtonIconType type)
{
    auto index = static_cast<size_t>(type);
    if (_icon && index < _icons.size())
        _icon->SetSprite(_icons[index]);
}

void CustomButton::SetBackground(const Engine::Sprite& picture)
{
    if (_background)
        _background->SetSprite(picture);
}

void CustomButton::SetActiveIcon(bool active)
{
    if (_icon)
        _icon->GetGameObject()->SetActive(active);
}

} // namespace Orvelle::UI::Buttons
