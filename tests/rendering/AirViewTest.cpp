/*
 * Draws overlays of the renderer into a canvas and compares exact pixel colours: the air views
 * with their heat palette, the gravity strokes and zones, and the gravity lens. Most input is
 * written straight into the simulation's grids for a chosen cell; then a drawing method runs and
 * the canvas is read back. Grids and canvas keep their contents between calls, so a test that
 * draws again first resets whatever would disturb its next comparison.
 */
#include "particles/NewtonianGravity.h"
#include "support/rendering/RenderScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// A cell away from the edges, and a pixel inside it.
constexpr int CellX = 20, CellY = 10;
constexpr int PixelX = CellX * CELL + 1, PixelY = CellY * CELL + 2;

struct AirCell
{
    float vx, vy, p, heat;
};

// Sets all four air values and clears the canvas on each call, so one scene can serve many cases
// without a trace of the last one.
uint32_t DrawAirCell(RenderScene& scene, const std::vector<uint32_t>& modes, const AirCell& cell, bool ambientHeat)
{
    scene.sim.velocityX[CellY][CellX] = cell.vx;
    scene.sim.velocityY[CellY][CellX] = cell.vy;
    scene.sim.pressure[CellY][CellX] = cell.p;
    scene.sim.ambientHeat[CellY][CellX] = cell.heat;
    scene.sim.aheat_enable = ambientHeat;
    scene.renderer.ReplaceDisplayModes(modes);
    scene.canvas.ClearAll();
    scene.renderer.DrawAirLayer();
    return scene.Pixel(PixelX, PixelY);
}

// The mask drops the top byte, so a pixel counts as lit only for its colour.
int LitPixels(const RenderScene& scene)
{
    int lit = 0;
    for (int y = 0; y < CanvasHeight; y++)
        for (int x = 0; x < CanvasWidth; x++)
            lit += (scene.Pixel(x, y) & 0xFFFFFF) != 0;
    return lit;
}

} // namespace

TEST(AirLayer, EachViewColoursACellFromItsAir)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        // Must not be empty, because the failure message reads modes[0].
        std::vector<uint32_t> modes;
        AirCell cell;
        bool ambientHeat;
        // Pressure and velocity reach full colour at 8, and fractions are cut off: 4 / 8 * 255 =
        // 127.5 gives 127, while -10 is held at 255 in blue. Heat colours are table entries at
        // about 0.7 of their strength: 297 selects entry 33, {0, 139, 255}, and gives 0, 97, 178.
        // NaN draws black for pressure and the first table entry for heat.
        uint32_t colour;
    } cases[] = {
        {{DisplayPressure}, {0, 0, 4, 0}, false, Rgb(127, 0, 0)},
        {{DisplayPressure}, {0, 0, -10, 0}, false, Rgb(0, 0, 255)},
        {{DisplayPressure}, {0, 0, 0, 0}, false, Rgb(0, 0, 0)},
        {{DisplayPressure}, {0, 0, nan, 0}, false, Rgb(0, 0, 0)},
        {{DisplayVelocity}, {-4, 2, 8, 0}, false, Rgb(127, 255, 63)},
        {{DisplayAltAir}, {0, 0, 8, 0}, false, Rgb(127, 0, 0)},
        {{DisplayAltAir}, {12, -10, -4, 0}, false, Rgb(254, 255, 255)},
        {{DisplayAirHeat}, {0, 0, 0, 297}, true, Rgb(0, 97, 178)},
        {{DisplayAirHeat}, {0, 0, 0, 1e9f}, true, Rgb(178, 0, 148)},
        {{DisplayAirHeat}, {0, 0, 0, nan}, true, Rgb(30, 0, 178)},
        // Pressure wins over velocity when the preferences listed both.
        {{DisplayVelocity, DisplayPressure}, {8, 8, 4, 0}, false, Rgb(127, 0, 0)},
        // The heat view hides the whole air layer while ambient heat is off.
        {{DisplayAirHeat, DisplayPressure}, {0, 0, 4, 0}, false, Rgb(0, 0, 0)},
    };
    RenderScene scene;
    for (const auto& c : cases)
        EXPECT_EQ(DrawAirCell(scene, c.modes, c.cell, c.ambientHeat), c.colour)
            << "first mode " << c.modes[0] << " pressure " << c.cell.p << " heat " << c.cell.heat;
}

