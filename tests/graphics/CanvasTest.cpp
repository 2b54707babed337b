/*
 * Checks the canvas drawing primitives pixel by pixel: blending, lines, contrast marks, boxes,
 * blits, ellipses and RGBA blocks. A typical test clears or fills the canvas, draws one shape,
 * collects the set of changed pixels and compares it with a set computed independently. Because
 * whole sets are compared, a stray pixel fails a test just as a missing one does. Several tests
 * draw at alpha 128, where a pixel blended twice comes out brighter than one blended once, which
 * exposes double drawing.
 */
#include "graphics/Canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Gives each test its own black canvas. Tests that loop over cases have to reset it themselves, or
// the pixels of one case would count as changes in the next.
class CanvasTest : public ::testing::Test
{
protected:
    CanvasTest() { canvas.ClearAll(); }

    // Rows are stored one after another. Neither this nor Set checks bounds, so coordinates must
    // lie on the canvas.
    uint32_t At(int x, int y) const { return canvas.pixels[y * CanvasWidth + x]; }
    void Set(int x, int y, uint32_t word) { canvas.pixels[y * CanvasWidth + x] = word; }
    void FillWith(uint32_t word)
    {
        for (int i = 0; i < CanvasWidth * CanvasHeight; i++)
            canvas.pixels[i] = word;
    }

    // Every pixel that differs from `background`.
    Pixels Changed(uint32_t background = 0) const
    {
        Pixels changed;
        for (int y = 0; y < CanvasHeight; y++)
            for (int x = 0; x < CanvasWidth; x++)
                if (At(x, y) != background)
                    changed.insert({x, y});
        return changed;
    }

    Canvas canvas;
};

Pixels Shifted(const Pixels& offsets, int x, int y)
{
    Pixels moved;
    for (const auto& [dx, dy] : offsets)
        moved.insert({x + dx, y + dy});
    return moved;
}

// The ellipse equation multiplied out, so a zero radius needs no division. For radii 3 and 2, (2,
// 1) gives 16 + 9 <= 36 and is inside; (1, 2) gives 4 + 36 and is outside. When one radius is 0
// the offset along the other axis is not limited here, so callers must bound it.
bool InsideEllipse(int dx, int dy, int rx, int ry)
{
    const double a = double(dx) * ry, b = double(dy) * rx, c = double(rx) * ry;
    return a * a + b * b <= c * c;
}

TEST_F(CanvasTest, BlendAndAddShiftBySoEvenAlphaZeroDarkens)
{
    const struct
    {
        bool add;
        uint32_t before;
        int r, g, b, a;
        uint32_t after;
    } cases[] = {
        {false, 0xFFFFFF, 0, 0, 0, 0, 0xFEFEFE},      {false, 0x000000, 0, 0, 0, 0, 0x000000},
        {false, 0xFFFFFF, 0, 0, 0, 128, 0x7E7E7E},    {false, 0xFFFFFF, 12, 34, 56, 255, 0x0C2238},
        {false, 0x000000, 255, 0, 0, 128, 0x7F0000},  {true, 0x808080, 255, 255, 255, 255, 0xFFFFFF},
        {true, 0x808080, 255, 255, 255, 0, 0x7F7F7F}, {true, 0x102030, 0, 0, 0, 255, 0x0F1F2F},
        {true, 0xFF000000, 0, 0, 0, 255, 0x000000},
    };
    // The sums are divided by 256 with a shift while alpha stops at 255, so white blended at alpha
    // 0 becomes 255 * 255 >> 8 = 254, or 0xFE. Blending at alpha 255 is exact: 12 stays 12,
    // although 12 * 255 >> 8 is 11. Adding loses a step even with black, 0x10 to 0x0F, and its
    // results are capped at 0xFF.
    for (const auto& c : cases) {
        Set(10, 20, c.before);
        if (c.add)
            canvas.AddToPixel(10, 20, c.r, c.g, c.b, c.a);
        else
            canvas.PlotPixel(10, 20, c.r, c.g, c.b, c.a);
        EXPECT_EQ(At(10, 20), c.after) << std::hex << c.before << (c.add ? " add" : " blend") << " alpha " << c.a;
        Set(10, 20, c.before);
        // MixPixel must give the same result as PlotPixel, starting from the restored pixel. It is
        // compared for blending only.
        if (!c.add) {
            canvas.MixPixel(10, 20, c.r, c.g, c.b, c.a);
            EXPECT_EQ(At(10, 20), c.after);
        }
    }
}

