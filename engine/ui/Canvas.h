// The root of an interface: a screen-space surface drawn over the world, scaled from a reference resolution
// (720 x 1280 by default) by blending between matching the width (0) and matching the height (1) on a
// logarithmic scale, as game engines do. Canvases draw in sort order (higher on top), ties in creation order.
// Canvas coordinates: reference pixels, origin at the screen's centre, y up.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace Orvelle::Engine
{

class Canvas : public Component
{
public:
    static std::vector<Canvas*> AllEnabledSorted();
    // The same into a list kept by the caller (a frame's drawing allocates nothing).
    static void AllEnabledSorted(std::vector<Canvas*>& out);
    // The screen size in reference units of a default canvas (for objects outside any canvas).
    static Vec2 ScreenReferenceSize();
    static float ScaleFactorFor(Vec2 screen, Vec2 reference, float match);

    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    Vec2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Vec2 r) { _reference = r; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float m) { _match = m < 0 ? 0 : m > 1 ? 1 : m; }

    // Screen pixels per reference unit.
    float ScaleFactor() const;
    // The canvas's size in reference units (the screen divided by the scale factor).
    Vec2 ReferenceSize() const;
    Vec2 CanvasToScreenPoint(Vec2 canvasPoint) const;
    Vec2 ScreenToCanvasPoint(Vec2 screenPoint) const;
    uint64_t Sequence() const { return _sequence; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static float Compute(Vec2 screen, Vec2 reference, float match);
    int _sortOrder = 0;
    Vec2 _reference{720, 1280};
    float _match = 0.0f;
    uint64_t _sequence = 0;
};

} // namespace Orvelle::Engine