TEST(AirLayer, FillsWholeCellsOverWhatLayUnderAndDimsWhileAnElementIsHighlighted)
{
    RenderScene scene;
    // White underneath shows that the layer paints over it: the cell under pressure becomes pure
    // red instead of a blend, and a cell of still air turns black.
    std::fill_n(scene.canvas.pixels.get(), CanvasWidth * CanvasHeight, 0xFFFFFFu);
    scene.renderer.ReplaceDisplayModes({DisplayPressure});
    scene.sim.pressure[CellY][CellX] = 8;
    scene.renderer.DrawAirLayer();
    for (int y = 0; y < CELL; y++)
        for (int x = 0; x < CELL; x++)
            EXPECT_EQ(scene.Pixel(CellX * CELL + x, CellY * CELL + y), Rgb(255, 0, 0));
    EXPECT_EQ(scene.Pixel(CellX * CELL + CELL, CellY * CELL), 0u) << "the neighbour cell holds still air";
    EXPECT_EQ(scene.Pixel(620, 10), 0xFFFFFFu) << "the menu column is left alone";

    scene.renderer.highlightedElement = ElementId::WATR;
    // The highlight cuts the layer to a tenth, so 255 becomes 25.
    EXPECT_EQ(DrawAirCell(scene, {DisplayPressure}, {0, 0, 8, 0}, false), Rgb(25, 0, 0));
}

TEST(AirLayer, PressurePresetDrawsTheAirUnderTheScene)
{
    RenderScene scene;
    const ViewPreset& preset = scene.renderer.presets[2];
    scene.renderer.ReplaceRenderModes(preset.RenderModes);
    scene.renderer.ReplaceDisplayModes(preset.DisplayModes);
    scene.renderer.SelectColourMode(preset.ColourMode);
    scene.sim.pressure[CellY][CellX] = 4;
    scene.Draw();
    // The same red as from the air layer alone, so the rest of the scene's drawing leaves an empty
    // spot untouched.
    EXPECT_EQ(scene.Pixel(PixelX, PixelY), 0x7F0000u);
}

