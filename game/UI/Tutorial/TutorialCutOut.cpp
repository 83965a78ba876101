/*
 * Turns the hole of the first active step that has one into sizes and positions for the panes and
 * the ring. Refresh works everything out afresh on each call and keeps no result, so a moved,
 * changed or vanished hole needs no other handling.
 */
#include "game/UI/Tutorial/TutorialCutOut.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Tutorial/TutorialFocus.h"

#include <algorithm>
#include <cmath>

namespace Orvelle::UI::Tutorial
{

using Engine::Rect;
using Engine::Vec2;

namespace
{
void Pane(Engine::RectTransform* pane, float left, float bottom, float right, float top)
{
    if (!pane)
        return;
    const float width = std::max(0.0f, right - left), height = std::max(0.0f, top - bottom);
    // A pane with no area is switched off, as happens when the hole reaches past the pane's outer
    // edge and the clamped size is 0.
    pane->GetGameObject()->SetActive(width > 0.0f && height > 0.0f);
    pane->SetSizeDelta({width, height});
    pane->GetTransform().SetPosition({(left + right) * 0.5f, (bottom + top) * 0.5f});
}
} // namespace

void TutorialCutOut::Refresh()
{
    auto* canvas = GetGameObject()->GetComponentInParent<Engine::Canvas>();
    if (!canvas)
        return;
    // Half again the screen past each edge, so a window of another shape is dimmed too.
    const Vec2 half = canvas->ReferenceSize();
    // With a reference width of 720 the screen spans -360 to 360 and the panes reach from -720 to
    // 720.
    const float l = -half.x, r = half.x, b = -half.y, t = half.y;

    std::optional<Rect> hole;
    // The assignment is also the test: an active step without a hole leaves the value empty and
    // the search goes on.
    for (const auto& step : _settings.steps)
        if (auto* focus = step.Get())
            if (focus->GetGameObject()->ActiveInHierarchy())
                if ((hole = focus->Hole()))
                    break;
    auto& p = _settings.panes;
    if (!hole)
    {
        // One pane covers everything and the others get zero size, which switches them off.
        Pane(p[0].Get(), l, b, r, t);
        Pane(p[1].Get(), 0, 0, 0, 0);
        Pane(p[2].Get(), 0, 0, 0, 0);
        Pane(p[3].Get(), 0, 0, 0, 0);
        if (auto* ring = _settings.ring.Get())
            ring->GetGameObject()->SetActive(false);
        return;
    }
    // Edges on whole screen pixels, so no seam shows between the panes.
    const float scale = canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    // At a scale of 1.5, 10.2 becomes 15.3 pixels, rounds to 15 and comes back as 10.
    auto snap = [scale](float v) { return std::round(v * scale) / scale; };
    const float hl = snap(hole->x), hr = snap(hole->x + hole->width), hb = snap(hole->y),
                ht = snap(hole->y + hole->height);
    // The upper and lower panes take the full width with the corners; the side panes span only the
    // hole's height, so no two overlap and darken twice.
    Pane(p[0].Get(), l, ht, r, t);
    Pane(p[1].Get(), l, b, r, hb);
    Pane(p[2].Get(), l, hb, hl, ht);
    Pane(p[3].Get(), hr, hb, r, ht);
    if (auto* ring = _settings.ring.Get())
    {
        ring->GetGameObject()->SetActive(true);
        ring->SetSizeDelta({hole->width + 2 * _settings.ringWidth, hole->height + 2 * _settings.ringWidth});
        ring->GetTransform().SetPosition(hole->Center());
    }
}

} // namespace Orvelle::UI::Tutorial
