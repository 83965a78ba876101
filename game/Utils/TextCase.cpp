/*
 * Walks the text byte by byte, decodes one- and two-byte UTF-8 sequences, maps each character to
 * its capital and encodes it again. Longer sequences and broken bytes skip the mapping and are
 * copied singly.
 */
#include "game/Utils/TextCase.h"

namespace Orvelle::Utils
{

namespace
{

char32_t Upper(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return c - 32;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) // Latin-1 letters, not the division sign
        return c - 32;
    if (c >= 0x430 && c <= 0x44F) // а..я
        return c - 32;
    // Capitals of this block lie 0x50 lower: ё 0x451 becomes Ё 0x401.
    if (c >= 0x450 && c <= 0x45F) // ѐ..џ, ё among them
        return c - 80;
    return c;
}

void Append(std::string& out, char32_t c)
{
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string TextCase::ToUpper(std::string_view text)
{
    std::string out;
    // Each mapping keeps its encoded length, so the result is as long as the input.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
    {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 < 0x80)
        {
            Append(out, Upper(b0));
            ++i;
            continue;
        }
        // Two-byte sequences hold every letter this changes; anything else is copied as it is.
        if ((b0 & 0xE0) == 0xC0 && i + 1 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80)
        {
            // é arrives as C3 A9: 3 << 6 | 0x29 gives 0xE9.
            const char32_t c = (char32_t(b0 & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            // Overlong forms decode below 0x80 and must stay as they came.
            if (c >= 0x80)
            {
                Append(out, Upper(c));
                i += 2;
                continue;
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

} // namespace Orvelle::Utils
