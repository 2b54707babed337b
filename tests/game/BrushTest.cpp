/*
 * Builds brushes of known radii and compares their masks, drawn as rows of text, with shapes
 * written out by hand. The same row helper prints the filled mask and the outline mask, both held
 * row by row in one flat array. Bitmap brushes come from files the tests write into a scratch
 * folder, so loading, skipping and resampling run on real bytes. The last tests let a brush act,
 * painting particles into a scene and drawing outlines on a canvas that is then read back pixel by
 * pixel.
 */
#include "game/brushes/BitmapBrush.h"
#include "game/brushes/DrawingBrush.h"
#include "game/brushes/EllipseBrush.h"
#include "game/brushes/TriangleBrush.h"
#include "particles/Simulation.h"
#include "rendering/Renderer.h"
#include "support/Scene.h"
#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The mask as rows of '#' (covered) and '.' (empty).
std::vector<std::string> Rows(const std::vector<unsigned char>& mask, int width, int height)
{
    // The mask is one flat array, so cell (x, y) sits at y * width + x. Any nonzero byte counts as
    // covered, which lets masks holding 128, 130 or 255 print alike.
    std::vector<std::string> rows;
    for (int y = 0; y < height; y++) {
        std::string row;
        for (int x = 0; x < width; x++)
            row += mask[static_cast<size_t>(y) * width + x] ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> ShapeRows(const DrawingBrush& brush)
{
    return Rows(brush.mask, brush.width, brush.height);
}

// Writes the brush file into the working folder, which each test that writes one makes its own.
std::string WriteBrushFile(const std::string& name, const std::vector<unsigned char>& bytes)
{
    const std::string path = std::filesystem::current_path() / name;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and a brush loaded right after sees all the bytes. An empty vector still creates the file,
    // with length zero.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
}

} // namespace

TEST(Brushes, ShapesCoverTheirCellsForSeveralRadii)
{
    // A radius of zero still leaves one cell across that axis, so (0, 2) is a column of five and
    // (2, 0) a row of five.
    const EllipseBrush ellipse22(2, 2), ellipse31(3, 1), ellipse04(0, 2), ellipse40(2, 0);
    const DrawingBrush square11(1, 1), rectangle21(2, 1);
    const TriangleBrush triangle22(2, 2), triangle44(4, 4), triangle30(3, 0);
    const struct
    {
        // A reference keeps the derived brush whole, where a DrawingBrush held by value would
        // slice it. The brushes above are named locals, so they outlive the table.
        const DrawingBrush& brush;
        std::vector<std::string> rows;
    } cases[] = {
        {ellipse22, {"..#..", ".###.", "#####", ".###.", "..#.."}},
        {ellipse31, {"...#...", "#######", "...#..."}},
        {ellipse04, {"#", "#", "#", "#", "#"}},
        {ellipse40, {"#####"}},
        {square11, {"###", "###", "###"}},
        {rectangle21, {"#####", "#####", "#####"}},
        {triangle22, {"..#..", "..#..", ".###.", ".###.", "#####"}},
        {triangle44,
         {"....#....", "....#....", "...###...", "...###...", "..#####..", "..#####..", ".#######.", ".#######.",
          "#########"}},
        {triangle30, {"#######"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShapeRows(c.brush), c.rows);
        EXPECT_EQ(c.brush.width, 2 * c.brush.radiusX + 1);
        EXPECT_EQ(c.brush.height, 2 * c.brush.radiusY + 1);
    }
}

TEST(Brushes, StartBrushIsTheNineCellDisc)
{
    const EllipseBrush disc(4, 4);
    // Each row follows from the circle: three rows above the centre the half width is the root of
    // 16 - 9, about 2.6, so two cells on either side and five in all.
    EXPECT_EQ(ShapeRows(disc),
              (std::vector<std::string>{"....#....", "..#####..", ".#######.", ".#######.", "#########", ".#######.",
                                        ".#######.", "..#####..", "....#...."}));
}

// Radii of a few hundred make products past 32 bits; the disc must still be round and centred.
TEST(Brushes, LargeEllipseStaysRound)
{
    // Multiplied out, the test for an ellipse needs 300² * 250² = 5,625,000,000, more than 32 bits
    // hold. Covers takes mask coordinates, so the centre is at (300, 250) and the lambda shifts
    // the offsets there.
    EllipseBrush big(300, 250);
    auto covered = [&](int dx, int dy) { return big.Covers(300 + dx, 250 + dy); };
    EXPECT_TRUE(covered(0, 0));
    EXPECT_TRUE(covered(300, 0));
    EXPECT_TRUE(covered(0, -250));
    // The two slanted points lie just on either side of the edge: (212/300)² + (176/250)² is about
    // 0.995, while (220/300)² + (180/250)² is about 1.056.
    EXPECT_TRUE(covered(-212, 176));
    EXPECT_FALSE(covered(-300, -250));
    EXPECT_FALSE(covered(220, 180));
}

TEST(Brushes, OutlineIsTheBorderOfTheShape)
{
    const EllipseBrush disc(2, 2);
    EXPECT_EQ(Rows(disc.outlineMask, disc.width, disc.height),
              (std::vector<std::string>{"..#..", ".#.#.", "#...#", ".#.#.", "..#.."}));
    // A cell with no covered neighbour on some side is border, so a single cell is its own outline
    // and the flat 5 x 1 shape below is all outline.
    const DrawingBrush one(0, 0);
    EXPECT_EQ(Rows(one.outlineMask, 1, 1), std::vector<std::string>{"#"});
    DrawingBrush square(1, 1);
    EXPECT_EQ(Rows(square.outlineMask, 3, 3), (std::vector<std::string>{"###", "#.#", "###"}));
    // Resizing has to rebuild both masks, as a stale outline would still have nine cells here
    // instead of five.
    square.Resize(2, 0);
    EXPECT_EQ(ShapeRows(square), std::vector<std::string>{"#####"});
    EXPECT_EQ(Rows(square.outlineMask, 5, 1), std::vector<std::string>{"#####"});
}

TEST(Brushes, BitmapFilesBecomeBrushes)
{
    const ScratchDirectory scratch;
    // One byte is a bitmap of side 1, hence radius 0. Its level decides whether the cell is
    // covered: 200 is, the 100 below is not, yet that file still loads as a brush.
    const auto single = LoadBitmapBrush(WriteBrushFile("single.kvr", {200}));
    ASSERT_TRUE(single);
    EXPECT_EQ(single->radiusX, 0);
    EXPECT_EQ(ShapeRows(*single), std::vector<std::string>{"#"});

    const auto faint = LoadBitmapBrush(WriteBrushFile("faint.kvr", {100}));
    ASSERT_TRUE(faint);
    EXPECT_EQ(ShapeRows(*faint), std::vector<std::string>{"."});

    // An even side gains an empty last row and column; bytes below 128 stay empty.
    const auto even = LoadBitmapBrush(WriteBrushFile("even.kvr", {255, 100, 128, 130}));
    ASSERT_TRUE(even);
    EXPECT_EQ(even->radiusX, 1);
    EXPECT_EQ(even->bitmap, (std::vector<unsigned char>{255, 0, 0, 128, 130, 0, 0, 0, 0}));
    EXPECT_EQ(ShapeRows(*even), (std::vector<std::string>{"#..", "##.", "..."}));
}

TEST(Brushes, UnusableFilesAreSkippedWithTheirReason)
{
    const ScratchDirectory scratch;
    // Five bytes fill no square, while a file of no bytes is reported in the same words as one
    // that does not exist.
    const std::string five = WriteBrushFile("five.kvr", {1, 2, 3, 4, 5});
    const std::string empty = WriteBrushFile("empty.kvr", {});
    const std::string missing = std::filesystem::current_path() / "absent.kvr";
    const std::string good = WriteBrushFile("good.kvr", {255});
    testing::internal::CaptureStdout();
    const auto brushes = MakeBrushList({five, empty, missing, good});
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(said, "Brushes: Skipping " + five + ". Invalid bitmap size\n" + "Brushes: Skipping " + empty +
                        ". Could not open\n" + "Brushes: Skipping " + missing + ". Could not open\n");
    // Three built-in brushes come first, then the one usable file. A skipped file leaves no gap in
    // the list, so brush numbers stay consecutive.
    ASSERT_EQ(brushes.size(), 4u);
    EXPECT_NE(dynamic_cast<EllipseBrush*>(brushes[0].get()), nullptr);
    EXPECT_EQ(ShapeRows(*brushes[1]).front(), "#########");
    EXPECT_NE(dynamic_cast<TriangleBrush*>(brushes[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<BitmapBrush*>(brushes[3].get()), nullptr);
}

TEST(Brushes, BitmapResizesByResampling)
{
    // At its own size a cell of exactly 128 counts; resampled, only levels above 128 do.
    BitmapBrush faint(std::vector<unsigned char>(9, 128), 3);
    EXPECT_EQ(ShapeRows(faint), (std::vector<std::string>{"###", "###", "###"}));
    faint.Resize(2, 2);
    EXPECT_EQ(ShapeRows(faint), std::vector<std::string>(5, "....."));

    // Enlarged, the samples start at the top-left cell, so the cross leans that way; shrinking back reproduces
    // the bitmap.
    BitmapBrush cross(std::vector<unsigned char>{0, 255, 0, 255, 255, 255, 0, 255, 0}, 3);
    cross.Resize(3, 3);
    EXPECT_EQ(ShapeRows(cross),
              (std::vector<std::string>{"..##...", ".####..", "#######", "#######", ".###...", "..##...", "..##..."}));
    // Going back to radius 1 samples the kept bitmap, not the enlarged mask, so repeated resizing
    // does not wear the shape down.
    cross.Resize(1, 1);
    EXPECT_EQ(cross.mask, cross.bitmap);
}

TEST(Brushes, PaintingFollowsTheMask)
{
    Scene scene;
    TriangleBrush triangle(2, 2);
    // The triangle's rows hold 1, 1, 3, 3 and 5 cells, 13 in all. Centred on (100, 100) with
    // radius 2 it spans rows 98 to 102, tip at the top.
    scene.sim.PaintBrush(100, 100, ElementId::DUST, &triangle, 0);
    EXPECT_EQ(scene.Count(ElementId::DUST), 13);
    EXPECT_EQ(scene.TypeAt(100, 98), ElementId::DUST);
    EXPECT_EQ(scene.TypeAt(99, 98), 0);
    EXPECT_EQ(scene.TypeAt(98, 102), ElementId::DUST);
}

TEST(Brushes, OutlinesDrawInContrastColours)
{
    Scene scene;
    Canvas canvas;
    Renderer renderer(&canvas, &scene.sim);
    renderer.ClearView();
    // Lists the lit pixels row by row, left to right. The expected lists below must be in that
    // same order, since vectors compare element by element.
    auto lit = [&]() {
        std::vector<std::pair<int, int>> points;
        for (int y = 0; y < SimHeight; y++)
            for (int x = 0; x < SimWidth; x++)
                if (renderer.PixelAt(x, y) != 0)
                    points.emplace_back(x, y);
        return points;
    };
    DrawingBrush brush(1, 1);
    brush.OutlineBox(renderer, 50, 50, 50, 50);
    EXPECT_EQ(lit(), (std::vector<std::pair<int, int>>{{50, 50}}));
    EXPECT_EQ(renderer.PixelAt(50, 50), 0xC0C0C0u);

    renderer.ClearView();
    // The corners are given in reverse, and the box must come out the same. At 3 x 2 it has no
    // inside, so all six pixels are lit.
    brush.OutlineBox(renderer, 12, 11, 10, 10);
    EXPECT_EQ(lit(), (std::vector<std::pair<int, int>>{{10, 10}, {11, 10}, {12, 10}, {10, 11}, {11, 11}, {12, 11}}));

    renderer.ClearView();
    // The mark leaves its centre dark, so the pixel being pointed at stays visible, and reaches
    // five pixels to the left.
    brush.OutlineFillMark(renderer, 20, 20);
    EXPECT_EQ(lit().size(), 20u);
    EXPECT_EQ(renderer.PixelAt(20, 20), 0u);
    EXPECT_NE(renderer.PixelAt(15, 20), 0u);

    renderer.ClearView();
    EllipseBrush disc(2, 2);
    // The outline of this disc has 1 + 2 + 2 + 2 + 1 = 8 cells, and mask cell (2, 2) lands on the
    // given point (30, 30).
    disc.OutlineShape(renderer, 30, 30);
    EXPECT_EQ(lit().size(), 8u);
    EXPECT_NE(renderer.PixelAt(30, 28), 0u);
    EXPECT_EQ(renderer.PixelAt(30, 30), 0u);
}
