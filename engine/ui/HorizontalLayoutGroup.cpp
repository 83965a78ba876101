/*
 * Measures the active children, then places them in a row inside the object's own rectangle.
 * Layout needs two passes: the start of a centred or right-aligned row depends on the total width,
 * so every size is known before the first child moves. PreferredWidth adds up the same widths
 * without moving anything, which lets a row nested in another row report what it needs.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Orvelle::Engine
{

namespace
{
// The active children with a rectangle, in order.
template <class F> void ForChildren(const GameObject* o, F f)
{
    for (Transform* child : o->GetTransform().Children())
        if (child->GetGameObject()->ActiveSelf())
            if (auto* rt = child->GetGameObject()->GetComponent<RectTransform>())
                f(rt);
}
} // namespace

float HorizontalLayoutGroup::PreferredWidthOf(const GameObject* child)
{
    // A nested row comes first, then text; anything else keeps its present width.
    if (auto* group = child->GetComponent<HorizontalLayoutGroup>(); group && group->Enabled())
        return group->PreferredWidth();
    if (auto* text = child->GetComponent<Text>(); text && text->Enabled())
        return text->PreferredWidth();
    auto* rt = child->GetComponent<RectTransform>();
    return rt ? rt->Size().x : 0;
}

float HorizontalLayoutGroup::PreferredWidth() const
{
    float w = _padding.left + _padding.right;
    bool first = true;
    ForChildren(GetGameObject(),
                [&](RectTransform* child)
                {
                    w += _controlWidth ? PreferredWidthOf(child->GetGameObject()) : child->Size().x;
                    // Spacing goes between children only, so three children add two gaps.
                    if (!first)
                        w += _spacing;
                    first = false;
                });
    return w;
}

void HorizontalLayoutGroup::Layout()
{
    auto* own = GetComponent<RectTransform>();
    if (!own)
        return;
    ++_layouts;
    // Both lists run in parallel: sizes[i] belongs to children[i].
    std::vector<RectTransform*>& children = _children;
    std::vector<Vec2>& sizes = _sizes;
    children.clear();
    sizes.clear();
    ForChildren(GetGameObject(), [&](RectTransform* child) { children.push_back(child); });
    Rect r = own->LocalRect();
    float total = 0;
    for (size_t i = 0; i < children.size(); ++i)
    {
        Vec2 size = children[i]->Size();
        if (_controlWidth)
            size.x = PreferredWidthOf(children[i]->GetGameObject());
        if (_controlHeight)
            size.y = r.height - _padding.top - _padding.bottom;
        sizes.push_back(size);
        total += size.x + (i > 0 ? _spacing : 0);
    }
    // The alignment value is read as three rows of three: 5 gives column 2 and row 1, right and
    // middle.
    int column = static_cast<int>(_alignment) % 3;
    int row = static_cast<int>(_alignment) / 3;
    float inner = r.width - _padding.left - _padding.right;
    // With an inner width of 200 and a total of 90, a centred row starts 55 in. A row wider than
    // the space gives a negative offset and spills over both sides equally.
    float x = r.x + _padding.left + (column == 0 ? 0 : column == 1 ? (inner - total) * 0.5f : inner - total);
    float innerHeight = r.height - _padding.top - _padding.bottom;
    for (size_t i = 0; i < children.size(); ++i)
    {
        RectTransform* c = children[i];
        Vec2 size = sizes[i];
        // Children of a row are placed from the parent's centre (anchors in the middle), sized outright.
        c->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        c->SetSizeDelta(size);
        float yTop = r.y + r.height - _padding.top;
        // y is the child's bottom edge: with an inner height of 100 and a child of 20, the middle
        // row puts it 60 below the top, leaving 40 on either side.
        float y = row == 0   ? yTop - size.y
                  : row == 1 ? yTop - (innerHeight + size.y) * 0.5f
                             : r.y + _padding.bottom;
        Vec2 pivotPoint{x + size.x * c->Pivot().x, y + size.y * c->Pivot().y};
        // The anchors were set to the middle above, so the position is the pivot's distance from
        // the parent rectangle's centre.
        c->SetAnchoredPosition(pivotPoint - Vec2{r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        x += size.x + _spacing;
    }
}

} // namespace Orvelle::Engine
