// How a text is drawn: size in layout units, colour, weight, rich-text and wrapping switches, alignment
// inside its box and line spacing.
#pragma once

#include "engine/core/Color.h"

namespace Orvelle::Engine
{

enum class TextAlign
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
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

} // namespace Orvelle::Engine
