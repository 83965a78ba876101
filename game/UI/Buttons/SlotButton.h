// What the game's two buttons share: three text slots (left, center, right), an icon picked by type from
// a set of pictures and a background. Pressing tints the texts and the icon gray; each setter touches only
// a slot that exists.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/ScopedConnection.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/UI/Buttons/ButtonIconType.h"

#include <vector>

namespace Orvelle::Engine
{
class Image;
class Text;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Buttons
{

class SlotButton : public Engine::Button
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
    };
    // The tint of the texts and the icon while pressed.
    static constexpr Engine::Color PressedTint = {0.8f, 0.8f, 0.8f, 1.0f};

    void SetIconSprite(ButtonIconType type);
    void SetBackground(const Engine::Sprite& picture);
    void SetActiveIcon(bool active);

protected:
    void Awake() override;
    void TakeSlots(const Slots& slots);

    Engine::Text* LeftText() const { return _leftText.Get(); }
    Engine::Text* CenterText() const { return _centerText.Get(); }
    Engine::Text* RightText() const { return _rightText.Get(); }
    Engine::Image* Icon() const { return _icon.Get(); }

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
