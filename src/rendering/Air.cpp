/*
 * Draws the simulation's air and gravity fields into the view, cell by cell. Ambient heat is
 * looked up in a colour ramp built once from fixed points; the other air views scale pressure and
 * velocity straight to colour channels. DrawAirLayer overwrites pixels, so it has to come before
 * whatever should show on top of it, while the gravity drawings and the lens combine with what is
 * already there.
 */
#include "rendering/Renderer.h"

#include "base/Maths.h"
#include "particles/NewtonianGravity.h"
#include "particles/Simulation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

struct HeatStop
{
    int entry;
    uint8_t red, green, blue;
};

// The ramp's fixed points; the entries between two of them run linearly from one to the next.
constexpr HeatStop heatStops[] = {
    {0, 43, 0, 255},    {10, 3, 53, 255},   {33, 0, 139, 255},  {64, 0, 222, 251},   {96, 0, 255, 212},
    {128, 0, 255, 140}, {192, 0, 255, 25},  {256, 70, 255, 1},  {320, 142, 255, 0},  {384, 204, 251, 0},
    {448, 245, 227, 0}, {512, 255, 182, 0}, {576, 255, 123, 0}, {640, 255, 65, 0},   {704, 255, 11, 0},
    {736, 255, 0, 4},   {832, 255, 0, 76},  {960, 255, 0, 177}, {1023, 255, 0, 212},
};

// Rounds to the nearest integer: 0 to 53 at step 5 of 10 adds 540 / 20 = 27. The half takes the
// sign of the change because integer division cuts toward zero: 3 to 0 at step 4 of 23 adds -47 /
// 46 = -1 and gives 2, where a positive half would leave 3.
constexpr uint8_t Between(int from, int to, int step, int steps)
{
    return static_cast<uint8_t>(from + ((to - from) * step * 2 + (to >= from ? steps : -steps)) / (2 * steps));
}

constexpr std::array<std::array<uint8_t, 3>, HeatColourCount> BuildHeatColours()
{
    std::array<std::array<uint8_t, 3>, HeatColourCount> table{};
    for (std::size_t s = 0; s + 1 < std::size(heatStops); s++) {
        const HeatStop& a = heatStops[s];
        const HeatStop& b = heatStops[s + 1];
        const int steps = b.entry - a.entry;
        // Includes the last step, so neighbouring pieces both write their shared entry, with the
        // same colour, and the final piece reaches entry 1023.
        for (int step = 0; step <= steps; step++)
            table[a.entry + step] = {Between(a.red, b.red, step, steps), Between(a.green, b.green, step, steps),
                                     Between(a.blue, b.blue, step, steps)};
    }
    return table;
}

} // namespace

const std::array<std::array<uint8_t, 3>, HeatColourCount> HeatColourTable = BuildHeatColours();

namespace {

// Beyond this the additive rule gives full white anyway; the cap keeps the product inside an int.
constexpr int MaxFieldAlpha = 1 << 16;
constexpr float FieldThreshold = 0.001f;
constexpr int FieldStrokePoints = 4;
constexpr float FieldAlphaPerUnit = 20.0f;
constexpr int ZoneAlpha = 120;
constexpr float AirHeatShade = 0.7f;
constexpr int HighlightDimming = 10;

struct Rgb
{
    int r, g, b;
};

Rgb PressureColour(float p)
{
    if (p > 0)
        return {ScaleToByte(p, 0, 8), 0, 0};
    return {0, 0, ScaleToByte(-p, 0, 8)};
}

// Red follows horizontal speed, blue vertical speed and green the pressure; fabs drops the
// direction of motion.
Rgb VelocityColour(float vx, float vy, float p)
{
    return {ScaleToByte(std::fabs(vx), 0, 8), ScaleToByte(p, 0, 8), ScaleToByte(std::fabs(vy), 0, 8)};
}

Rgb AirHeatColour(float h)
{
    const std::array<uint8_t, 3>& entry = HeatColourTable[HeatColourIndex(h)];
    return {SaturateToInt(entry[0] * AirHeatShade), SaturateToInt(entry[1] * AirHeatShade),
            SaturateToInt(entry[2] * AirHeatShade)};
}

// Velocity in white, pressure in red (above zero) or blue (below).
Rgb AltAirColour(float vx, float vy, float p)
{
    const float ax = std::fabs(vx), ay = std::fabs(vy);
    // Green swaps the two ranges, so horizontal and vertical motion differ slightly in tint. A
    // channel adds two scaled values and perhaps the pressure, so it can pass 255 and is clamped
    // on return, before packing.
    Rgb c{ScaleToByte(ax, 0, 24) + ScaleToByte(ay, 0, 20), ScaleToByte(ax, 0, 20) + ScaleToByte(ay, 0, 24),
          ScaleToByte(ax, 0, 24) + ScaleToByte(ay, 0, 20)};
    if (p > 0)
        c.r += ScaleToByte(p, 0, 16);
    else
        c.b += ScaleToByte(-p, 0, 16);
    return {std::min(c.r, 255), std::min(c.g, 255), std::min(c.b, 255)};
}

} // namespace

