// Text layout: wrapping a long Russian text, the rich-text subset, alignment and preferred width.
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <set>

using namespace Orvelle::Engine;

namespace
{
// Black text in an otherwise default style. The size of 30 matters to the callers: the height and
// pixel-size checks below are worked out from it.
TextStyle Style(float size = 30)
{
    TextStyle s;
    s.size = size;
    s.color = Color::Black();
    return s;
}

// Joins the characters in glyph order, so a dropped, added or reordered glyph shows up as a plain
// string difference.
std::u32string Chars(const TextLines& lines)
{
    std::u32string out;
    for (auto& g : lines.glyphs)
        out += g.character;
    return out;
}
} // namespace

TEST(TextLayout, FindsAFontThatHasCyrillic)
{
    // The checks that follow measure with this font, so the test stops here if none was found.
    ASSERT_FALSE(FontLibrary::FontFile(false).empty());
    ASSERT_NE(FontLibrary::Font(30, false), nullptr);
    // Russian letters have their own advances, not the missing-glyph box's.
    EXPECT_NE(FontLibrary::Advance(30, false, U'Ж', 0), FontLibrary::Advance(30, false, U'і', 0));
    EXPECT_GT(FontLibrary::Advance(30, false, U'Ж', 0), 10.0f);
}

TEST(TextLayout, WrapsALongRussianTextAtSpacesInsideTheBox)
{
    const std::string text =
        "Овцы пасутся на зелёном лугу, а сборщики относят шерсть в хранилище, пока фермер "
        "считает монеты и ждёт ярмарку";
    TextLines lines = TextLayout::Build(text, Style(), 300, 0, 1.0f);
    ASSERT_GE(lines.lineWidths.size(), 4u);
    // The extra hundredth absorbs float rounding when advances are summed.
    for (float w : lines.lineWidths)
        EXPECT_LE(w, 300.01f);
    // Nothing is lost or reordered: the same characters in the same order.
    EXPECT_EQ(Chars(lines), TextLayout::DecodeUtf8(text));
    // Every line but the last starts with a letter: breaks fall at spaces, not inside words.
    std::set<float> lineTops;
    // A jump in y of more than one unit marks a new line. The space at the break stays as the last
    // glyph of the upper line, which is why the full text can still be compared above.
    for (size_t i = 1; i < lines.glyphs.size(); ++i)
        if (lines.glyphs[i].y > lines.glyphs[i - 1].y + 1)
        {
            EXPECT_EQ(lines.glyphs[i - 1].character, U' ');
            EXPECT_NE(lines.glyphs[i].character, U' ');
            lineTops.insert(lines.glyphs[i].y);
        }
    // The set misses the first line, since only drops from one line to the next are recorded.
    EXPECT_EQ(lineTops.size() + 1, lines.lineWidths.size());
    EXPECT_GT(lines.height, 4 * 30.0f);
}

TEST(TextLayout, CutsAWordLongerThanTheLine)
{
    // With no space to break at, the cut has to fall inside the word.
    TextLines lines = TextLayout::Build("Сельскохозяйственный", Style(40), 120, 0, 1.0f);
    EXPECT_GE(lines.lineWidths.size(), 2u);
    for (float w : lines.lineWidths)
        EXPECT_LE(w, 120.01f);
}

TEST(TextLayout, RichTextSetsColourBoldAndSizeAndLeavesOtherTagsAlone)
{
    TextLines lines =
        TextLayout::Build("a<color=#ff0000>b<b>c</b></color><size=60>d</size><i>e", Style(30), 0, 0, 2.0f);
    // The indexes below rely on this text: a to d are glyphs 0 to 3, and glyph 4 is the bracket of
    // the unsupported tag.
    ASSERT_EQ(Chars(lines), U"abcd<i>e");
    EXPECT_EQ(lines.glyphs[0].color, Color::Black());
    EXPECT_FALSE(lines.glyphs[0].colorTag);
    EXPECT_EQ(lines.glyphs[1].color, Color::Hex(0xff0000));
    EXPECT_TRUE(lines.glyphs[1].colorTag);
    EXPECT_FALSE(lines.glyphs[1].bold);
    // The c sits inside both tags, so it is bold and keeps the outer colour.
    EXPECT_TRUE(lines.glyphs[2].bold);
    EXPECT_EQ(lines.glyphs[2].color, Color::Hex(0xff0000));
    EXPECT_EQ(lines.glyphs[3].pixelSize, 120); // size 60 at two pixels per unit
    // Closing the size tag brings back the style's own 30, doubled by the scale.
    EXPECT_EQ(lines.glyphs[4].pixelSize, 60);
    EXPECT_FALSE(lines.glyphs[4].bold);

    TextStyle plain = Style();
    plain.richText = false;
    EXPECT_EQ(Chars(TextLayout::Build("<b>x</b>", plain, 0, 0, 1)), U"<b>x</b>");
    // Broken tags and unclosed brackets stay text.
    EXPECT_EQ(Chars(TextLayout::Build("<color=#zz>x <size=>y <b", Style(), 0, 0, 1)),
              U"<color=#zz>x <size=>y <b");
}

TEST(TextLayout, AlignsLinesAndMeasuresThePreferredWidth)
{
    TextStyle s = Style();
    float preferred = TextLayout::PreferredWidth("Привет, мир", s, 1.0f);
    EXPECT_GT(preferred, 100);
    s.align = TextAlign::MiddleRight;
    TextLines right = TextLayout::Build("Привет, мир", s, 400, 200, 1.0f);
    EXPECT_NEAR(right.glyphs.front().x, 400 - preferred, 0.01);
    // The line block is centred by halving the leftover height; a tolerance of one unit leaves
    // room for rounding.
    EXPECT_NEAR(right.glyphs.front().y, (200 - right.height) / 2, 1.0);
    s.align = TextAlign::UpperCenter;
    TextLines centre = TextLayout::Build("Привет, мир", s, 400, 200, 1.0f);
    EXPECT_NEAR(centre.glyphs.front().x, (400 - preferred) / 2, 0.01);
    // Explicit breaks count: the preferred width is the widest line.
    EXPECT_NEAR(TextLayout::PreferredWidth("Привет, мир\nда", Style(), 1.0f), preferred, 0.01);
}

TEST(TextLayout, BadUtf8BecomesReplacementCharacters)
{
    // The literal is split because b is a hex digit and would be read as part of the escape before
    // it. 0xff never occurs in UTF-8, and 0xd0 opens a two-byte sequence that ends too early; each
    // yields one U+FFFD.
    std::u32string s = TextLayout::DecodeUtf8(std::string("a\xff"
                                                          "b\xd0",
                                                          4));
    EXPECT_EQ(s, (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD}));
    EXPECT_EQ(TextLayout::DecodeUtf8("ёЖ"), U"ёЖ");
}