TEST_F(CanvasTest, PixelsOffTheCanvasAreNotWritten)
{
    // These are the first positions past each edge of the 629 x 424 canvas, plus one off in both
    // directions. An unchecked (629, 0) would wrap to the start of row 1. The corner (628, 423)
    // must still be drawn.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {629, 0}, {0, -1}, {0, 424}, {-5, 500}}) {
        canvas.PlotPixel(x, y, 255, 255, 255, 255);
        canvas.AddToPixel(x, y, 255, 255, 255, 255);
    }
    EXPECT_TRUE(Changed().empty());
    canvas.PlotPixel(628, 423, 255, 255, 255, 255);
    EXPECT_EQ(Changed(), (Pixels{{628, 423}}));
}

TEST_F(CanvasTest, LinesStepAlongTheLongerAxisAndIncludeBothEnds)
{
    const struct
    {
        int x1, y1, x2, y2;
        Pixels lit;
    } cases[] = {
        {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {3, 1, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {0, 0, 2, 1, {{0, 0}, {1, 1}, {2, 1}}},
        {5, 5, 5, 5, {{5, 5}}},
        {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {2, 0, 0, 2, {{2, 0}, {1, 1}, {0, 2}}},
        {6, 2, 10, 0, {{6, 2}, {7, 1}, {8, 1}, {9, 0}, {10, 0}}},
        // Stepped as if the canvas went on: only the visible part is drawn.
        {-2, 0, 1, 1, {{0, 1}, {1, 1}}},
        {626, 5, 631, 5, {{626, 5}, {627, 5}, {628, 5}}},
    };
    // The other coordinate is rounded to the nearest pixel: (0, 0) to (3, 1) passes y = 0.67 at x
    // = 2 and lights (2, 1). The halves tested move on towards the right-hand end: 0.5 becomes 1
    // going down to (2, 1), and 1.5 becomes 1 going up from (6, 2). In the line from (-2, 0), x =
    // 0 is already at 0.67, so it lights (0, 1); restarting the line at the edge would light (0,
    // 0) instead.
    for (const auto& c : cases) {
        canvas.ClearAll();
        canvas.StrokeLine(c.x1, c.y1, c.x2, c.y2, 255, 255, 255, 255);
        EXPECT_EQ(Changed(), c.lit) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST_F(CanvasTest, ContrastMarksFlipByBrightnessAndStayInTheSimulationArea)
{
    const struct
    {
        // The last two colours are a close pair on either side of the switch: 0x646800 counts as
        // bright and gets the dark mark, 0x646702 still gets the light one.
        uint32_t before, after;
    } colours[] = {{0x000000, 0xC0C0C0}, {0xFFFFFF, 0x404040}, {0x646800, 0x404040}, {0x646702, 0xC0C0C0}};
    // Read row by row for a width of 2, the zero is the top right pixel, so (21, 30) stays
    // untouched.
    const unsigned char mask[] = {1, 0, 1, 1};
    for (const auto& colour : colours) {
        FillWith(colour.before);
        canvas.ContrastBitmap(mask, 20, 30, 2, 2);
        EXPECT_EQ(Changed(colour.before), (Pixels{{20, 30}, {20, 31}, {21, 31}}));
        EXPECT_EQ(At(21, 31), colour.after) << std::hex << colour.before;
    }

    canvas.ClearAll();
    // Both lines and the bitmap run past the simulation area but not past the canvas, so the cut
    // must come from the smaller area. Of the bitmap only (611, 383), the area's last pixel,
    // remains.
    canvas.ContrastLine(600, 100, 628, 100);
    canvas.ContrastLine(10, 370, 10, 423);
    canvas.ContrastBitmap(mask, 611, 383, 2, 2);
    Pixels expected{{611, 383}};
    for (int x = 600; x < SimAreaWidth; x++)
        expected.insert({x, 100});
    for (int y = 370; y < SimAreaHeight; y++)
        expected.insert({10, y});
    EXPECT_EQ(Changed(), expected);
}

TEST_F(CanvasTest, DottedRectTreatsEveryEvenOutlinePixelOnce)
{
    // Widths and heights of 1 and 2 matter most: opposite sides then coincide or touch, and a
    // side-by-side walk could mark a pixel twice.
    for (const int w : {1, 2, 3, 4, 5, 8})
        for (const int h : {1, 2, 3, 4, 7}) {
            canvas.ClearAll();
            canvas.ContrastRect(40, 50, w, h);
            Pixels expected;
            for (int j = 0; j < h; j++)
                for (int i = 0; i < w; i++)
                    if ((i == 0 || j == 0 || i == w - 1 || j == h - 1) && (i + j) % 2 == 0)
                        expected.insert({40 + i, 50 + j});
            EXPECT_EQ(Changed(), expected) << w << " x " << h;
            // A pixel treated twice would have turned dark again.
            for (const auto& [x, y] : expected)
                EXPECT_EQ(At(x, y), 0xC0C0C0u) << w << " x " << h << " at " << x << "," << y;
        }
    canvas.ClearAll();
    canvas.ContrastRect(10, 10, 3, 3);
    EXPECT_EQ(Changed(), (Pixels{{10, 10}, {12, 10}, {10, 12}, {12, 12}}));
}

TEST_F(CanvasTest, BoxesOutlineAndFill)
{
    // Width and height count pixels, so 4 x 3 at (5, 6) ends at (8, 8), and the two inner pixels
    // (6, 7) and (7, 7) stay black.
    canvas.StrokeBox(5, 6, 4, 3, 255, 255, 255, 255);
    EXPECT_EQ(Changed(), (Pixels{{5, 6}, {6, 6}, {7, 6}, {8, 6}, {5, 7}, {8, 7}, {5, 8}, {6, 8}, {7, 8}, {8, 8}}));

    canvas.ClearAll();
    // Only 2 x 2 pixels of this box lie on the canvas. The next one has zero width and must draw
    // nothing.
    canvas.FillBox(627, 422, 5, 5, 255, 255, 255, 255);
    canvas.FillBox(0, 0, 0, 5, 255, 255, 255, 255);
    EXPECT_EQ(Changed(), (Pixels{{627, 422}, {628, 422}, {627, 423}, {628, 423}}));

    // A one-row outline blends its row twice, so it comes out stronger than a one-row fill.
    canvas.ClearAll();
    canvas.FillBox(10, 10, 3, 1, 255, 255, 255, 128);
    canvas.StrokeBox(10, 20, 3, 1, 255, 255, 255, 128);
    // White at alpha 128 over black gives 255 * 128 >> 8 = 127, or 0x7F. A second blend gives (255
    // * 128 + 127 * 127) >> 8 = 190, or 0xBE.
    for (int x = 10; x < 13; x++) {
        EXPECT_EQ(At(x, 10), 0x7F7F7Fu);
        EXPECT_EQ(At(x, 20), 0xBEBEBEu);
    }
}

TEST_F(CanvasTest, EraseBoxClearsInsideAnOutlineCutToTheCanvas)
{
    const struct
    {
        int x, y, w, h;
        int left, top, right, bottom; // the cleared area, inclusive; right < left for none
    } cases[] = {
        {0, 0, 629, 424, 1, 1, 628, 423},       {10, 20, 4, 3, 11, 21, 13, 22}, {-5, -5, 10, 10, 0, 0, 4, 4},
        {620, 400, 50, 50, 621, 401, 628, 423}, {10, 10, 5, 1, 0, 0, -1, -1},   {700, 10, 5, 5, 0, 0, -1, -1},
    };
    // The cleared area runs from x + 1 to x + w - 1 and likewise down: 4 x 3 at (10, 20) clears 11
    // to 13 by 21 to 22. The row at y and the column at x are spared, so a height of 1 clears
    // nothing. A box starting at -5 has its spared edges off the canvas and clears from 0.
    for (const auto& c : cases) {
        FillWith(0x123456);
        canvas.EraseBox(c.x, c.y, c.w, c.h);
        Pixels cleared;
        for (int y = c.top; y <= c.bottom; y++)
            for (int x = c.left; x <= c.right; x++)
                cleared.insert({x, y});
        EXPECT_EQ(Changed(0x123456), cleared) << c.x << "," << c.y << " " << c.w << " x " << c.h;
    }
}

TEST_F(CanvasTest, BlitsDrawOnlyTheRowsAndColumnsOnTheCanvas)
{
    std::vector<uint32_t> source(100);
    for (int j = 0; j < 10; j++)
        for (int i = 0; i < 10; i++)
            source[j * 10 + i] = 0xFF000000u | uint32_t(j + 1) * 20 << 8 | uint32_t(i + 1) * 20;

    const struct
    {
        int x, y, a;
        int left, top, right, bottom;
    } cases[] = {
        {0, 420, 255, 0, 420, 9, 423}, {0, 420, 128, 0, 420, 9, 423}, {625, 0, 255, 625, 0, 628, 9},
        {625, 0, 128, 625, 0, 628, 9}, {-7, -8, 255, 0, 0, 2, 1},     {-7, -8, 200, 0, 0, 2, 1},
        {0, -10, 255, 0, 0, -1, -1},   {629, 5, 255, 0, 0, -1, -1},   {3, 424, 255, 0, 0, -1, -1},
    };
    // At (-7, -8) the last three columns and two rows remain visible. The first drawn pixel must
    // then be source index 8 * 10 + 7 = 87, not 0.
    for (const auto& c : cases) {
        canvas.ClearAll();
        canvas.BlitPixels(source.data(), c.x, c.y, 10, 10, c.a);
        Pixels drawn;
        for (int y = c.top; y <= c.bottom; y++)
            for (int x = c.left; x <= c.right; x++)
                drawn.insert({x, y});
        EXPECT_EQ(Changed(), drawn) << c.x << "," << c.y << " alpha " << c.a;
        if (!drawn.empty()) {
            const uint32_t word = source[(c.top - c.y) * 10 + (c.left - c.x)];
            // At alpha 255 the whole word is copied, top byte included. At lower alphas its three
            // colours are blended onto black.
            EXPECT_EQ(At(c.left, c.top),
                      c.a == 255 ? word
                                 : PixelOps::Blend(0, (word >> 16) & 0xFF, (word >> 8) & 0xFF, word & 0xFF, c.a));
        }
    }
    canvas.ClearAll();
    canvas.BlitPixels(nullptr, 0, 0, 10, 10, 255);
    EXPECT_TRUE(Changed().empty());
}

TEST_F(CanvasTest, ImagesGoInAndComeBackOut)
{
    ImageBuffer image(3, 2);
    image.pixels = {0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112};
    // The 3 x 2 image fits exactly into the bottom right corner, so its last pixel lands on the
    // canvas's last pixel and none is cut off.
    canvas.BlitImage(image, 626, 422, 255);
    const ImageBuffer copy = canvas.CopyToImage();
    ASSERT_EQ(copy.width, CanvasWidth);
    ASSERT_EQ(copy.height, CanvasHeight);
    EXPECT_EQ(copy.pixels[422 * CanvasWidth + 626], 0x010203u);
    EXPECT_EQ(copy.pixels[423 * CanvasWidth + 628], 0x101112u);
    EXPECT_EQ(Changed().size(), 6u);
}

TEST_F(CanvasTest, FilledEllipsesCoverTheirInsideOnce)
{
    const struct
    {
        int rx, ry;
    } radii[] = {{3, 2}, {5, 5}, {1, 4}, {7, 3}, {2, 0}, {0, 2}, {4, 1}};
    for (const auto& r : radii) {
        canvas.ClearAll();
        // At half alpha over black, one blend leaves 0x7F7F7F. Any row that the fill drew twice
        // would read 0xBEBEBE and fail the check below.
        canvas.FillEllipse(100, 100, r.rx, r.ry, 255, 255, 255, 128);
        Pixels inside;
        for (int dy = -r.ry; dy <= r.ry; dy++)
            for (int dx = -r.rx; dx <= r.rx; dx++)
                if (r.rx == 0 ? dx == 0 : InsideEllipse(dx, dy, r.rx, r.ry))
                    inside.insert({100 + dx, 100 + dy});
        EXPECT_EQ(Changed(), inside) << r.rx << " x " << r.ry;
        for (const auto& [x, y] : inside)
            EXPECT_EQ(At(x, y), 0x7F7F7Fu) << r.rx << " x " << r.ry << " at " << x << "," << y;
    }
    canvas.ClearAll();
    canvas.FillEllipse(100, 100, 0, 2, 255, 255, 255, 255);
    EXPECT_EQ(Changed(), Shifted({{0, -2}, {0, -1}, {0, 0}, {0, 1}, {0, 2}}, 100, 100));
    canvas.ClearAll();
    // A negative radius on either axis draws nothing, whereas a zero radius still draws a straight
    // line.
    canvas.FillEllipse(100, 100, -1, 3, 255, 255, 255, 255);
    canvas.FillEllipse(100, 100, 0, -1, 255, 255, 255, 255);
    EXPECT_TRUE(Changed().empty());
}

TEST_F(CanvasTest, EllipseOutlinesAreClosedAndDrawEachPixelOnce)
{
    const struct
    {
        int rx, ry;
    } radii[] = {{3, 2}, {6, 6}, {1, 5}, {9, 2}, {2, 0}, {0, 3}};
    for (const auto& r : radii) {
        canvas.ClearAll();
        canvas.StrokeEllipse(200, 100, r.rx, r.ry, 255, 255, 255, 128);
        const Pixels lit = Changed();
        // With rx 0, InsideEllipse accepts each dy at dx 0, so the column's ends are bounded here
        // by hand.
        const auto inside = [&](int dx, int dy) {
            return r.rx == 0 ? dx == 0 && dy >= -r.ry && dy <= r.ry : InsideEllipse(dx, dy, r.rx, r.ry);
        };
        for (const auto& [x, y] : lit) {
            EXPECT_TRUE(inside(x - 200, y - 100)) << r.rx << " x " << r.ry << " at " << x << "," << y;
            EXPECT_EQ(At(x, y), 0x7F7F7Fu) << r.rx << " x " << r.ry << " at " << x << "," << y;
            // Mirrors the pixel about the centre (200, 100): x = 203 becomes 197, and y = 102
            // becomes 98.
            EXPECT_TRUE(lit.count({400 - x, y}) && lit.count({x, 200 - y})) << "not symmetric";
        }
        // Every inside pixel that borders the outside belongs to the outline.
        for (int dy = -r.ry; dy <= r.ry; dy++)
            for (int dx = -r.rx; dx <= r.rx; dx++)
                if (inside(dx, dy) &&
                    (!inside(dx - 1, dy) || !inside(dx + 1, dy) || !inside(dx, dy - 1) || !inside(dx, dy + 1))) {
                    EXPECT_TRUE(lit.count({200 + dx, 100 + dy}))
                        << r.rx << " x " << r.ry << " gap at " << dx << "," << dy;
                }
    }
    canvas.ClearAll();
    canvas.StrokeEllipse(200, 100, 4, 3, 255, 255, 255, 255);
    // Column 196 is the centre minus the radius 4, where the ellipse is exactly one pixel high.
    for (int y = 97; y <= 103; y++)
        EXPECT_EQ(At(196, y) != 0, y == 100) << "the first column is only its middle pixel";
}

TEST_F(CanvasTest, RgbaBlocksAddWithScaledAlpha)
{
    // Ten bytes: the size, 2 by 1, then four bytes for each pixel. The second pixel has alpha 0,
    // and adding it to black changes nothing.
    const unsigned char block[] = {2, 1, 255, 255, 255, 255, 255, 255, 255, 0};
    // Alpha 255 * 0.5 is cut down to 127, which gives 255 * 127 >> 8 = 126, or 0x7E. Rounding up
    // to 128 would give 0x7F.
    canvas.DrawRgbaBlock(block, 627, 423, 0.5f);
    canvas.DrawRgbaBlock(block, 700, 10, 1.0f);
    EXPECT_EQ(Changed(), (Pixels{{627, 423}}));
    EXPECT_EQ(At(627, 423), 0x7E7E7Eu);

    canvas.ClearAll();
    canvas.DrawRgbaBlock({}, 0, 0, 1.0f);
    // Nine bytes are one short of what the stated size needs. Such a block is skipped whole, not
    // drawn up to its first complete pixel, and an empty one is skipped too.
    canvas.DrawRgbaBlock(std::span<const unsigned char>(block, 9), 0, 0, 1.0f);
    EXPECT_TRUE(Changed().empty());
}

} // namespace
