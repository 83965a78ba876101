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
    // What the kept layout and preferred width were made from: compared field by field, so an unchanged
    // text costs no string building on every frame.
    struct Made
    {
        bool valid = false;
        std::string text;
        TextStyle style;
        Vec2 size;
        float scale = 0;
    };
    bool Same(const Made& made, Vec2 size, float scale) const;
    mutable TextLines _lines;
    mutable Made _linesMade;
    mutable float _preferredWidth = -1;
    mutable Made _preferredMade;
};

} // namespace Orvelle::Engine
