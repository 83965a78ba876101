// A laid-out text: its placed characters (each with its font size, weight and colour) and the size of its
// lines.
#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace Orvelle::Engine
{

struct PlacedGlyph
{
    char32_t character = 0;
    int pixelSize = 0; // the font size in screen pixels
    bool bold = false;
    Color color;
    bool colorTag = false; // the colour came from a <color> tag, not the text's own colour
    float x = 0;           // pen position, layout units from the box's left edge
    float y = 0;           // top of the line's glyph box, layout units down from the box's top edge
};

struct TextLines
{
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;
    float width = 0;  // widest line
    float height = 0; // all lines
};

} // namespace Orvelle::Engine
