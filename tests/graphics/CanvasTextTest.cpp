/*
 * Checks how a Canvas draws glyphs, marked-up text, outlines and icons, down to single pixel
 * words. Most tests fill `canvas` and `expected` with the same grey, make the call under test on
 * the first, build the same picture from simpler calls on the second and compare the two buffers.
 * The checks build on each other: DrawGlyph is first held against PixelOps::Blend and
 * Font::GlyphLevel, then serves as the reference for texts and icons. When several tests fail at
 * once, start with the glyph tests.
 */
#include "graphics/Canvas.h"
#include "graphics/Font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using namespace std::string_literals;

namespace {

// A mid tone, so that black ink and white ink both change the pixel. On a black or white ground
// one of the two would leave no trace.
constexpr uint32_t Grey = 0x808080;

class CanvasTextTest : public ::testing::Test
{
protected:
    CanvasTextTest()
    {
        canvas.ClearAll();
        expected.ClearAll();
    }

    // Rows lie one after another, CanvasWidth words each. Nothing is range-checked, so x and y
    // must be on the canvas.
    static uint32_t At(const Canvas& c, int x, int y) { return c.pixels[y * CanvasWidth + x]; }
    uint32_t At(int x, int y) const { return At(canvas, x, y); }
    static void Fill(Canvas& c, uint32_t word) { std::fill_n(c.pixels.get(), CanvasWidth * CanvasHeight, word); }

    // The first full-colour cell of a glyph.
    static std::pair<int, int> InkOf(int code)
    {
        // Rows are scanned from the top and columns from the left, so the result is the leftmost
        // full cell of the topmost row that has one. Level 3 takes the whole alpha, so at alpha
        // 255 the text colour can be read back from such a cell unmixed.
        for (int row = 0; row < Font::GlyphHeight; row++)
            for (int column = 0; column < Font::GlyphWidth(code); column++)
                if (Font::GlyphLevel(code, column, row) == 3)
                    return {column, row};
        // Records the failure without stopping the test; the fallback cell is still inside the
        // glyph, so callers can go on indexing with it.
        ADD_FAILURE() << "glyph " << code << " has no full cell";
        return {0, 0};
    }

    bool SameAsExpected() const
    {
        // Every word counts, so a stray pixel far from the drawn text fails the test too.
        return std::equal(canvas.pixels.get(), canvas.pixels.get() + CanvasWidth * CanvasHeight, expected.pixels.get());
    }

