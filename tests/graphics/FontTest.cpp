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

TEST(Font, RecordsFollowOneAnotherWithTheirLevelsPackedFourToAByte)
{
    int expected = 0;
    for (int code = 0; code < 256; code++) {
        ASSERT_EQ(Font::Table::offsets[code], expected) << code;
        const int width = Font::GlyphWidth(code);
        ASSERT_EQ(Font::Table::glyphs[expected], width) << code;
        expected += 1 + (Font::GlyphHeight * width * 2 + 7) / 8;
    }
    EXPECT_EQ(expected, Font::Table::GlyphDataSize);

    // The bar is two cells wide, so row r starts at cell 2r: its ink shows the order of the 2-bit fields.
    for (int row = 1; row <= 8; row++) {
        EXPECT_EQ(Font::GlyphLevel('|', 0, row), 3) << row;
        EXPECT_EQ(Font::GlyphLevel('|', 1, row), 0) << row;
        EXPECT_EQ(Font::CellLevel(Font::GlyphRecord('|'), row * 2), 3) << row;
    }
    EXPECT_EQ(Font::GlyphLevel('|', 0, 0), 0);
    EXPECT_EQ(Font::GlyphLevel('|', 2, 4), 0); // outside the box
    EXPECT_EQ(Font::GlyphLevel('|', 0, Font::GlyphHeight), 0);
}

TEST(Font, PrintableGlyphsHaveInkAndKeepTheirSpacingColumnClear)
{
    for (int code = '!'; code <= '~'; code++) {
        const int width = Font::GlyphWidth(code);
        bool inked = false;
        for (int row = 0; row < Font::GlyphHeight; row++) {
            EXPECT_EQ(Font::GlyphLevel(code, width - 1, row), 0) << char(code) << " row " << row;
            for (int column = 0; column < width; column++)
                inked = inked || Font::GlyphLevel(code, column, row) > 0;
        }
        EXPECT_TRUE(inked) << char(code);
    }
}

TEST(Font, MeasuresTheFirstGlyphsOnly)
{
    const struct
    {
        std::string text;
        int n;
        int width;
    } cases[] = {
        {"AB", 0, -1},
        {"AB", 1, 5},
        {"AB", 2, 11},
        {"AB", 9, 11},
        {"", 3, -1},
        {"\brA\x0F\x01\x02\x03"
         "B",
         2, 11}, // escapes are not glyphs
        {"\x01\n"
         "A",
         3, 15}, // but these bytes are
    };
    for (const auto& c : cases)
        EXPECT_EQ(Font::MeasureWidthN(c.text, c.n), c.width) << testing::PrintToString(c.text) << " n=" << c.n;
}

TEST(Font, BlocksMeasureTheirWidestLineAndAllTheirLines)
{
    const struct
    {
        std::string text;
        int width;
        int height;
    } cases[] = {
        {"", 0, 10},         {"a\nb", 5, 22},      {"AB", 12, 10}, // no spacing is taken off
        {"a\nAB\n", 12, 34}, {"\bwA\x01", 11, 10}, {"A\x0F\x01", 6, 10},
    };
    for (const auto& c : cases) {
        int width = -7, height = -7;
        Font::MeasureBlock(c.text, width, height);
        EXPECT_EQ(width, c.width) << testing::PrintToString(c.text);
        EXPECT_EQ(height, c.height) << testing::PrintToString(c.text);
    }
}

TEST(Font, GlyphsFitOnceTheirFirstHalfDoes)
{
    const struct
    {
        std::string text;
        int limit;
        int count;
    } cases[] = {
        {"WWW", 12, 1}, // 0 + 4 < 12, then 8 + 4 is not
        {"WWW", 13, 2}, {"WWW", 100, 3}, {"WWW", 4, 0}, {"", 50, 0}, {"\boW\bwW", 13, 2}, // escapes take no room
        {"WWi", 12, 1}, // the count stops at the first glyph that fails, though i alone would fit
    };
    for (const auto& c : cases)
        EXPECT_EQ(Font::CharsFitting(c.text, c.limit), c.count) << testing::PrintToString(c.text) << " " << c.limit;
}

TEST(Font, CaretsCountLinesAndSkipEscapes)
{
    const struct
    {
        std::string text;
        int n;
        int lines, x, y;
    } cases[] = {
        {"ab", 0, 1, 0, 0},
        {"ab", 1, 1, 5, 0},
        {"ab", 2, 1, 10, 0},
        {"ab\ncd", 3, 2, 0, 12},
        {"ab\ncd", 4, 2, 5, 12},
        {"\brab", 3, 1, 5, 0},
        {"\x0F\x01\x02\x03"
         "ab",
         6, 1, 10, 0},
        {"a\x0F\x01", 5, 1, 5, 0}, // an escape cut short ends the walk
        {"ab", 10, 1, 10, 0},
    };
    for (const auto& c : cases) {
        int x = -7, y = -7;
        EXPECT_EQ(Font::CaretPosition(c.text, c.n, x, y), c.lines) << testing::PrintToString(c.text) << " " << c.n;
        EXPECT_EQ(x, c.x) << testing::PrintToString(c.text) << " " << c.n;
        EXPECT_EQ(y, c.y) << testing::PrintToString(c.text) << " " << c.n;
    }
}

