/*
 * Turns laid-out glyphs into textured quads: each atlas rectangle is brought from pixels to layout
 * units, its corners go through the caller's mapping, and the rectangle becomes texture
 * coordinates for the batch. All outlines are queued before the first fill, so no glyph's outline
 * comes after a neighbour's fill.
 */
#include "engine/render/TextPainter.h"

namespace Orvelle::Engine
{

void TextPainter::Paint(DrawContext& context, const TextLines& lines, float scale, float opacity,
                        ToScreen toScreen, float outlineWidth, Color outline)
{
    if (!context.fonts || !context.batch || opacity <= 0.0f)
        return;
    auto one = [&](const PlacedGlyph& g, Vec2 shift, Color color)
    {
        const FontLibrary::Glyph& glyph = context.fonts->GetGlyph(g.pixelSize, g.bold, g.character);
        if (!glyph.texture)
            return;
        // The atlas rectangle is in screen pixels, so 24 pixels at scale 2 cover 12 units.
        float w = glyph.source.w / scale, h = glyph.source.h / scale;
        float x = g.x + shift.x, y = g.y + shift.y;
        Vec2 corners[4] = {toScreen({x, y + h}), toScreen({x + w, y + h}), toScreen({x + w, y}),
                           toScreen({x, y})};
        int tw = 0, th = 0;
        SDL_QueryTexture(glyph.texture, nullptr, nullptr, &tw, &th);
        float u0 = static_cast<float>(glyph.source.x) / tw, v0 = static_cast<float>(glyph.source.y) / th;
        float u1 = static_cast<float>(glyph.source.x + glyph.source.w) / tw;
        float v1 = static_cast<float>(glyph.source.y + glyph.source.h) / th;
        context.batch->Quad(glyph.texture, corners, u0, v0, u1, v1, color);
    };
    if (outlineWidth > 0)
    {
        // 0.7 is close to 1/√2, which keeps the diagonal copies about as far out as the straight
        // ones: width 2 shifts them by (1.4, 1.4), a distance of 1.98.
        static const Vec2 directions[8] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                           {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
        for (const PlacedGlyph& g : lines.glyphs)
        {
            Color c = outline;
            c.a *= opacity * g.color.a;
            for (Vec2 d : directions)
                one(g, d * outlineWidth, c);
        }
    }
    for (const PlacedGlyph& g : lines.glyphs)
    {
        Color c = g.color;
        c.a *= opacity;
        one(g, {}, c);
    }
}

} // namespace Orvelle::Engine
