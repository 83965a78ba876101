// The plain-text twin of MeshProButton: the same three text slots, icon and background, without rich text
// and without a row layout. Its setters change only the text or picture of a slot that exists.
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
class Image;
class Text;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Buttons
{

class CustomButton : public Engine::Button
{
public:
    struct Slots
    {
        Engine::Text* leftText = nullptr;
        Engine::Text* centerText = nullptr;
        Engine::Text* rightText = nullptr;
        Engine::Image* icon = nullptr;
        std::vector<Engine::Sprite> icons; // indexed by ButtonIconType
        Engine::Image* background = nullptr;
    };
    static constexpr Engine::Color PressedTint = {0.8f, 0.8f, 0.8f, 1.0f};

    void SetSlots(const Slots& slots);

    void SetLeftText(const std::string& text);
    void SetCenterText(const std::string& text);
    void SetRightText(const std::string& text);
    void SetIconSprite(ButtonIconType type);
    void SetBackground(const Engine::Sprite& picture);
    void SetActiveIcon(bool active);

protected:
    void Awake() override;

private:
    void OnState(Engine::SelectionState state);

    Engine::Ref<Engine::Text> _leftText;
    Engine::Ref<Engine::Text> _centerText;
    Engine::Ref<Engine::Text> _rightText;
    Engine::Ref<Engine::Image> _icon;
    std::vector<Engine::Sprite> _icons;
    Engine::Ref<Engine::Image> _background;
    Engine::ScopedConnection _stateChanged;
};

} // namespace Orvelle::UI::Buttons
