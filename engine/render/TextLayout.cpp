/*
 * Turns UTF-8 text with optional tags into placed glyphs and line widths. Style decodes the text
 * and gives each character its size, colour and weight; Build then places them left to right,
 * breaks lines, and finally shifts every line for alignment and onto a common baseline. Fonts are
 * measured in whole pixels at the given scale and the results divided by it, so positions stay in
 * the caller's units.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Orvelle::Engine
{

namespace
{
struct StyledChar
{
    char32_t c;
    float size;
    Color color;
    bool bold;
    bool colorTag;
};

// Takes RRGGBB, or RRGGBBAA with alpha last; the length check keeps the value within 32 bits. On
// failure the output is left untouched.
bool ParseHexColor(std::u32string_view hex, Color& out)
{
    if (hex.size() != 6 && hex.size() != 8)
        return false;
    unsigned v = 0;
    for (char32_t ch : hex)
    {
        v <<= 4;
        if (ch >= U'0' && ch <= U'9')
            v |= ch - U'0';
        else if (ch >= U'a' && ch <= U'f')
            v |= ch - U'a' + 10;
        else if (ch >= U'A' && ch <= U'F')
            v |= ch - U'A' + 10;
        else
            return false;
    }
    if (hex.size() == 6)
        out = Color::Hex(v);
    else
        out = Color{((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f,
                    (v & 0xff) / 255.0f};
    return true;
}

std::vector<StyledChar> Style(std::string_view text, const TextStyle& style)
{
    std::u32string s = TextLayout::DecodeUtf8(text);
    std::vector<StyledChar> out;
    out.reserve(s.size());
    // The style's own colour and size sit at the bottom of these stacks and are not popped, so
    // back() is valid even after stray closing tags.
    std::vector<Color> colors{style.color};
    std::vector<float> sizes{style.size};
    int bold = style.bold ? 1 : 0;
    for (size_t i = 0; i < s.size(); ++i)
    {
        if (style.richText && s[i] == U'<')
        {
            size_t end = s.find(U'>', i);
            // A '<' with no closing '>', or around an unknown tag, falls through and is kept as
            // ordinary text.
            if (end != std::u32string::npos)
            {
                std::u32string_view tag(s.data() + i + 1, end - i - 1);
                bool handled = true;
                Color c;
                if (tag == U"b")
                    ++bold;
                else if (tag == U"/b")
                    bold = std::max(bold - 1, style.bold ? 1 : 0);
                else if (tag.starts_with(U"color=#") && ParseHexColor(tag.substr(7), c))
                    colors.push_back(c);
                else if (tag == U"/color")
                {
                    if (colors.size() > 1)
                        colors.pop_back();
                }
                else if (tag.starts_with(U"size="))
                {
                    std::string digits;
                    for (char32_t ch : tag.substr(5))
                        digits += (ch >= U'0' && ch <= U'9') || ch == U'.' ? static_cast<char>(ch) : 'x';
                    char* endp = nullptr;
                    float v = std::strtof(digits.c_str(), &endp);
                    if (!digits.empty() && endp && *endp == 0 && v > 0)
                        sizes.push_back(v);
                    else
                        handled = false;
                }
                else if (tag == U"/size")
                {
                    if (sizes.size() > 1)
                        sizes.pop_back();
                }
                else
                    handled = false;
                if (handled)
                {
                    // The loop's own increment then steps past the '>'.
                    i = end;
                    continue;
                }
            }
        }
        if (s[i] == U'\r')
            continue;
        out.push_back({s[i], sizes.back(), colors.back(), bold > 0, colors.size() > 1});
    }
    return out;
}

struct Line
{
    size_t begin = 0, end = 0; // indices into the placed glyphs
    float width = 0;
    float ascent = 0, height = 0;
};
} // namespace

std::u32string TextLayout::DecodeUtf8(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
    {
        unsigned char b = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow; -1 marks a byte that cannot start a
        // character.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= text.size() + (extra == 0 ? 1 : 0))
        {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        char32_t c = extra == 0 ? b : b & (0x3f >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k)
        {
            unsigned char nb = static_cast<unsigned char>(text[i + k]);
            if ((nb & 0xc0) != 0x80)
            {
                ok = false;
                break;
            }
            c = (c << 6) | (nb & 0x3f);
        }
        out.push_back(ok ? c : 0xFFFD);
        // After a bad sequence only one byte is skipped, so a valid character right behind it is
        // still read.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

TextLines TextLayout::Build(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                            float scale)
{
    // Written as a negation so that NaN is replaced too, not just zero and negative scales.
    if (!(scale > 0.0f))
        scale = 1.0f;
    TextLines result;
    std::vector<StyledChar> chars = Style(text, style);
    std::vector<Line> lines(1);
    bool wrap = style.wrap && boxWidth > 0;
    float x = 0;
    char32_t previous = 0;
    size_t lastBreak = SIZE_MAX; // glyph index just after the last space on this line

    auto lineMetrics = [&](Line& line, const PlacedGlyph& g)
    {
        FontMetrics m = FontLibrary::Metrics(g.pixelSize, g.bold);
        line.ascent = std::max(line.ascent, m.ascent / scale);
        line.height = std::max(line.height, m.lineSkip * style.lineSpacing / scale);
    };

    for (const StyledChar& sc : chars)
    {
        Line& line = lines.back();
        if (sc.c == U'\n')
        {
            line.end = result.glyphs.size();
            line.width = x;
            // A blank line has no glyphs to measure, so it takes its height from the style of its
            // newline.
            if (line.height == 0)
            {
                FontMetrics m = FontLibrary::Metrics(static_cast<int>(std::lround(sc.size * scale)), sc.bold);
                line.ascent = m.ascent / scale;
                line.height = m.lineSkip * style.lineSpacing / scale;
            }
            lines.push_back({result.glyphs.size(), result.glyphs.size()});
            x = 0;
            previous = 0;
            lastBreak = SIZE_MAX;
            continue;
        }
        PlacedGlyph g;
        g.character = sc.c == U'\t' ? U' ' : sc.c;
        g.pixelSize = std::max(1, static_cast<int>(std::lround(sc.size * scale)));
        g.bold = sc.bold;
        g.color = sc.color;
        g.colorTag = sc.colorTag;
        float advance = FontLibrary::Advance(g.pixelSize, g.bold, g.character, previous) / scale;
        // Spaces do not start a new line; they may hang past the edge. The last condition leaves
        // at least one glyph on each line, so a glyph wider than the box is placed anyway instead
        // of wrapping forever.
        if (wrap && g.character != U' ' && x + advance > boxWidth + 0.01f &&
            result.glyphs.size() > line.begin)
        {
            // Move the word being typed to a new line; cut it when it alone is too wide.
            size_t from = lastBreak != SIZE_MAX && lastBreak > line.begin ? lastBreak : result.glyphs.size();
            float cutX = from < result.glyphs.size() ? result.glyphs[from].x : x;
            line.end = from;
            // The line's width leaves out trailing spaces.
            float w = cutX;
            for (size_t k = from; k > line.begin; --k)
            {
                if (result.glyphs[k - 1].character != U' ')
                    break;
                w = result.glyphs[k - 1].x;
            }
            line.width = w;
            Line next{from, from};
            for (size_t k = from; k < result.glyphs.size(); ++k)
                result.glyphs[k].x -= cutX;
            x -= cutX;
            // Recompute metrics of both lines from their glyphs.
            line.ascent = line.height = 0;
            for (size_t k = line.begin; k < line.end; ++k)
                lineMetrics(line, result.glyphs[k]);
            for (size_t k = from; k < result.glyphs.size(); ++k)
                lineMetrics(next, result.glyphs[k]);
            lines.push_back(next);
            lastBreak = SIZE_MAX;
            previous = 0;
            advance = FontLibrary::Advance(g.pixelSize, g.bold, g.character, 0) / scale;
        }
        // Fetched again because the wrap above may have added a line, which can move the vector's
        // contents and leave the earlier reference dangling.
        Line& current = lines.back();
        g.x = x;
        lineMetrics(current, g);
        result.glyphs.push_back(g);
        x += advance;
        previous = g.character;
        if (g.character == U' ')
            lastBreak = result.glyphs.size();
    }
    Line& last = lines.back();
    last.end = result.glyphs.size();
    last.width = x;
    // Empty text, or text ending in a newline, still gets one line's height, from the base style.
    if (last.height == 0)
    {
        FontMetrics m =
            FontLibrary::Metrics(std::max(1, static_cast<int>(std::lround(style.size * scale))), style.bold);
        last.ascent = m.ascent / scale;
        last.height = m.lineSkip * style.lineSpacing / scale;
    }
    // Trailing spaces do not count towards a line's width (alignment).
    for (Line& line : lines)
    {
        for (size_t k = line.end; k > line.begin; --k)
        {
            if (result.glyphs[k - 1].character != U' ')
                break;
            line.width = std::min(line.width, result.glyphs[k - 1].x);
        }
    }

    float total = 0;
    for (const Line& line : lines)
        total += line.height;
    // The alignment counts along rows of three: 5 gives column 2 and row 1, so flush right and
    // centred vertically.
    int column = static_cast<int>(style.align) % 3;
    int row = static_cast<int>(style.align) / 3;
    // Text taller than the box gets a negative top when centred and spills out equally above and
    // below.
    float top = row == 0 ? 0 : row == 1 ? (boxHeight - total) * 0.5f : boxHeight - total;
    float y = top;
    float areaWidth = boxWidth > 0 ? boxWidth : 0;
    for (const Line& line : lines)
    {
        float width = areaWidth > 0 ? areaWidth : line.width;
        float offset = column == 0 ? 0 : column == 1 ? (width - line.width) * 0.5f : width - line.width;
        // Without a box width, x = 0 is the anchor: centred lines straddle it and right-aligned
        // lines end there.
        if (areaWidth <= 0 && column != 0)
            offset = column == 1 ? -line.width * 0.5f : -line.width;
        for (size_t k = line.begin; k < line.end; ++k)
        {
            result.glyphs[k].x += offset;
            // y is the glyph's top. On a line with ascent 30, a glyph with ascent 12 starts 18
            // lower, so both share a baseline.
            result.glyphs[k].y =
                y + line.ascent -
                FontLibrary::Metrics(result.glyphs[k].pixelSize, result.glyphs[k].bold).ascent / scale;
        }
        y += line.height;
        result.lineWidths.push_back(line.width);
        result.width = std::max(result.width, line.width);
    }
    result.height = total;
    return result;
}

// Lays the text out unwrapped and returns the widest line; newlines in the text still split it,
// and trailing spaces do not count.
float TextLayout::PreferredWidth(std::string_view text, const TextStyle& style, float scale)
{
    TextStyle s = style;
    s.wrap = false;
    s.align = TextAlign::UpperLeft;
    return Build(text, s, 0, 0, scale).width;
}

} // namespace Orvelle::Engine
