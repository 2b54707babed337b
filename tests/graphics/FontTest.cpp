#include "graphics/Font.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

TEST(Font, MeasuresTextsAsTheyAreDrawn)
{
    const struct
    {
        std::string text;
        int width;
    } cases[] = {
        {"", -1},
        {"A", 5},
        {"AB", 11},
        {"a\nb", 14},        // a newline counts as a glyph here
        {"\x01"s + "A", 10}, // so do the inversion and restore bytes
        {"\x0E"s + "A", 10},
        {"\br" + "A"s, 5}, // a colour escape takes no room
        {"\x0F\x0A\x14\x1E"s + "A", 5},
        {"A\b", 5}, // an escape cut short ends the text
        {"A\x0F\xFF"s, 5},
        {"A\x0F\x10\x00\x10Z"s, 5}, // a 0 inside the colour bytes ends it too
        {"\x0F\xFF"s, -1},
        {"AB\0CD"s, 11},   // the text ends at its first 0
        {"\x80\xFF"s, 13}, // codes above 127 are glyphs too
    };
    for (const auto& c : cases)
        EXPECT_EQ(Font::MeasureWidth(c.text), c.width) << testing::PrintToString(c.text);
}

TEST(Font, GlyphWidthsUseTheLowByteOfTheCode)
{
    EXPECT_EQ(Font::GlyphWidth('i'), 4);
    EXPECT_EQ(Font::GlyphWidth('|'), 2);
    EXPECT_EQ(Font::GlyphWidth(0x81), 12);
    EXPECT_EQ(Font::GlyphWidth(0x100 + 'i'), 4);
    EXPECT_EQ(Font::GlyphWidth(-1), Font::GlyphWidth(0xFF));
}
