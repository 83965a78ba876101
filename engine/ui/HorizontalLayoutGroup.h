// Arranges the active children of its object left to right: padding, spacing, alignment of the row inside
// the rectangle, and optionally each child's width taken from what it needs (its text's preferred width)
// and its height from the rectangle. Lays out when switched on and on every interface pass while on, so a
// child whose text grows moves its neighbours; switched off, it leaves the children where they are.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/TextLayout.h"

#include <vector>

namespace Orvelle::Engine
{

class RectTransform;

struct Padding
{
    float left = 0, right = 0, top = 0, bottom = 0;
};

class HorizontalLayoutGroup : public Component
{
public:
    Padding& GetPadding() { return _padding; }
    void SetPadding(Padding p) { _padding = p; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float s) { _spacing = s; }
    TextAlign ChildAlignment() const { return _alignment; }
    void SetChildAlignment(TextAlign a) { _alignment = a; }
    bool ChildControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool on) { _controlWidth = on; }
    bool ChildControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool on) { _controlHeight = on; }

    // The width the row needs: padding, spacing and the children's widths.
    float PreferredWidth() const;
    void Layout();
    int LayoutCount() const { return _layouts; }

    // What a layout takes as the width a child needs.
    static float PreferredWidthOf(const GameObject* child);

protected:
    void OnEnable() override { Layout(); }

private:
    Padding _padding;
    float _spacing = 0;
    TextAlign _alignment = TextAlign::MiddleCenter;
    bool _controlWidth = true;
    bool _controlHeight = false;
    int _layouts = 0;
    // A pass's children and their sizes, kept so that a pass allocates nothing.
    std::vector<RectTransform*> _children;
    std::vector<Vec2> _sizes;
};

} // namespace Orvelle::Engine