// With several mode bits set, the first of pressure, velocity and ambient heat wins, and the
// combined view is what remains. The heat bit without ambient heat enabled ends the drawing,
// whichever other bits are set.
void Renderer::DrawAirLayer()
{
    if ((displayMode & AirViewBits) == 0)
        return;
    if ((displayMode & DisplayAirHeat) && !simulation->aheat_enable)
        return;
    for (int i = 0; i < CellRows; i++) {
        for (int k = 0; k < CellColumns; k++) {
            const float vx = simulation->velocityX[i][k], vy = simulation->velocityY[i][k];
            const float p = simulation->pressure[i][k];
            Rgb c;
            if (displayMode & DisplayPressure)
                c = PressureColour(p);
            else if (displayMode & DisplayVelocity)
                c = VelocityColour(vx, vy, p);
            else if (displayMode & DisplayAirHeat)
                c = AirHeatColour(simulation->ambientHeat[i][k]);
            else
                c = AltAirColour(vx, vy, p);
            // Air fades to a tenth while an element is highlighted: 255 becomes 25.
            if (highlightedElement)
                c = {c.r / HighlightDimming, c.g / HighlightDimming, c.b / HighlightDimming};
            const uint32_t word = PixelOps::PackColour(c.r, c.g, c.b);
            for (int row = 0; row < CELL; row++)
                std::fill_n(view + (i * CELL + row) * CanvasWidth + k * CELL, CELL, word);
        }
    }
}

void Renderer::DrawGravityField()
{
    if (!showGravityField)
        return;
    for (int i = 0; i < CellRows; i++) {
        for (int k = 0; k < CellColumns; k++) {
            const float gx = simulation->gravityX[i][k], gy = simulation->gravityY[i][k];
            if (std::fabs(gx) <= FieldThreshold && std::fabs(gy) <= FieldThreshold)
                continue;
            const int alpha =
                std::min(SaturateToInt((std::fabs(gx) + std::fabs(gy)) * FieldAlphaPerUnit), MaxFieldAlpha);
            // The stroke runs from the cell's corner against the stored field, in steps of half
            // its value: gx = 4 with gy = 0 puts points about 2, 4, 6 and 8 pixels to the left,
            // each with alpha 4 * 20 = 80.
            for (int n = 1; n <= FieldStrokePoints; n++) {
                const int x = SaturateToInt(static_cast<float>(k * CELL) - n * gx / 2 + 0.5f);
                const int y = SaturateToInt(static_cast<float>(i * CELL) - n * gy / 2 + 0.5f);
                if (x >= 0 && x < CanvasWidth && y >= 0 && y < CanvasHeight)
                    AddPixelRaw(x, y, 255, 255, 255, alpha);
            }
        }
    }
}