    Canvas canvas;
    Canvas expected;
};

TEST_F(CanvasTextTest, GlyphCellsBlendOrAddAtTheirLevelsShareOfTheAlpha)
{
    Fill(canvas, Grey);
    // The result is the column just right of the glyph: 10 plus a width of 6.
    EXPECT_EQ(canvas.DrawGlyph(10, 20, 'A', 255, 0, 0, 255), 16);
    for (int row = 0; row < Font::GlyphHeight; row++)
        for (int column = 0; column < 6; column++) {
            // Levels run from 0 to 3 and the division truncates. At alpha 255 they give 0, 85, 170
            // and 255.
            const int alpha = 255 * Font::GlyphLevel('A', column, row) / 3;
            EXPECT_EQ(At(10 + column, 20 + row), PixelOps::Blend(Grey, 255, 0, 0, alpha)) << column << "," << row;
        }
    EXPECT_EQ(At(16, 20), Grey); // the box ends at the glyph's width
    // Glyphs are 10 rows high, so row 30 is the first one below the box.
    EXPECT_EQ(At(10, 30), Grey);

    Fill(canvas, Grey);
    EXPECT_EQ(canvas.AddGlyph(0, 0, 0xFF, 0, 0, 200, 90), 6);
    for (int row = 0; row < Font::GlyphHeight; row++)
        for (int column = 0; column < 6; column++)
            EXPECT_EQ(At(column, row), PixelOps::Add(Grey, 0, 0, 200, 90 * Font::GlyphLevel(0xFF, column, row) / 3));
    // Background cells still go through the rule at alpha 0.
    EXPECT_EQ(At(5, 0), 0x7F7F7Fu);
}

TEST_F(CanvasTextTest, GlyphsAreCutAtTheCanvasEdges)
{
    Fill(canvas, Grey);
    Fill(expected, Grey);
    // Cutting does not shorten the advance: W is 8 wide, so -3 gives 5 although three of its
    // columns are off the canvas.
    EXPECT_EQ(canvas.DrawGlyph(-3, -4, 'W', 255, 255, 255, 255), 5);
    EXPECT_EQ(canvas.DrawGlyph(CanvasWidth - 2, CanvasHeight - 3, 'W', 255, 255, 255, 255), CanvasWidth + 6);
    for (int row = 0; row < Font::GlyphHeight; row++)
        for (int column = 0; column < 8; column++) {
            // Cells off the canvas are passed as well, so the reference relies on PlotPixel to
            // drop them.
            expected.PlotPixel(column - 3, row - 4, 255, 255, 255, 255 * Font::GlyphLevel('W', column, row) / 3);
            expected.PlotPixel(CanvasWidth - 2 + column, CanvasHeight - 3 + row, 255, 255, 255,
                               255 * Font::GlyphLevel('W', column, row) / 3);
        }
    EXPECT_TRUE(SameAsExpected());
}

TEST_F(CanvasTextTest, MarkupSwitchesTheColourOfTheGlyphsAfterIt)
{
    const auto [inkX, inkY] = InkOf('A');
    const int second = Font::GlyphWidth('A'); // where a second A starts
    const struct
    {
        // Literals are split where an A follows a hex escape, because A is itself a hex digit and
        // would be read as part of the number.
        std::string text;
        uint32_t first;
        uint32_t last; // the colour of the last A
    } cases[] = {
        {"A", 0xFFFFFF, 0xFFFFFF},
        {"\x01"
         "A",
         0x000000, 0x000000},
        {"\x01\br"
         "A",
         0x00FFFF, 0x00FFFF},             // letters invert while the flag is on
        {"\bxA", 0xFFFFFF, 0xFFFFFF},     // an unknown letter keeps the colour
        {"\x01\bxA", 0xFFFFFF, 0xFFFFFF}, // ... and inverts it again while the flag is on
        {"\bbA\bgA", 0x0000FF, 0xC0C0C0},
        {"\blA\boA", 0xFF4B4B, 0xFFD820},
        {"\btA\bwA", 0x20AAFF, 0xFFFFFF},
        {"\x0F\x0A\x14\x1E"
         "A\x0E"
         "A",
         0x0A141E, 0xFFFFFF},
        {"\x01\x0F\x0A\x14\x1E"
         "A\x0E"
         "A",
         0x0A141E, 0x000000}, // set colours are not inverted
        // A second 0x0F overwrites the restore colour, so 0x0E steps back once only.
        {"\x0F\x0A\x14\x1E"
         "\x0F\x28\x32\x3C"
         "A\x0E"
         "A",
         0x28323C, 0x0A141E},
    };
    for (const auto& c : cases) {
        Fill(canvas, Grey);
        EXPECT_EQ(canvas.WriteText(30, 40, c.text, 255, 255, 255, 255), 30);
        EXPECT_EQ(At(30 + inkX, 40 + inkY), c.first) << testing::PrintToString(c.text);
        // Only the letters A advance the column; 0x01 and 0x0E take no room here, though
        // Font::MeasureWidth counts them as glyphs. For "\bbA\bgA" the count is 2, so the last A
        // starts 6 pixels on. A colour byte of 0x41 in a case would be counted as an A and spoil
        // this.
        const int lastX = (static_cast<int>(std::count(c.text.begin(), c.text.end(), 'A')) - 1) * second;
        EXPECT_EQ(At(30 + lastX + inkX, 40 + inkY), c.last) << testing::PrintToString(c.text);
    }
}

TEST_F(CanvasTextTest, TextsEndAtAZeroOrAnEscapeCutShort)
{
    // The s suffix keeps the zeros inside the strings; as plain pointers they would end there. The
    // last text has its three colour bytes, but the second is 0, so the B must not appear.
    for (const std::string& text : {"A\0B"s, "A\b"s, "A\x0F\x01\x02"s,
                                    "A\x0F\x01\x00\x01"
                                    "B"s}) {
        Fill(canvas, Grey);
        Fill(expected, Grey);
        canvas.WriteText(5, 5, text, 255, 255, 255, 255);
        expected.DrawGlyph(5, 5, 'A', 255, 255, 255, 255);
        EXPECT_TRUE(SameAsExpected()) << testing::PrintToString(text);
    }
}

TEST_F(CanvasTextTest, NewlinesReturnToTheStartingColumnTwelvePixelsDown)
{
    Fill(canvas, Grey);
    Fill(expected, Grey);
    EXPECT_EQ(canvas.WriteText(7, 9, "ab\nc", 10, 200, 30, 180), 7);
    // The inner call draws the a and returns the column where the b starts.
    expected.DrawGlyph(expected.DrawGlyph(7, 9, 'a', 10, 200, 30, 180), 9, 'b', 10, 200, 30, 180);
    expected.DrawGlyph(7, 21, 'c', 10, 200, 30, 180);
    EXPECT_TRUE(SameAsExpected());

    // An empty text returns 0 and not the starting column, while a lone newline returns 7. The
    // canvas is not refilled, so these calls must leave the picture above untouched.
    EXPECT_EQ(canvas.WriteText(7, 9, "", 255, 255, 255, 255), 0);
    EXPECT_EQ(canvas.WriteText(7, 9, static_cast<const char*>(""), 255, 255, 255, 255), 0);
    EXPECT_EQ(canvas.WriteText(7, 9, "\n", 255, 255, 255, 255), 7);
    EXPECT_TRUE(SameAsExpected()); // empty texts draw nothing
}

TEST_F(CanvasTextTest, OutlinedTextsLieOverFourDiagonalShadowsThatFollowTheMarkup)
{
    const std::string text = "\x0F\x40\x80\xC0"
                             "Hi";
    Fill(canvas, Grey);
    Fill(expected, Grey);
    EXPECT_EQ(canvas.WriteTextOutlined(50, 60, text, 255, 255, 255, 200), 50);
    // The text has to be drawn after the shadows, since each blend works on what is already there.
    // The black passed here is replaced by the colour that the 0x0F escape sets.
    for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, 1}, {-1, 1}, {1, -1}})
        expected.WriteText(50 + dx, 60 + dy,
                           "\x0F\x40\x80\xC0"
                           "Hi",
                           0, 0, 0, 120);
    expected.WriteText(50, 60, text, 255, 255, 255, 200);
    EXPECT_TRUE(SameAsExpected());

    // The shadows take the escaped colour, not black.
    Fill(canvas, Grey);
    canvas.WriteTextOutlined(50, 60, text, 255, 255, 255, 200);
    // The shadow offset by (-1, -1) puts its first full cell on this pixel, where a lone black
    // shadow would leave exactly the value ruled out.
    EXPECT_NE(At(50 + InkOf('H').first - 1, 60 + InkOf('H').second - 1), PixelOps::Blend(Grey, 0, 0, 0, 120));

    EXPECT_EQ(canvas.WriteTextOutlined(50, 60, "", 255, 255, 255, 255), 0);
}

