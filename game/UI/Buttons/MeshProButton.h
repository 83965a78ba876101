// The game's button: up to three rich-text slots (left, center, right) and an icon over a background, in an
// optional row layout. Pressing tints the texts and the icon gray; a center text replaces the other slots;
// a right text whose width changes by more than 5 units re-arranges the row.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/ScopedConnection.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/UI/Buttons/ButtonIconType.h"

#include <string>
#include <vector>

namespace Orvelle::Engine
{
class HorizontalLayoutGroup;
class Image;
class Text;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Buttons
{

class MeshProButton : public Engine::Button
{
public:
    // Every slot is optional (nullptr).
    struct Slots
    {
        Engine::Text* leftText = nullptr;
        Engine::Text* centerText = nullptr;
        Engine::Text* rightText = nullptr;
        Engine::Image* icon = nullptr;
        std::vector<Engine::Sprite> icons; // indexed by ButtonIconType
        Engine::Image* background = nullptr;
        Engine::HorizontalLayoutGroup* layoutGroup = nullptr;
    };
    // The difference of widths (reference units) beyond which a new right text re-arranges the row.
    static constexpr float RelayoutWidth = 5.0f;
    // The tint of the texts and the icon while pressed.
    static constexpr Engine::Color PressedTint = {0.8f, 0.8f, 0.8f, 1.0f};

    void SetSlots(const Slots& slots);

    void SetLeftText(const std::string& text);
    // Shows the center text alone: the left and right texts and the icon are hidden.
    void SetCenterText(const std::string& text);
    void SetRightText(const std::string& text);
    void SetIconSprite(ButtonIconType type);
    void SetBackground(const Engine::Sprite& picture);
    void SetActiveIcon(bool active);

    Engine::Text* LeftText() const { return _leftText.Get(); }
    Engine::Text* CenterText() const { return _centerText.Get(); }
    Engine::Text* RightText() const { return _rightText.Get(); }
    Engine::Image* Icon() const { return _icon.Get(); }

protected:
    void Awake() override;

private:
    void OnState(Engine::SelectionState state);
    Engine::Routine RefreshLayout();

    Engine::Ref<Engine::Text> _leftText;
    Engine::Ref<Engine::Text> _centerText;
    Engine::Ref<Engine::Text> _rightText;
    Engine::Ref<Engine::Image> _icon;
    std::vector<Engine::Sprite> _icons;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::HorizontalLayoutGroup> _layoutGroup;
    Engine::ScopedConnection _stateChanged;
};

} // namespace Orvelle::UI::Buttons
