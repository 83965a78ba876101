/*
 * Chooses from the current screen size whether the canvas scales by width (match 0) or by height
 * (match 1).
 */
#include "game/UI/Bars/CanvasFitComponent.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace Orvelle::UI::Bars
{

void CanvasFitComponent::Fit()
{
    auto* canvas = GetGameObject()->GetComponent<Engine::Canvas>();
    const Engine::Vec2 screen = Engine::Screen::Size();
    if (!canvas || screen.x <= 0 || screen.y <= 0)
        return;
    const Engine::Vec2 reference = canvas->ReferenceResolution();
    // Compares the aspect ratios without dividing: for a 1080 x 1920 reference, a 1920 x 1080
    // screen gives 3686400 > 1166400, so it is wide.
    const bool wide = screen.x * reference.y > reference.x * screen.y;
    canvas->SetMatchWidthOrHeight(wide ? 1.0f : 0.0f);
}

} // namespace Orvelle::UI::Bars
