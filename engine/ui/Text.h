// Interface text in its rectangle: size in reference pixels, colour, alignment, wrapping, an outline, and
// the rich-text subset of TextLayout. The layout is kept until the text, style, rectangle or scale change.
#pragma once

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace Orvelle::Engine
{

class Text : public Graphic
{
public:
    Text();
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _style.size; }
    void SetFontSize(float size);
    TextAlign Alignment() const { return _style.align; }
    void SetAlignment(TextAlign align);
    bool Wrap() const { return _style.wrap; }
    void SetWrap(bool wrap);
    bool RichText() const { return _style.richText; }
    void SetRichText(bool rich);
    bool Bold() const { return _style.bold; }
    void SetBold(bool bold);
    // Outline width in reference pixels.
    void SetOutline(float width, Color color)
    {
        _outlineWidth = width;
        _outlineColor = color;
    }
    float OutlineWidth() const { return _outlineWidth; }

    // The width the text needs on one line (reference units): what a layout gives it.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The current layout (reference units, y down from the rectangle's top).
    const TextLines& Lines() const;

    void Draw(DrawContext& context, const Canvas& canvas, float groupAlpha) override;
    bool Contains(Vec2 canvasPoint) const override;

private:
    float Scale() const;
    std::string _text;
    TextStyle _style;
    float _outlineWidth = 0;
    Color _outlineColor = Color::Black();
    mutable TextLines _lines;
    mutable std::string _cachedKey;
    mutable float _preferredWidth = -1;
    mutable std::string _preferredKey;
};

} // namespace Orvelle::Engine
