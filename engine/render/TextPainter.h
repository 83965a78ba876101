// Draws laid-out text through the batch: each glyph from the font atlas, tinted with its colour times the
// opacity, with an optional outline drawn first around every glyph. `toScreen` maps a layout point (x right,
// y down from the box's top-left, layout units) to a screen point.
#pragma once

#include "engine/render/DrawContext.h"
#include "engine/render/TextLayout.h"

#include <functional>

namespace Orvelle::Engine
{

class TextPainter
{
public:
    static void Paint(DrawContext& context, const TextLines& lines, float scale, float opacity,
                      const std::function<Vec2(Vec2)>& toScreen, float outlineWidth = 0, Color outline = Color::Black());
};

} // namespace Orvelle::Engine