TEST_F(CanvasTextTest, IconsStackTheirGlyphsInTheirColours)
{
    const struct
    {
        int icon;
        bool invert;
        // The order matters, as later glyphs lie over earlier ones.
        std::vector<std::pair<int, uint32_t>> glyphs; // drawn in order at (x, y - 1)
    } cases[] = {
        {1, false, {{129, 0xFFFFFF}}},
        {1, true, {{129, 0x000000}}},
        {14, false, {{148, 0xC0A040}, {147, 0xFFFFFF}}},
        {14, true, {{148, 0xC0A040}, {147, 0x202020}}},
        {12, true, {{169, 0x2C3020}, {168, 0x202C20}, {167, 0x808080}}},
        {0, false, {{'t', 0xFFFFFF}}}, // numbers outside 1 to 36 draw the letter t
        {37, true, {{'t', 0x000000}}},
        {-5, false, {{'t', 0xFFFFFF}}},
    };
    for (const auto& c : cases) {
        Fill(canvas, Grey);
        Fill(expected, Grey);
        int result = 0;
        // Each pass overwrites the result, so PaintIcon must return what the last glyph returns.
        for (const auto& [code, colour] : c.glyphs)
            result = expected.DrawGlyph(100, 99, code, colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF, 170);
        // 0x300 | 170 is 938, yet the icon must look as it does at 170: only the low byte of the
        // alpha counts.
        EXPECT_EQ(canvas.PaintIcon(100, 100, c.icon, 0x300 | 170, c.invert), result) << c.icon;
        EXPECT_TRUE(SameAsExpected()) << c.icon << (c.invert ? " inverted" : "");
    }
}

TEST_F(CanvasTextTest, IconsWithTheirOwnRules)
{
    // Offsets other than (0, -1).
    Fill(canvas, Grey);
    Fill(expected, Grey);
    canvas.PaintIcon(100, 100, 34, 255, false);
    // Both glyphs share the offset (3, -1), the red one underneath the white one.
    expected.DrawGlyph(103, 99, 190, 255, 0, 0, 255);
    expected.DrawGlyph(103, 99, 189, 255, 255, 255, 255);
    EXPECT_TRUE(SameAsExpected());

    // The colour patches add in the normal icon and blend in the inverted one.
    for (const bool invert : {false, true}) {
        Fill(canvas, Grey);
        Fill(expected, Grey);
        canvas.PaintIcon(100, 100, 9, 255, invert);
        // The two methods have the same signature, so one sequence of calls can build either
        // reference.
        int (Canvas::*glyph)(int, int, int, int, int, int, int) = invert ? &Canvas::DrawGlyph : &Canvas::AddGlyph;
        (expected.*glyph)(100, 100, 216, 255, 0, 0, 255);
        (expected.*glyph)(100, 100, 217, 0, 255, 0, 255);
        (expected.*glyph)(100, 100, 218, 0, 0, 255, 255);
        EXPECT_TRUE(SameAsExpected()) << invert;
    }

    // Voting up is an arrow left of the point and a word right of it.
    Fill(canvas, Grey);
    Fill(expected, Grey);
    // The result is the column where the word starts, because WriteText returns its starting
    // column and not the end of the text.
    EXPECT_EQ(canvas.PaintIcon(100, 100, 4, 255, true), 102);
    expected.DrawGlyph(89, 100, 203, 0, 100, 0, 255);
    expected.WriteText(102, 100, "Vote", 0, 100, 0, 255);
    EXPECT_TRUE(SameAsExpected());
}

} // namespace
