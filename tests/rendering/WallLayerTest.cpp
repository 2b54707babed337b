/*
 * Draws one wall at a time into a fixed cell and compares the cell with its expected pattern, then
 * covers the glow in the fire planes, highlighting, blob halos and the paths that streamlines
 * trace through the air flow. DrawWall sets the wall and power maps, clears the canvas and runs
 * the wall layer, so a scene can be reused from wall to wall. The icon tests call
 * Renderer::MakeWallIcon directly and read the returned image row by row.
 */
#include "graphics/ImageBuffer.h"
#include "support/rendering/RenderScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int CellX = 30, CellY = 20;
// With 4 pixel cells the cell's top left corner is (120, 80).
constexpr int X0 = CellX * CELL, Y0 = CellY * CELL;

// The cell's 16 pixels, top row first.
std::vector<uint32_t> CellPixels(const RenderScene& scene, int cellX = CellX, int cellY = CellY)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < CELL; y++)
        for (int x = 0; x < CELL; x++)
            pixels.push_back(scene.Pixel(cellX * CELL + x, cellY * CELL + y) & 0xFFFFFF);
    return pixels;
}

int LitPixels(const RenderScene& scene)
{
    int lit = 0;
    for (int y = 0; y < CanvasHeight; y++)
        for (int x = 0; x < CanvasWidth; x++)
            lit += (scene.Pixel(x, y) & 0xFFFFFF) != 0;
    return lit;
}

// Touches one cell of the maps and leaves the others alone, so a test can set a second wall
// beforehand and have it drawn too. The fire planes are not cleared here.
void DrawWall(RenderScene& scene, int wall, bool powered)
{
    scene.sim.wallMap[CellY][CellX] = static_cast<unsigned char>(wall);
    scene.sim.powerMap[CellY][CellX] = powered ? 16 : 0;
    scene.canvas.ClearAll();
    scene.renderer.DrawWallLayer();
}

} // namespace

TEST(WallLayer, EachWallDrawsItsPattern)
{
    // The tables below read as four rows of four pixels, k being black. A powered e-wall or hole
    // swaps its two colours pixel by pixel.
    constexpr uint32_t k = 0, W = 0x808080, C = 0xC0C0C0, D = 0xFF8080, E = 0x242424;
    constexpr uint32_t Y = 0xFFEE00, g = 0xAA9900, d = 0x202020;
    const struct
    {
        int wall;
        bool powered;
        std::vector<uint32_t> pixels;
    } cases[] = {
        {WallId::Wall, false, std::vector<uint32_t>(16, W)},
        {WallId::Detector, false, {D, k, D, k, k, k, k, k, k, D, k, D, k, k, k, k}},
        {WallId::Liquid, false, {C, k, C, k, k, k, k, k, C, k, C, k, k, k, k, k}},
        {WallId::Gravity, false, {Y, g, d, d, d, Y, g, d, d, d, Y, g, g, d, d, Y}},
        {WallId::Conductive, false, {C, W, C, W, W, W, W, W, C, W, C, W, W, W, W, W}},
        {WallId::EWall, false, {W, W, W, W, W, k, W, k, W, W, W, W, W, k, W, k}},
        {WallId::EWall, true, {k, k, k, k, k, W, k, W, k, k, k, k, k, W, k, W}},
        {WallId::EHole, false, {E, k, E, k, k, k, k, k, E, k, E, k, k, k, k, k}},
        {WallId::EHole, true, {k, E, k, E, E, E, E, E, k, E, k, E, E, E, E, E}},
        {WallId::EraseAll, false, std::vector<uint32_t>(16, k)},
    };
    RenderScene scene;
    for (const auto& c : cases) {
        DrawWall(scene, c.wall, c.powered);
        EXPECT_EQ(CellPixels(scene), c.pixels) << "wall " << c.wall << (c.powered ? " powered" : "");
        // The lit pixels of the whole canvas must equal the non-black entries of the pattern. A
        // wall of solid grey gives 16, and one more would mean that something was drawn outside
        // the cell.
        EXPECT_EQ(LitPixels(scene), static_cast<int>(16 - std::count(c.pixels.begin(), c.pixels.end(), k)))
            << "wall " << c.wall << " draws outside its cell";
    }
}

TEST(WallLayer, EmptyAndUnknownIdsDrawNothing)
{
    RenderScene scene;
    // The wall map holds unsigned chars, so 255 is the largest id that can get there. Power is on
    // so that an unknown id would also betray itself in the fire planes.
    for (int wall : {int{WallId::Erase}, int{WallId::Count}, 200, 255}) {
        DrawWall(scene, wall, true);
        EXPECT_EQ(LitPixels(scene), 0) << wall;
        EXPECT_EQ(scene.renderer.fireRed[CellY][CellX], 0) << wall;
    }
}

