// The game's button: up to three rich-text slots (left, center, right) and an icon over a background, in an
// optional row layout. Pressing tints the texts and the icon gray; a center text replaces the other slots;
// a right text whose width changes by more than 5 units re-arranges the row.
#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Buttons/SlotButton.h"

#include <string>

namespace Orvelle::Engine
{
class HorizontalLayoutGroup;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Buttons
{

class MeshProButton : public SlotButton
{
public:
    // Every slot is optional (nullptr).
    struct Slots : SlotButton::Slots
    {
        Engine::HorizontalLayoutGroup* layoutGroup = nullptr;
    };
    // The difference of widths (reference units) beyond which a new right text re-arranges the row.
    static constexpr float RelayoutWidth = 5.0f;

    void SetSlots(const Slots& slots);

    void SetLeftText(const std::string& text);
    // Shows the center text alone: the left and right texts and the icon are hidden.
    void SetCenterText(const std::string& text);
    void SetRightText(const std::string& text);

    using SlotButton::CenterText;
    using SlotButton::Icon;
    using SlotButton::LeftText;
    using SlotButton::RightText;

private:
    Engine::Routine RefreshLayout();

    Engine::Ref<Engine::HorizontalLayoutGroup> _layoutGroup;
};

} // namespace Orvelle::UI::Buttons
