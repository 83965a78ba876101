/*
 * Keeps a registry of enabled canvases and converts between canvas units and screen pixels.
 * Enabling and disabling add and remove a canvas; drawing order is worked out from the registry on
 * request. Both point conversions and the reference size go through one cached scale factor, so
 * they agree with each other.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Orvelle::Engine
{

namespace
{
std::vector<Canvas*>& Registry()
{
    static std::vector<Canvas*> all;
    return all;
}
uint64_t g_sequence = 0;
} // namespace

std::vector<Canvas*> Canvas::AllEnabledSorted()
{
    std::vector<Canvas*> out;
    AllEnabledSorted(out);
    return out;
}

void Canvas::AllEnabledSorted(std::vector<Canvas*>& out)
{
    out.clear();
    for (Canvas* c : Registry())
        if (c->GetGameObject()->ActiveInHierarchy())
            out.push_back(c);
    // Creation sequences are unique: a plain sort keeps ties in creation order without a merge buffer.
    std::sort(out.begin(), out.end(),
              [](Canvas* a, Canvas* b) {
                  // Sort order decides first; the creation sequence only breaks ties.
                  return a->_sortOrder != b->_sortOrder ? a->_sortOrder < b->_sortOrder
                                                        : a->_sequence < b->_sequence;
              });
}

float Canvas::ScaleFactorFor(Vec2 screen, Vec2 reference, float match)
{
    // Every canvas asks this with the same screen and reference many times a frame: keep the last answer.
    struct Last
    {
        Vec2 screen{-1, -1}, reference{-1, -1};
        float match = -1, factor = 1;
    };
    static thread_local Last last;
    // The initial -1 values match no real screen, so the first call computes.
    if (screen == last.screen && reference == last.reference && match == last.match)
        return last.factor;
    last.screen = screen;
    last.reference = reference;
    last.match = match;
    last.factor = Compute(screen, reference, match);
    return last.factor;
}

float Canvas::Compute(Vec2 screen, Vec2 reference, float match)
{
    // Blending logarithms gives a geometric mean: with a screen of 1440 x 1280 and a reference of
    // 720 x 1280, the logs are 1 and 0, so match 0 gives 2, match 1 gives 1 and match 0.5 about
    // 1.41.
    float logW = std::log2(screen.x / reference.x);
    float logH = std::log2(screen.y / reference.y);
    return std::exp2(logW + (logH - logW) * std::clamp(match, 0.0f, 1.0f));
}

Vec2 Canvas::ScreenReferenceSize()
{
    float s = ScaleFactorFor(Screen::Size(), {720, 1280}, 0);
    return Screen::Size() / s;
}

void Canvas::Awake()
{
    // Numbered once here, so switching a canvas off and on keeps its place among ties.
    _sequence = ++g_sequence;
    if (!GetComponent<RectTransform>())
        GetGameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable()
{
    Registry().push_back(this);
}
void Canvas::OnDisable()
{
    std::erase(Registry(), this);
}

float Canvas::ScaleFactor() const
{
    return ScaleFactorFor(Screen::Size(), _reference, _match);
}

Vec2 Canvas::ReferenceSize() const
{
    return Screen::Size() / ScaleFactor();
}

Vec2 Canvas::CanvasToScreenPoint(Vec2 p) const
{
    Vec2 local = GetTransform().InverseTransformPoint(p);
    // Scale first, then shift by half the screen, since canvas coordinates start at the centre;
    // ScreenToCanvasPoint undoes these steps in reverse order.
    return local * ScaleFactor() + Screen::Size() * 0.5f;
}

Vec2 Canvas::ScreenToCanvasPoint(Vec2 s) const
{
    return GetTransform().TransformPoint((s - Screen::Size() * 0.5f) / ScaleFactor());
}

} // namespace Orvelle::Engine