TEST(WallLayer, PoweredWallsFeedTheFirePlanesWithTheirGlow)
{
    RenderScene scene;
    DrawWall(scene, WallId::Detector, false);
    EXPECT_EQ(scene.renderer.fireRed[CellY][CellX], 0);
    DrawWall(scene, WallId::Detector, true);
    // Each channel of the glow is scaled by 255 / 256 and cut off, which takes one from any value
    // above zero: 255 gives 254, 32 gives 31 and 8 gives 7.
    EXPECT_EQ(scene.renderer.fireRed[CellY][CellX], 254);
    EXPECT_EQ(scene.renderer.fireGreen[CellY][CellX], 31);
    EXPECT_EQ(scene.renderer.fireBlue[CellY][CellX], 7);

    // The glow is taken undimmed while the drawn colours dim.
    scene.renderer.highlightedElement = ElementId::DUST;
    DrawWall(scene, WallId::Energy, true);
    // 170 * 255 >> 8 is 169. The detector had left 254 here, so a new glow replaces the old value
    // instead of adding to it.
    EXPECT_EQ(scene.renderer.fireRed[CellY][CellX], 0xAA * 255 >> 8);
    EXPECT_EQ(scene.Pixel(X0, Y0), Rgb(25, 17, 0));
}

// Dimming divides by ten and rounds down: 0x80 is 128 and gives 12, 0xC0 is 192 and gives 19. The
// grey between the dots of the conductive wall is a fixed colour and stays at 0x808080.
TEST(WallLayer, HighlightingDimsTheWallColoursButNotTheFixedGreys)
{
    RenderScene scene;
    scene.renderer.highlightedElement = ElementId::WATR;
    DrawWall(scene, WallId::Wall, false);
    EXPECT_EQ(scene.Pixel(X0 + 1, Y0 + 1), Rgb(12, 12, 12));
    DrawWall(scene, WallId::Conductive, false);
    EXPECT_EQ(scene.Pixel(X0, Y0), Rgb(19, 19, 19));
    EXPECT_EQ(scene.Pixel(X0 + 1, Y0), 0x808080u);
}

// The first expected value comes from three blends of grey 128 onto black, in drawing order. Alpha
// 64 gives 32, alpha 112 gives (112 * 128 + 143 * 32) >> 8 = 73, and alpha 64 gives (64 * 128 +
// 191 * 73) >> 8 = 86. Another order of the halos would give another number.
TEST(WallLayer, BlobModeAddsHalosAroundTheWall)
{
    RenderScene scene;
    scene.renderer.EnableRenderMode(RenderBlob);
    DrawWall(scene, WallId::Wall, false);
    // Orthogonal neighbours of the edge pixels take alpha 112 of the grey, the outer corner only a diagonal 64.
    // Left of the cell's second row: a diagonal halo at 64, an orthogonal one at 112, then a diagonal one again.
    EXPECT_EQ(scene.Pixel(X0 - 1, Y0 + 1), Rgb(86, 86, 86));
    EXPECT_EQ(scene.Pixel(X0 - 1, Y0 - 1), Rgb(32, 32, 32)) << "128 * 64 >> 8";
    // A halo reaches one pixel from its source, so two pixels to the left stays black.
    EXPECT_EQ(scene.Pixel(X0 - 2, Y0), 0u);

    // The stripes get repairs between the diagonal halos; what no later halo reaches keeps its stripe colour.
    DrawWall(scene, WallId::Gravity, false);
    EXPECT_EQ(scene.Pixel(X0 + 3, Y0), 0x202020u);
    EXPECT_EQ(scene.Pixel(X0, Y0 + 2), 0x202020u);
    EXPECT_EQ(scene.Pixel(X0, Y0 + 3), 0xAA9900u);
    EXPECT_EQ(scene.Pixel(X0 + 1, Y0 + 3), 0x202020u);
    // This corner is yellow in the plain pattern, but here a later halo has blended over it.
    EXPECT_NE(scene.Pixel(X0 + 3, Y0 + 3), 0xFFEE00u);

    // A powered hole keeps its black corners.
    DrawWall(scene, WallId::EHole, true);
    // These are the four black entries of the powered hole's pattern. The halos of the pixels
    // around them must not show there.
    for (const auto& [x, y] : {std::pair{0, 0}, {2, 0}, {0, 2}, {2, 2}})
        EXPECT_EQ(scene.Pixel(X0 + x, Y0 + y), 0u) << x << "," << y;
}

