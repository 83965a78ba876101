/*
 * Turns a text and its style into placed glyphs and paints them in the object's rectangle. Setters
 * just store values; Lines and PreferredWidth compare the current inputs with those of their last
 * build and rebuild on a difference. Draw colours a copy of the kept lines and passes it to
 * TextPainter with a mapping to the screen.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Orvelle::Engine
{

Text::Text()
{
    SetColor(Color::Black());
    _style.wrap = true;
    _style.richText = true;
    SetRaycastTarget(false);
}

void Text::SetText(std::string text)
{
    _text = std::move(text);
}
void Text::SetFontSize(float size)
{
    // Zero, negative and NaN sizes all become 1.
    _style.size = size > 0 ? size : 1;
}
void Text::SetAlignment(TextAlign align)
{
    _style.align = align;
}
void Text::SetWrap(bool wrap)
{
    _style.wrap = wrap;
}
void Text::SetRichText(bool rich)
{
    _style.richText = rich;
}
void Text::SetBold(bool bold)
{
    _style.bold = bold;
}

float Text::Scale() const
{
    auto* canvas = GetGameObject()->GetComponentInParent<Canvas>();
    float s = canvas ? canvas->ScaleFactor() : 1.0f;
    // The absolute value keeps the scale positive on a flipped object: canvas factor 1.5 and y
    // scale -2 give 3.
    return s * std::fabs(GetTransform().LossyScale().y);
}

bool Text::Same(const Made& made, Vec2 size, float scale) const
{
    // A new style field must be compared here too, or changing it would leave the old layout in
    // use.
    return made.valid && made.scale == scale && made.size.x == size.x && made.size.y == size.y &&
           made.style.size == _style.size && made.style.align == _style.align &&
           made.style.wrap == _style.wrap && made.style.richText == _style.richText &&
           made.style.bold == _style.bold && made.style.lineSpacing == _style.lineSpacing &&
           made.text == _text;
}

const TextLines& Text::Lines() const
{
    auto* rt = GetRectTransform();
    Vec2 size = rt ? rt->Size() : Vec2{};
    float scale = Scale();
    if (!Same(_linesMade, size, scale))
    {
        _lines = TextLayout::Build(_text, _style, size.x, size.y, scale);
        _linesMade = {true, _text, _style, size, scale};
    }
    // The reference is to the kept member, so a later rebuild changes what the caller holds.
    return _lines;
}

float Text::PreferredWidth() const
{
    float scale = Scale();
    // The width on one line does not depend on the rectangle.
    if (!Same(_preferredMade, {}, scale))
    {
        _preferredWidth = TextLayout::PreferredWidth(_text, _style, scale);
        _preferredMade = {true, _text, _style, {}, scale};
    }
    return _preferredWidth;
}

float Text::PreferredHeight() const
{
    // Unlike the preferred width, this depends on the rectangle's present width, so set the width
    // first.
    return Lines().height;
}

bool Text::Contains(Vec2 canvasPoint) const
{
    return Graphic::Contains(canvasPoint);
}

void Text::Draw(DrawContext& context, const Canvas& canvas, float groupAlpha)
{
    Color color = DrawColor(groupAlpha);
    auto* rt = GetRectTransform();
    if (color.a <= 0 || !rt || _text.empty())
        return;
    const TextLines& lines = Lines();
    Rect r = rt->LocalRect();
    const Transform& t = GetTransform();
    // Glyphs without a colour tag take the text's colour now (so fades need no new layout); the tint applies
    // to all of them, the opacity of colour, tint and groups once for the whole text.
    thread_local TextLines tinted;
    // Colouring a copy leaves the kept layout with its original colours for the next frame.
    tinted = lines;
    Color tint = Tint();
    Color own = GetColor();
    for (PlacedGlyph& g : tinted.glyphs)
    {
        Color base = g.colorTag ? g.color : Color{own.r, own.g, own.b, 1.0f};
        g.color = {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a};
    }
    float opacity = color.a;
    auto toScreen = [&](Vec2 p) {
        // Layout y runs down from the top, local y runs up: with r.y -50 and height 100, p.y 10
        // lands at 40.
        return canvas.CanvasToScreenPoint(t.TransformPoint({r.x + p.x, r.y + r.height - p.y}));
    };
    TextPainter::Paint(context, tinted, Scale(), opacity, toScreen, _outlineWidth, _outlineColor);
}

} // namespace Orvelle::Engine
