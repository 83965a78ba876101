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
std::vector<RectTransform*> Children(const GameObject* o)
{
    std::vector<RectTransform*> out;
    for (Transform* child : o->GetTransform().Children())
        if (child->GetGameObject()->ActiveSelf())
            if (auto* rt = child->GetGameObject()->GetComponent<RectTransform>())
                out.push_back(rt);
    return out;
}
} // namespace

float HorizontalLayoutGroup::PreferredWidthOf(const GameObject* child)
{
    if (auto* group = child->GetComponent<HorizontalLayoutGroup>(); group && group->Enabled())
        return group->PreferredWidth();
    if (auto* text = child->GetComponent<Text>(); text && text->Enabled())
        return text->PreferredWidth();
    auto* rt = child->GetComponent<RectTransform>();
    return rt ? rt->Size().x : 0;
}

float HorizontalLayoutGroup::PreferredWidth() const
{
    auto children = Children(GetGameObject());
    float w = _padding.left + _padding.right;
    for (size_t i = 0; i < children.size(); ++i)
    {
        const GameObject* c = children[i]->GetGameObject();
        w += _controlWidth ? PreferredWidthOf(c) : children[i]->Size().x;
        if (i > 0)
            w += _spacing;
    }
    return w;
}

void HorizontalLayoutGroup::Layout()
{
    auto* own = GetComponent<RectTransform>();
    if (!own)
        return;
    ++_layouts;
    auto children = Children(GetGameObject());
    Rect r = own->LocalRect();
    std::vector<Vec2> sizes;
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
    int column = static_cast<int>(_alignment) % 3;
    int row = static_cast<int>(_alignment) / 3;
    float inner = r.width - _padding.left - _padding.right;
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
        float y = row == 0   ? yTop - size.y
                  : row == 1 ? yTop - (innerHeight + size.y) * 0.5f
                             : r.y + _padding.bottom;
        Vec2 pivotPoint{x + size.x * c->Pivot().x, y + size.y * c->Pivot().y};
        c->SetAnchoredPosition(pivotPoint - Vec2{r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        x += size.x + _spacing;
    }
}

} // namespace Orvelle::Engine
