#include "engine/render/WorldText.h"

#include <algorithm>

namespace Orvelle::Engine
{

namespace
{
std::vector<WorldText*>& Registry()
{
    static std::vector<WorldText*> all;
    return all;
}
// Incremented before use, so the first text gets 1; disabling and enabling again keeps the number.
uint64_t g_sequence = 0;
} // namespace

WorldText::WorldText() : _sequence(++g_sequence) {}

const std::vector<WorldText*>& WorldText::AllEnabled()
{
    return Registry();
}
void WorldText::OnEnable()
{
    Registry().push_back(this);
}
void WorldText::OnDisable()
{
    std::erase(Registry(), this);
}

const TextLines& WorldText::Lines(float pixelScale) const
{
    const TextStyle& s = _style;
    const TextStyle& m = _linesStyle;
    if (!_linesValid || _linesScale != pixelScale || _linesText != _text || m.size != s.size ||
        m.bold != s.bold || m.richText != s.richText || m.wrap != s.wrap || m.align != s.align ||
        m.lineSpacing != s.lineSpacing || m.color.r != s.color.r || m.color.g != s.color.g ||
        m.color.b != s.color.b || m.color.a != s.color.a)
    {
        // A box of no size: the layout aligns the lines around the anchor itself, x across and y down
        // (upper rows hang below it, middle rows straddle it, lower rows stand on it).
        _lines = TextLayout::Build(_text, _style, 0, 0, pixelScale);
        _linesValid = true;
        _linesScale = pixelScale;
        _linesText = _text;
        _linesStyle = _style;
    }
    return _lines;
}

} // namespace Orvelle::Engine
