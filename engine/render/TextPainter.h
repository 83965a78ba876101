// Draws laid-out text through the batch: each glyph from the font atlas, tinted with its colour times the
// opacity, with an optional outline drawn first around every glyph. `toScreen` maps a layout point (x right,
// y down from the box's top-left, layout units) to a screen point.
#pragma once

#include "engine/render/DrawContext.h"
#include "engine/render/TextLayout.h"

namespace Orvelle::Engine
{

class TextPainter
{
public:
    // A borrowed mapping from layout to screen points: any callable the caller keeps alive during Paint
    // (held by address, so painting a text allocates nothing).
    class ToScreen
    {
    public:
        template <class F>
        ToScreen(const F& map) // NOLINT: made implicitly from the caller's lambda
            : _map(&map), _call([](const void* m, Vec2 p) { return (*static_cast<const F*>(m))(p); })
        {
        }
        Vec2 operator()(Vec2 p) const { return _call(_map, p); }

    private:
        const void* _map;
        Vec2 (*_call)(const void*, Vec2);
    };

    static void Paint(DrawContext& context, const TextLines& lines, float scale, float opacity,
                      ToScreen toScreen, float outlineWidth = 0, Color outline = Color::Black());
};

} // namespace Orvelle::Engine
