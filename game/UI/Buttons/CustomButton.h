// The plain-text twin of MeshProButton: the same three text slots, icon and background, without rich text
// and without a row layout. Its setters change only the text or picture of a slot that exists.
#pragma once

#include "game/UI/Buttons/SlotButton.h"

#include <string>

namespace Orvelle::UI::Buttons
{

class CustomButton : public SlotButton
{
public:
    using SlotButton::Slots;

    void SetSlots(const Slots& slots);

    void SetLeftText(const std::string& text);
    void SetCenterText(const std::string& text);
    void SetRightText(const std::string& text);
};

} // namespace Orvelle::UI::Buttons