void Renderer::DrawGravityZones()
{
    if (!showGravityZones)
        return;
    const NewtonianGravity::Mask& mask = simulation->newtonianGravity->gravityMask;
    for (int i = 0; i < CellRows; i++) {
        for (int k = 0; k < CellColumns; k++) {
            if (mask[i][k] == 0)
                continue;
            for (int row = 0; row < CELL; row++) {
                for (int column = 0; column < CELL; column++) {
                    // A yellow diagonal on grey in each cell makes adjoining zone cells show
                    // slanted stripes.
                    if (row == column)
                        MixPixel(k * CELL + column, i * CELL + row, 255, 200, 0, ZoneAlpha);
                    else
                        MixPixel(k * CELL + column, i * CELL + row, 32, 32, 32, ZoneAlpha);
                }
            }
        }
    }
}

namespace {

// How far each channel is pulled along the field: red least, blue most, so strong gravity splits colours.
constexpr float LensRed = 0.75f;
constexpr float LensGreen = 0.875f;
constexpr float LensBlue = 1.0f;

// The source is the pixel's centre less pull times the field: x = 100 with gx = 8 gives 94 for
// red, 93 for green and 92 for blue. Row 0 and column 0 are refused, and the field-free path in
// ApplyGravityLens matches this by starting at 1.
bool LensSource(int x, int y, float gx, float gy, float pull, int& sourceX, int& sourceY)
{
    sourceX = SaturateToInt(static_cast<float>(x) + 0.5f - pull * gx);
    sourceY = SaturateToInt(static_cast<float>(y) + 0.5f - pull * gy);
    return sourceX >= 1 && sourceX < SimAreaWidth && sourceY >= 1 && sourceY < SimAreaHeight;
}

} // namespace

// Each channel comes from the warped frame at its own source point, pulled along the cell's field; a pixel whose
// source point leaves the view is kept as it is.
void Renderer::ApplyGravityLens(const uint32_t* warped)
{
    // The warped frame must be a separate buffer with rows of CanvasWidth, since it is read at
    // displaced points while the view is being rewritten.
    for (int y = 0; y < SimAreaHeight; y++) {
        const CellRow& fieldX = simulation->gravityX[y / CELL];
        const CellRow& fieldY = simulation->gravityY[y / CELL];
        uint32_t* row = view + y * CanvasWidth;
        const uint32_t* warpedRow = warped + y * CanvasWidth;
        for (int cell = 0; cell < CellColumns;) {
            if (fieldX[cell] == 0.0f && fieldY[cell] == 0.0f) {
                // Without a field every channel's source is the pixel itself: the run of such cells is a plain sum
                // of the two rows (which the compiler turns into vector code). The first row and column have no
                // source inside the view.
                int end = cell + 1;
                while (end < CellColumns && fieldX[end] == 0.0f && fieldY[end] == 0.0f)
                    end++;
                if (y >= 1)
                    for (int x = std::max(cell * CELL, 1); x < end * CELL; x++)
                        row[x] = PixelOps::AddChannelsSaturated(row[x], warpedRow[x]);
                cell = end;
                continue;
            }
            const float gx = fieldX[cell], gy = fieldY[cell];
            for (int x = cell * CELL; x < (cell + 1) * CELL; x++) {
                int rx, ry, gxs, gys, bx, by;
                // The three pairs are the sources for red, green and blue. If one is out of view,
                // the whole pixel is skipped, so that it is not tinted by a partial sum.
                if (!LensSource(x, y, gx, gy, LensRed, rx, ry) || !LensSource(x, y, gx, gy, LensGreen, gxs, gys) ||
                    !LensSource(x, y, gx, gy, LensBlue, bx, by))
                    continue;
                uint32_t& word = row[x];
                const int r = std::min(255u, ((word >> 16) & 0xFF) + ((warped[ry * CanvasWidth + rx] >> 16) & 0xFF));
                const int g = std::min(255u, ((word >> 8) & 0xFF) + ((warped[gys * CanvasWidth + gxs] >> 8) & 0xFF));
                const int b = std::min(255u, (word & 0xFF) + (warped[by * CanvasWidth + bx] & 0xFF));
                word = PixelOps::PackColour(r, g, b);
            }
            cell++;
        }
    }
}
