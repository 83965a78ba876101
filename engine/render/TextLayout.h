// Lays out a text into lines of placed characters: UTF-8 decoding, the rich-text subset (<color=#RRGGBB>,
// <color=#RRGGBBAA>, <b>, <size=N> and their closing tags; anything else stays literal), wrapping at spaces
// (a word longer than the line is cut), explicit line breaks, and alignment inside a box.
// Units: layout units (reference pixels for interface text, world units for world text); `scale` is how many
// screen pixels one unit covers, so glyph metrics come from the font at the size actually drawn.
#pragma once

#include "engine/render/TextLines.h"
#include "engine/render/TextStyle.h"

#include <string>
#include <string_view>

namespace Orvelle::Engine
{

class TextLayout
{
public:
    // Lays out `text` in a box of boxWidth x boxHeight units (boxWidth <= 0: no wrapping, left edge at 0).
    static TextLines Build(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                           float scale);
    // The width the text needs on one line per explicit break: what a layout gives it.
    static float PreferredWidth(std::string_view text, const TextStyle& style, float scale);
    static std::u32string DecodeUtf8(std::string_view text);
};

} // namespace Orvelle::Engine
