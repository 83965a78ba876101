// The rectangle of an interface object inside its parent's: anchors (fractions of the parent's rectangle),
// pivot (fraction of its own), anchored position (pivot's offset from the anchor point) and size delta
// (size beyond what the anchors span). Units are the canvas's reference pixels, y up.
// The object's Transform holds the real position, so moves and tweens act on it directly; when the parent's
// rectangle changes (a resized window) the object follows its anchor point.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace Orvelle::Engine
{

class RectTransform : public Component
{
public:
    // Its object keeps it at hand: layout and hit tests ask for it at every step up the tree.
    using KeptOnObject = RectTransform;

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vec2 a) { _anchorMin = a; }
    void SetAnchorMax(Vec2 a) { _anchorMax = a; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 p) { _pivot = p; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 s) { _sizeDelta = s; }
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // Width and height now.
    Vec2 Size() const;
    // Sets the size delta that gives this width and height under the current anchors.
    void SetSize(Vec2 size);
    // Own rectangle in local units, the pivot at (0,0).
    Rect LocalRect() const;
    // Fills the parent: anchors 0..1, no size delta, no offset.
    void Stretch();
    // Four corners (bottom-left, bottom-right, top-right, top-left) in the coordinates of the canvas root.
    void CanvasCorners(Vec2 out[4]) const;
    bool ContainsCanvasPoint(Vec2 p) const;

    // The parent's rectangle size: the parent RectTransform, or the canvas, or the screen in reference units.
    Vec2 ParentSize() const;
    // Keeps the object on its anchor point after the parent's rectangle changed. The interface system calls
    // it top-down every frame.
    void FollowAnchors();
    // While the interface is frozen (nothing changes: a dump looking at every object) sizes are worked out
    // once each.
    static void FreezeSizes(bool frozen);

private:
    Vec2 AnchorReference() const;
    Vec2 WorkOutSize() const;
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
    Vec2 _lastReference{};
    bool _hasReference = false;
    static inline uint64_t s_frozenSizes = 0; // the freeze's number, 0 when not frozen
    static inline uint64_t s_freezes = 0;
    mutable uint64_t _sizeFreeze = 0;
    mutable Vec2 _frozenSize{};
};

} // namespace Orvelle::Engine
