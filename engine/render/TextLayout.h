// Lays out a text into lines of placed characters: UTF-8 decoding, the rich-text subset (<color=#RRGGBB>,
// <color=#RRGGBBAA>, <b>, <size=N> and their closing tags; anything else stays literal), wrapping at spaces
// (a word longer than the line is cut), explicit line breaks, and alignment inside a box.
// Units: layout units (reference pixels for interface text, world units for world text); `scale` is how many
// screen pixels one unit covers, so glyph metrics come from the font at the size actually drawn.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvelle::Engine
{

enum class TextAlign
{
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct TextStyle
{
    float size = 32.0f;
    Color color = Color::Black();
    bool bold = false;
    bool richText = true;
    bool wrap = true;
    TextAlign align = TextAlign::UpperLeft;
    float lineSpacing = 1.0f;
};

struct PlacedGlyph
{
    char32_t character = 0;
    int pixelSize = 0; // the font size in screen pixels
    bool bold = false;
    Color color;
    bool colorTag = false; // the colour came from a <color> tag, not the text's own colour
    float x = 0; // pen position, layout units from the box's left edge
    float y = 0; // top of the line's glyph box, layout units down from the box's top edge
};

struct TextLines
{
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;
    float width = 0;  // widest line
    float height = 0; // all lines
};

class TextLayout
{
public:
    // Lays out `text` in a box of boxWidth x boxHeight units (boxWidth <= 0: no wrapping, left edge at 0).
    static TextLines Build(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight, float scale);
    // The width the text needs on one line per explicit break: what a layout gives it.
    static float PreferredWidth(std::string_view text, const TextStyle& style, float scale);
    static std::u32string DecodeUtf8(std::string_view text);
};

} // namespace Orvelle::Engine