// Without flow the trace stays at the centre, so the wall amounts to a glyph and one added pixel.
// The second scene builds the same picture by hand, in the same order, and the two canvases must
// match everywhere.
TEST(WallLayer, StreamlineInStillAirMarksItsCentre)
{
    RenderScene scene;
    DrawWall(scene, WallId::Streamline, false);
    EXPECT_EQ(scene.Pixel(X0 + 2, Y0 + 2), 0xFEFEFEu) << "white added at full alpha onto black";
    // Only the glyph besides that pixel.
    RenderScene glyphOnly;
    glyphOnly.renderer.WriteText(X0, Y0 - 2, "\x8D", 255, 255, 255, 128);
    glyphOnly.renderer.AddPixelRaw(X0 + 2, Y0 + 2, 255, 255, 255, 255);
    for (int y = 0; y < CanvasHeight; y++)
        for (int x = 0; x < CanvasWidth; x++)
            ASSERT_EQ(scene.Pixel(x, y), glyphOnly.Pixel(x, y)) << x << "," << y;
}

// Gives the whole field one uniform flow, so that a trace is a straight line whose pixels can be
// worked out.
void SetFlow(Simulation& sim, float vx, float vy)
{
    for (int i = 0; i < CellRows; i++) {
        for (int k = 0; k < CellColumns; k++) {
            sim.velocityX[i][k] = vx;
            sim.velocityY[i][k] = vy;
        }
    }
}

// The trace adds white at alpha 64: once onto black gives 63, twice 126.
constexpr uint32_t TracedOnce = 0x3F3F3F, TracedTwice = 0x7E7E7E;

// The trace begins at the cell's centre, (122, 82), and runs along row 82. Samples start at x 126,
// past the cell itself, and the row below must stay black.
TEST(WallLayer, StreamlineTracesTheFlowUntilItLeavesTheField)
{
    RenderScene scene;
    SetFlow(scene.sim, 8, 0); // one pixel to the right per step
    DrawWall(scene, WallId::Streamline, false);
    for (int x = X0 + 6; x < SimWidth; x += 37)
        EXPECT_EQ(scene.Pixel(x, Y0 + 2), TracedOnce) << x;
    EXPECT_EQ(scene.Pixel(X0 + 10, Y0 + 3), 0u);
    EXPECT_EQ(scene.Pixel(SimWidth, Y0 + 2), 0u) << "the trace stops at the field's edge";
}

TEST(WallLayer, StreamlineStopsOnlyAtAnotherStreamlineOffItsRowAndColumn)
{
    RenderScene scene;
    SetFlow(scene.sim, 8, 0);
    // This second streamline lies on the same row, five cells to the right. DrawWall leaves it in
    // place, so both are drawn.
    scene.sim.wallMap[CellY][CellX + 5] = WallId::Streamline;
    DrawWall(scene, WallId::Streamline, false);
    EXPECT_EQ(scene.Pixel(200, Y0 + 2), TracedTwice) << "both traces run on along the row";

    // Diagonally down and right, the trace ends on the first pixel of the other streamline's cell, (140, 100).
    RenderScene diagonal;
    SetFlow(diagonal.sim, 8, 8);
    diagonal.sim.wallMap[CellY + 5][CellX + 5] = WallId::Streamline;
    DrawWall(diagonal, WallId::Streamline, false);
    // From (122, 82) the diagonal passes (139, 99) just before it enters the other cell. Beyond
    // that cell, (160, 120) would show TracedTwice if the first trace had gone on.
    EXPECT_EQ(diagonal.Pixel(139, 99), TracedOnce);
    EXPECT_EQ(diagonal.Pixel(160, 120), TracedOnce) << "only the other streamline's own trace continues";
}

TEST(WallLayer, StreamlineStopsAfterItsLastStep)
{
    RenderScene scene;
    // The trace therefore runs from x 122 to about 154. The checks look one pixel to either side
    // of that end, where rounding cannot change the outcome.
    SetFlow(scene.sim, 0.25f, 0); // a thirty-second of a pixel per step: 1024 steps cover 32 pixels
    DrawWall(scene, WallId::Streamline, false);
    EXPECT_NE(scene.Pixel(X0 + 2 + 31, Y0 + 2), 0u);
    EXPECT_EQ(scene.Pixel(X0 + 2 + 33, Y0 + 2), 0u);
}