TEST(Font, PointsFindTheCharacterUnderThem)
{
    const struct
    {
        std::string text;
        int x, y;
        int index;
    } cases[] = {
        {"", 5, 5, 0},           {"ab", 0, 0, 0}, {"ab", 100, 0, 2}, {"ab", 2, 0, 0}, // up to the middle of a
        {"ab", 3, 0, 1},                                                              // past it
        {"ab\ncd", 50, 4, 3},  // right of a line: just after its newline
        {"ab\ncd", 6, 14, 4},  // on the second line
        {"ab\ncd", 0, 100, 5}, // below every line
        {"\brab", 3, 0, 3},    // escapes are passed whole
        {"a\x0F\x01", 50, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Font::IndexAtPoint(c.text, c.x, c.y), c.index)
            << testing::PrintToString(c.text) << " at " << c.x << "," << c.y;
}

// "aaaa bbbb": each word is 20 pixels wide (a and b are 5), the space 5.
TEST(Font, WrappedTextBreaksBeforeWordsThatDoNotFit)
{
    const struct
    {
        std::string text;
        int width;
        int height;
    } cases[] = {
        {"", 60, 12},
        {"aaaa bbbb", 60, 12},
        {"aaaa bbbb", 40, 24},   // b reaches the width at 40: the glyph starts the new line
        {"aaaa bbbb", 28, 24},   // 3 pixels left after the space: the word moves down whole
        {"aaaa\nbbbb", 100, 24}, // a newline always breaks
        {"\bra\bwa\x0F\x01\x02\x03"
         "a",
         16, 12},               // escapes take no room
        {"aaaaaaaaaa", 21, 36}, // a word longer than a line breaks glyph by glyph
    };
    for (const auto& c : cases)
        EXPECT_EQ(Font::WrappedHeight(c.text, c.width), c.height) << testing::PrintToString(c.text) << " " << c.width;
}

TEST(Font, WrappedCaretsAndPointsAgreeWithTheLayout)
{
    int x = -7, y = -7;
    // The second word goes to the next line when less than a third of the width is left.
    EXPECT_EQ(Font::WrappedCaretPosition("aaaa bbbb", 5, 28, x, y), 1);
    EXPECT_EQ(x, 24);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(Font::WrappedCaretPosition("aaaa bbbb", 7, 28, x, y), 2);
    EXPECT_EQ(x, 9);
    EXPECT_EQ(y, 12);

    EXPECT_EQ(Font::WrappedIndexAtPoint("aaaa bbbb", 28, 0, 0), 0);
    EXPECT_EQ(Font::WrappedIndexAtPoint("aaaa bbbb", 28, 100, 0), 5); // the end of the first line
    EXPECT_EQ(Font::WrappedIndexAtPoint("aaaa bbbb", 28, 8, 12), 7);
    EXPECT_EQ(Font::WrappedIndexAtPoint("aaaa bbbb", 28, 100, 100), 9);
    EXPECT_EQ(Font::WrappedIndexAtPoint("aaaa bbbb", 28, 100, -6), 0); // too far above the text
    EXPECT_EQ(Font::WrappedIndexAtPoint("", 100, 3, 3), 0);
}

// The caret and point walks of wrapped text lay out every byte as its glyph: a newline is a word's end and takes the
// room of glyph 10, 5 pixels, but starts no line. Only a line's width breaks them.
TEST(Font, WrappedCaretsAndPointsTakeANewlineForAGlyph)
{
    ASSERT_EQ(Font::GlyphWidth('\n'), 5);
    const struct
    {
        const char* text;
        int n, width;
        int lines, x, y;
    } carets[] = {
        {"ab\ncd", 3, 100, 1, 14, 0},
        {"ab\ncd", 4, 100, 1, 19, 0},
        {"aaaa\nbbbb", 6, 28, 2, 4, 12}, // the second word still moves down for want of room
    };
    for (const auto& c : carets) {
        int x = -7, y = -7;
        EXPECT_EQ(Font::WrappedCaretPosition(c.text, c.n, c.width, x, y), c.lines) << testing::PrintToString(c.text);
        EXPECT_EQ(x, c.x) << testing::PrintToString(c.text) << " " << c.n;
        EXPECT_EQ(y, c.y) << testing::PrintToString(c.text) << " " << c.n;
    }
    const struct
    {
        const char* text;
        int width, x, y;
        int index;
    } points[] = {
        {"ab\ncd", 100, 13, 0, 3}, {"ab\ncd", 100, 18, 0, 4}, {"ab\ncd", 100, 3, 12, 5}, {"aaaa\nbbbb", 28, 3, 12, 6}};
    for (const auto& c : points)
        EXPECT_EQ(Font::WrappedIndexAtPoint(c.text, c.width, c.x, c.y), c.index)
            << testing::PrintToString(c.text) << " at " << c.x << "," << c.y;
}
