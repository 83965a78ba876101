/*
 * Shows captions literally: SetSlots stores the slots and turns rich text off, and the setters
 * share one helper that skips a missing slot.
 */
#include "game/UI/Buttons/CustomButton.h"

#include "engine/ui/Text.h"

namespace Orvelle::UI::Buttons
{

namespace
{
void SetPlain(Engine::Text* slot, const std::string& text)
{
    if (slot)
        slot->SetText(text);
}
} // namespace

void CustomButton::SetSlots(const Slots& slots)
{
    TakeSlots(slots);
    // Otherwise markup in a caption could be taken as formatting.
    for (Engine::Text* text : {slots.leftText, slots.centerText, slots.rightText})
        if (text)
            text->SetRichText(false);
}

void CustomButton::SetLeftText(const std::string& text)
{
    SetPlain(LeftText(), text);
}
void CustomButton::SetCenterText(const std::string& text)
{
    SetPlain(CenterText(), text);
}
void CustomButton::SetRightText(const std::string& text)
{
    SetPlain(RightText(), text);
}

} // namespace Orvelle::UI::Buttons