// Both the simulation's own table and a freshly made one must point to the same function, or a
// wall would get no icon or the wrong one.
TEST(WallIcons, EveryWallTableNamesTheIconGenerator)
{
    RenderScene scene;
    for (int wall = 0; wall < WallId::Count; wall++)
        EXPECT_EQ(scene.sim.wallTypes[wall].iconFn, &Renderer::MakeWallIcon) << wall;
    EXPECT_EQ(MakeWallTypeTable()[WallId::Fan].iconFn, &Renderer::MakeWallIcon);
}

TEST(WallIcons, UnknownIdsGiveNoIcon)
{
    EXPECT_EQ(Renderer::MakeWallIcon(-1, 26, 14), nullptr);
    EXPECT_EQ(Renderer::MakeWallIcon(WallId::Count, 26, 14), nullptr);
}

TEST(WallIcons, FanShowsOnlyItsScaledDots)
{
    const auto icon = Renderer::MakeWallIcon(WallId::Fan, 26, 14);
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->width, 26);
    ASSERT_EQ(icon->height, 14);
    for (int y = 0; y < 14; y++) {
        for (int x = 0; x < 26; x++) {
            // Dots stand on even rows and shift by one column from one such row to the next: row 0
            // has them at even x, row 2 at odd x, row 4 at even x again.
            const bool dot = y % 2 == 0 && x % 2 == (y / 2) % 2;
            EXPECT_EQ(icon->pixels[y * 26 + x], dot ? 0x7F7FFEu : 0u) << x << "," << y;
        }
    }
}

TEST(WallIcons, PicturesOfTheSpecialWalls)
{
    const auto erase = Renderer::MakeWallIcon(WallId::Erase, 26, 14);
    EXPECT_EQ(erase->pixels[3 * 26 + 9], 0xFE0000u) << "the cross";
    EXPECT_EQ(erase->pixels[3 * 26 + 16], 0xFE0000u);
    // In the left half the grey is broken up by black, as the neighbours at x 1 and x 0 show. 0x80
    // is scaled to 0x7F and 0xFF to 0xFE.
    EXPECT_EQ(erase->pixels[0 * 26 + 1], 0x7F7F7Fu);
    EXPECT_EQ(erase->pixels[0 * 26 + 0], 0u);
    EXPECT_EQ(erase->pixels[1 * 26 + 20], 0x7F7F7Fu) << "the right half is solid";

    const auto ewall = Renderer::MakeWallIcon(WallId::EWall, 26, 14);
    const auto ehole = Renderer::MakeWallIcon(WallId::EHole, 26, 14);
    for (int y = 0; y < 14; y++) {
        for (int x = 0; x < 26; x++) {
            const std::size_t at = y * 26 + x;
            // Exactly one of the two icons must be black at each pixel, which fails both when the
            // two agree on black and when they agree on a colour.
            EXPECT_NE(ewall->pixels[at] == 0, ehole->pixels[at] == 0) << "the hole reverses the e-wall at " << at;
        }
    }

    const auto streamline = Renderer::MakeWallIcon(WallId::Streamline, 26, 14);
    EXPECT_EQ(streamline->pixels[0], 0x9F9F9Fu);
    EXPECT_EQ(streamline->pixels[13 * 26 + 25], 0x9F9F9Fu);
    // cos(6) is about 0.96, and 0.96 * 3.9 is about 3.74. Cut off to 3 and added to the middle row
    // 7 it gives row 10; rounding would give row 11.
    EXPECT_EQ(streamline->pixels[10 * 26 + 20], 0xFEFEFEu) << "cos(6) * 3.9 truncates to 3";

    const auto eraseAll = Renderer::MakeWallIcon(WallId::EraseAll, 26, 14);
    // The ramp's first colour is scaled like the others, to (114, 134, 34).
    EXPECT_EQ(eraseAll->pixels[0], Rgb(115 * 255 >> 8, 135 * 255 >> 8, 35 * 255 >> 8));
    EXPECT_EQ(eraseAll->pixels[5 * 26 + 0], eraseAll->pixels[0]) << "every row is the same ramp";
    EXPECT_EQ(eraseAll->pixels[3 * 26 + 3], 0xFE0000u);
}

TEST(WallIcons, AnySizeIsSafe)
{
    for (const auto& [w, h] : {std::pair{0, 0}, {1, 1}, {3, 40}, {-5, 7}, {200, 2}}) {
        for (int wall = 0; wall < WallId::Count; wall++) {
            const auto icon = Renderer::MakeWallIcon(wall, w, h);
            ASSERT_NE(icon, nullptr);
            // The stored size must be usable even when the requested one is not. A width kept at
            // -5 would turn into a huge number in this product and could not match the pixel
            // count.
            EXPECT_EQ(icon->pixels.size(), static_cast<std::size_t>(icon->width) * icon->height);
        }
    }
}
