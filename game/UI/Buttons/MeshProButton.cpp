#include "game/UI/Buttons/MeshProButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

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

void MeshProButton::SetSlots(const Slots& slots)
{
    _leftText = slots.leftText;
    _centerText = slots.centerText;
    _rightText = slots.rightText;
    _icon = slots.icon;
    _icons = slots.icons;
    _background = slots.background;
    _layoutGroup = slots.layoutGroup;
}

void MeshProButton::Awake()
{
    // The toolkit's own tint runs first (it emits after it), then the parts follow the state.
    _stateChanged = OnStateChanged().Connect([this](Engine::SelectionState state) { OnState(state); });
}

void MeshProButton::OnState(Engine::SelectionState state)
{
    if (!IsInteractable())
        return;
    Engine::Color tint = state == Engine::SelectionState::Pressed ? PressedTint : Engine::Color::White();
    Tint(_leftText.Get(), tint);
    Tint(_centerText.Get(), tint);
    Tint(_rightText.Get(), tint);
    Tint(_icon.Get(), tint);
}

void MeshProButton::SetLeftText(const std::string& text)
{
    if (_leftText)
        _leftText->SetText(text);
}

void MeshProButton::SetCenterText(const std::string& text)
{
    if (!_centerText)
        return;
    _centerText->SetText(text);
    _centerText->GetGameObject()->SetActive(true);
    if (_leftText)
        _leftText->GetGameObject()->SetActive(false);
    if (_rightText)
        _rightText->GetGameObject()->SetActive(false);
    if (_icon)
        _icon->GetGameObject()->SetActive(false);
}

void MeshProButton::SetRightText(const std::string& text)
{
    if (!_rightText)
        return;
    Engine::RectTransform* rect = _rightText->GetRectTransform();
    float oldWidth = rect ? rect->Size().x : _rightText->PreferredWidth();
    _rightText->SetText(text);
    float newWidth = _rightText->PreferredWidth();
    if (std::fabs(newWidth - oldWidth) > RelayoutWidth && _layoutGroup && GetGameObject()->ActiveInHierarchy())
        StartRoutine(RefreshLayout());
}

Engine::Routine MeshProButton::RefreshLayout()
{
    _layoutGroup->SetEnabled(false);
    co_await Engine::NextFrame();
    if (_layoutGroup)
        _layoutGroup->SetEnabled(true);
}

void MeshProButton::SetIconSprite(ButtonIconType type)
{
    auto index = static_cast<size_t>(type);
    if (_icon && index < _icons.size())
        _icon->SetSprite(_icons[index]);
}

void MeshProButton::SetBackground(const Engine::Sprite& picture)
{
    if (_background)
        _background->SetSprite(picture);
}

void MeshProButton::SetActiveIcon(bool active)
{
    if (_icon)
        _icon->GetGameObject()->SetActive(active);
}

} // namespace Orvelle::UI::Buttons
