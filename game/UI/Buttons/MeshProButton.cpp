/*
 * Writes the slots' texts and, when the right one changes width enough, switches the row layout
 * off for a frame and on again so that it arranges its children anew. Once a center text has
 * hidden the other slots, none of the text setters here shows them again.
 */
#include "game/UI/Buttons/MeshProButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Orvelle::UI::Buttons
{

void MeshProButton::SetSlots(const Slots& slots)
{
    TakeSlots(slots);
    _layoutGroup = slots.layoutGroup;
}

void MeshProButton::SetLeftText(const std::string& text)
{
    if (Engine::Text* left = LeftText())
        left->SetText(text);
}

void MeshProButton::SetCenterText(const std::string& text)
{
    Engine::Text* center = CenterText();
    if (!center)
        return;
    center->SetText(text);
    center->GetGameObject()->SetActive(true);
    if (LeftText())
        LeftText()->GetGameObject()->SetActive(false);
    if (RightText())
        RightText()->GetGameObject()->SetActive(false);
    if (Icon())
        Icon()->GetGameObject()->SetActive(false);
}

void MeshProButton::SetRightText(const std::string& text)
{
    Engine::Text* right = RightText();
    if (!right)
        return;
    Engine::RectTransform* rect = right->GetRectTransform();
    // Read before SetText, which changes the preferred width used when there is no rectangle. From
    // 40 to 46 the difference is 6 and the row is rearranged; from 40 to 45 it is not.
    float oldWidth = rect ? rect->Size().x : right->PreferredWidth();
    right->SetText(text);
    float newWidth = right->PreferredWidth();
    if (std::fabs(newWidth - oldWidth) > RelayoutWidth && _layoutGroup &&
        GetGameObject()->ActiveInHierarchy())
        StartRoutine(RefreshLayout());
}

Engine::Routine MeshProButton::RefreshLayout()
{
    _layoutGroup->SetEnabled(false);
    co_await Engine::NextFrame();
    // Tested again because the layout may have gone during the wait.
    if (_layoutGroup)
        _layoutGroup->SetEnabled(true);
}

} // namespace Orvelle::UI::Buttons
