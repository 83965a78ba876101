/*
 * Works out a rectangle's size and position from its parent's rectangle, its anchors, pivot and
 * size delta. Sizes are resolved recursively upwards until a canvas or the default screen size
 * answers. The position lives in the transform; the anchor reference is added to it, and
 * FollowAnchors keeps it in step when the parent changes.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Orvelle::Engine
{

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    _anchorMin = min;
    _anchorMax = max;
}

Vec2 RectTransform::ParentSize() const
{
    const Transform* parent = GetTransform().Parent();
    if (parent)
        if (auto* rt = parent->GetGameObject()->GetComponent<RectTransform>())
            return rt->Size();
    // A root: a canvas covers the screen.
    if (auto* canvas = GetComponent<Canvas>())
        return canvas->ReferenceSize();
    return Canvas::ScreenReferenceSize();
}

Vec2 RectTransform::Size() const
{
    // A kept size counts only while its number equals the current freeze. The setters here do not
    // clear it, so a size changed during a freeze shows up in Size only after that freeze ends.
    if (s_frozenSizes != 0 && _sizeFreeze == s_frozenSizes)
        return _frozenSize;
    const Vec2 size = WorkOutSize();
    if (s_frozenSizes != 0)
    {
        _sizeFreeze = s_frozenSizes;
        _frozenSize = size;
    }
    return size;
}

Vec2 RectTransform::WorkOutSize() const
{
    const Transform* parent = GetTransform().Parent();
    // A canvas at the root takes the screen's size and ignores its own anchors and size delta.
    bool root = !parent || !parent->GetGameObject()->GetComponent<RectTransform>();
    if (root)
        if (auto* canvas = GetComponent<Canvas>())
            return canvas->ReferenceSize();
    Vec2 p = ParentSize();
    // Under a parent 720 wide, anchors 0 to 1 with a delta of -40 give 680; with equal anchors the
    // delta is the size itself.
    return {p.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
            p.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
}

void RectTransform::FreezeSizes(bool frozen)
{
    // A new number for each freeze outdates all kept sizes at once, without visiting them.
    s_frozenSizes = frozen ? ++s_freezes : 0;
}

void RectTransform::SetSize(Vec2 size)
{
    Vec2 p = ParentSize();
    _sizeDelta = {size.x - p.x * (_anchorMax.x - _anchorMin.x), size.y - p.y * (_anchorMax.y - _anchorMin.y)};
}

Rect RectTransform::LocalRect() const
{
    Vec2 s = Size();
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

void RectTransform::Stretch()
{
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {0, 0};
    // Comes after the anchors and the delta, because the reference is computed from them.
    SetAnchoredPosition({0, 0});
}

Vec2 RectTransform::AnchorReference() const
{
    const Transform* parent = GetTransform().Parent();
    if (!parent)
        return {};
    auto* prt = parent->GetGameObject()->GetComponent<RectTransform>();
    if (!prt)
        return {};
    Rect pr = prt->LocalRect();
    // The point between the two anchors at the pivot's fraction; with equal anchors the pivot has
    // no effect.
    Vec2 a{_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x,
           _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Vec2 RectTransform::AnchoredPosition() const
{
    // Until the first layout pass the local position is read as the anchored position.
    return _hasReference ? GetTransform().LocalPosition() - AnchorReference()
                         : GetTransform().LocalPosition();
}

void RectTransform::SetAnchoredPosition(Vec2 p)
{
    Vec2 ref = AnchorReference();
    GetTransform().SetLocalPosition(ref + p);
    // Remembered so that FollowAnchors does not add this reference a second time.
    _lastReference = ref;
    _hasReference = true;
}

void RectTransform::FollowAnchors()
{
    Vec2 ref = AnchorReference();
    // The first pass turns an anchored position into a local one by adding the whole reference.
    // Later passes add only the reference's change, so moves made directly on the transform
    // survive.
    if (!_hasReference)
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + ref);
    else if (!(ref == _lastReference))
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + (ref - _lastReference));
    _lastReference = ref;
    _hasReference = true;
}

void RectTransform::CanvasCorners(Vec2 out[4]) const
{
    Rect r = LocalRect();
    const Transform& t = GetTransform();
    Vec2 local[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    for (int i = 0; i < 4; ++i)
        out[i] = t.TransformPoint(local[i]);
}

bool RectTransform::ContainsCanvasPoint(Vec2 p) const
{
    // Testing in local space takes the object's rotation and scale into account.
    Vec2 local = GetTransform().InverseTransformPoint(p);
    return LocalRect().Contains(local);
}

} // namespace Orvelle::Engine