TEST(HeatColours, TheTableIndexStaysInsideTheTable)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const struct
    {
        float kelvin;
        // One entry spans 9 kelvin and the fraction is dropped: 297 / 9 = 33, and 9206 / 9 =
        // 1022.9 gives 1022. From 9207 on the index stays at 1023, the last entry. Infinities go
        // to the two ends and NaN to 0; this must be settled before converting to int, which has
        // no defined result for such values.
        int index;
    } cases[] = {{0, 0},        {297, 33},        {9206, 1022}, {9207, 1023},   {9999, 1023},
                 {1e30f, 1023}, {infinity, 1023}, {-50, 0},     {-infinity, 0}, {nan, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(HeatColourIndex(c.kelvin), c.index) << c.kelvin;
    EXPECT_EQ(HeatColourTable[0], (std::array<uint8_t, 3>{43, 0, 255}));
    EXPECT_EQ(HeatColourTable[33], (std::array<uint8_t, 3>{0, 139, 255}));
    EXPECT_EQ(HeatColourTable[1023], (std::array<uint8_t, 3>{255, 0, 212}));
}

TEST(GravityField, DrawsShortStrokesAgainstTheField)
{
    RenderScene scene;
    scene.renderer.showGravityField = true;
    // Both parts are above or below zero, so it takes a cutoff, not a test for zero, to keep the
    // canvas dark.
    scene.sim.gravityX[CellY][CellX] = 0.0005f;
    scene.sim.gravityY[CellY][CellX] = -0.0008f;
    scene.renderer.DrawGravityField();
    EXPECT_EQ(LitPixels(scene), 0) << "a field this weak draws nothing";

    // The points start from the cell's corner and run against the field, half its strength apart:
    // 2 puts them 1 to 4 pixels to the left, and the -20 used further down puts them 10, 20, 30
    // and 40 to the right.
    scene.sim.gravityX[CellY][CellX] = 2;
    scene.sim.gravityY[CellY][CellX] = 0;
    scene.renderer.DrawGravityField();
    // White added at alpha 40 onto black.
    for (int n = 1; n <= 4; n++)
        EXPECT_EQ(scene.Pixel(CellX * CELL - n, CellY * CELL), Rgb(39, 39, 39)) << n;
    EXPECT_EQ(LitPixels(scene), 4);

    // Strong fields draw saturated white; points that land outside the view are skipped.
    scene.canvas.ClearAll();
    scene.sim.gravityX[CellY][CellX] = -20;
    // This is close to the largest float, so the points of this cell lie far beyond any pixel
    // index. The count of 4 at the end shows that it adds none.
    scene.sim.gravityX[0][0] = 3e38f;
    scene.sim.gravityY[0][0] = 3e38f;
    scene.renderer.DrawGravityField();
    for (int n = 1; n <= 4; n++)
        EXPECT_EQ(scene.Pixel(CellX * CELL + 10 * n, CellY * CELL), 0xFFFFFFu) << n;
    EXPECT_EQ(LitPixels(scene), 4);
}

TEST(GravityZones, MarkTheCellsWhereGravityActs)
{
    RenderScene scene;
    auto& mask = scene.sim.newtonianGravity->gravityMask;
    // Cleared first so that the cell set below is the only one marked, whatever the mask held
    // before.
    for (auto& row : mask)
        for (auto& cell : row)
            cell = 0;
    mask[CellY][CellX] = 0xFFFFFFFF;
    scene.renderer.DrawGravityZones();
    EXPECT_EQ(LitPixels(scene), 0) << "the overlay is off";
    scene.renderer.showGravityZones = true;
    scene.renderer.DrawGravityZones();
    EXPECT_EQ(LitPixels(scene), 16);
    for (int y = 0; y < CELL; y++) {
        for (int x = 0; x < CELL; x++) {
            // The diagonal colour takes the place of the grey instead of being added to it: blue
            // is 0 there and 15 elsewhere.
            const uint32_t expected = x == y ? Rgb(119, 93, 0) : Rgb(15, 15, 15);
            EXPECT_EQ(scene.Pixel(CellX * CELL + x, CellY * CELL + y), expected) << x << "," << y;
        }
    }
}

TEST(GravityLens, AddsTheFrameShiftedByTheFieldChannelByChannel)
{
    RenderScene scene;
    std::vector<uint32_t> warped(CanvasWidth * CanvasHeight, 0u);
    // This white must not appear anywhere: the pixels checked in row 0 and column 0 have to keep
    // their 1s.
    warped[0] = 0xFFFFFF;
    warped[50 * CanvasWidth + 100] = 0x102030;
    warped[50 * CanvasWidth + 101] = 0x808080;
    // Starting from 1 in each channel shows that the lens adds to the canvas: 0x80 has to end as
    // 0x81.
    std::fill_n(scene.canvas.pixels.get(), CanvasWidth * CanvasHeight, 0x010101u);
    // 0xF0 + 0x10 is 0x100, which would carry into the neighbouring channel if the sum were not
    // held at 255.
    scene.canvas.pixels[50 * CanvasWidth + 100] = 0xF0F0F0;
    scene.renderer.ApplyGravityLens(warped.data());
    EXPECT_EQ(scene.Pixel(100, 50), Rgb(255, 255, 255)) << "each channel saturates";
    EXPECT_EQ(scene.Pixel(101, 50), Rgb(0x81, 0x81, 0x81));
    EXPECT_EQ(scene.Pixel(0, 0), Rgb(1, 1, 1)) << "a source in row 0 or column 0 leaves the view as it was";
    EXPECT_EQ(scene.Pixel(1, 0), Rgb(1, 1, 1));
    EXPECT_EQ(scene.Pixel(0, 1), Rgb(1, 1, 1));

    // Pulled to the right by 4: red and green come from 3 pixels left (100.5 - 3.5 truncates to 97), blue from 4.
    scene.canvas.ClearAll();
    std::fill(warped.begin(), warped.end(), 0u);
    // The two sources differ in each channel, so the result tells which one was read: 0x40 red and
    // 0x20 green exist only at 97, 0x40 blue only at 96.
    warped[50 * CanvasWidth + 97] = 0x402000;
    warped[50 * CanvasWidth + 96] = 0x101040;
    scene.sim.gravityX[50 / CELL][100 / CELL] = 4;
    scene.renderer.ApplyGravityLens(warped.data());
    EXPECT_EQ(scene.Pixel(100, 50), Rgb(0x40, 0x20, 0x40));
}
