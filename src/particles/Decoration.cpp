/*
 * Changes the colour that particles carry in dcolour, and applies simulation tools, over points,
 * brush shapes, lines and boxes. Lines stamp a brush at successive positions, the brush visits its
 * set cells, and each cell ends in DecoratePoint or ApplyToolAt, which find the particle through
 * the maps; boxes go to those two directly. The flood fill picks its pixels from a rendered
 * picture instead and borrows the simulation's regionStack and regionMarks as scratch, so two
 * fills cannot run at once on one simulation. Colours are packed as alpha, red, green, blue from
 * the top byte down, and 0 means undecorated.
 */
#include "particles/Simulation.h"

#include "base/Numbers.h"
#include "elements/SimTool.h"
#include "particles/Brush.h"
#include "particles/CoordStack.h"
#include "particles/LineStepping.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// A drawn colour counts as the one being replaced while its channels differ by less than this in all.
constexpr int ColourTolerance = 15;

int ClampChannel(int value)
{
    return std::clamp(value, 0, 255);
}

// A channel computed in 0..1 units back to 0..255.
int ToChannel(float value)
{
    return ClampChannel(SaturateToInt(value * 255.0f + 0.5f));
}

float Unit(unsigned channel)
{
    // The mask lets callers shift a packed colour without isolating the byte: 0x80FF4020 >> 8
    // leaves 0x40 in the low byte, giving 64 / 255, about 0.25.
    return static_cast<float>(channel & 0xFF) / 255.0f;
}

unsigned PackColour(int a, int r, int g, int b)
{
    // Each argument must already be 0 to 255, or its bits spill into the next channel. The casts
    // come before the shifts because an alpha of 128 or more would not fit a signed int once
    // shifted by 24.
    return static_cast<unsigned>(a) << 24 | static_cast<unsigned>(r) << 16 | static_cast<unsigned>(g) << 8 |
           static_cast<unsigned>(b);
}

// The particle map wins; the photon map is asked only where the first has no entry. The maps are
// indexed unchecked, so callers test InsideField first.
ParticleRecord* ParticleUnder(Simulation& sim, int x, int y)
{
    int entry = sim.particleMap[y][x];
    if (!entry)
        entry = sim.photonMap[y][x];
    return entry ? &sim.particles[EntryIndex(entry)] : nullptr;
}

// The brush's mask, or null when the shape did not fill one of the brush's size.
const unsigned char* MaskOf(Brush& brush)
{
    // Mask() has to run before the size test, since it builds a mask that is still empty.
    const unsigned char* mask = brush.Mask();
    if (brush.width < 1 || brush.height < 1 || brush.mask.size() < static_cast<size_t>(brush.width) * brush.height)
        return nullptr;
    return mask;
}

// Calls visit(x, y) for every set cell of the brush centred on (x, y) that lies inside the field, top row first.
template <typename Visit> void ForBrushCells(Brush& brush, int x, int y, Visit&& visit)
{
    // The pointer is held through both loops, so visit must not resize the brush: SetRadius clears
    // the mask.
    const unsigned char* mask = MaskOf(brush);
    if (!mask)
        return;
    for (int k = 0; k < brush.height; k++) {
        for (int i = 0; i < brush.width; i++) {
            // The radius is the offset to the centre: with radiusX 2 and x 10, columns 0 to 4 land
            // on 8 to 12.
            const int px = x - brush.radiusX + i;
            const int py = y - brush.radiusY + k;
            if (mask[k * brush.width + i] && InsideField(px, py))
                visit(px, py);
        }
    }
}

// The average colour of the decorated particles on the ring of twelve pixels two steps away; false when none is.
bool SmudgeColour(const Simulation& sim, int x, int y, float (&average)[4])
{
    float sum[4] = {};
    int count = 0;
    for (int dx = -2; dx <= 2; dx++) {
        for (int dy = -2; dy <= 2; dy++) {
            // In the 5 by 5 square this leaves the four corners and the eight pixels beside them,
            // such as (2, 1).
            if (std::abs(dx) + std::abs(dy) < 3)
                continue;
            const int entry = sim.particleMap[y + dy][x + dx];
            if (!entry)
                continue;
            const unsigned colour = sim.particles[EntryIndex(entry)].dcolour;
            // Undecorated neighbours are left out of the count, so they do not darken the average.
            if (!colour)
                continue;
            sum[0] += Unit(colour >> 24);
            sum[1] += Unit(colour >> 16);
            sum[2] += Unit(colour >> 8);
            sum[3] += Unit(colour);
            count++;
        }
    }
    if (!count)
        return false;
    for (int c = 0; c < 4; c++)
        average[c] = sum[c] / static_cast<float>(count);
    return true;
}

// The particle takes the average decoration of its neighbours; the field's margin is left alone.
void Smudge(Simulation& sim, ParticleRecord& particle, int x, int y)
{
    // SmudgeColour reads two pixels away in every direction without a bounds check and relies on
    // this test.
    if (x < InnerMargin || x > SimWidth - 1 - InnerMargin || y < InnerMargin || y > SimHeight - 1 - InnerMargin)
        return;
    float average[4];
    if (!SmudgeColour(sim, x, y, average))
        return;
    float alpha = average[0];
    // An undecorated particle takes the colour a little more transparent than its neighbours.
    if (!particle.dcolour)
        alpha = std::max(alpha - 3.0f / 255.0f, 0.0f);
    // The result is stored at once, so pixels visited later in the same stroke average colours
    // already smudged.
    particle.dcolour =
        PackColour(ToChannel(alpha), ToChannel(average[1]), ToChannel(average[2]), ToChannel(average[3]));
}

} // namespace

void Simulation::DecoratePoint(int x, int y, int r, int g, int b, int a, int mode)
{
    if (!InsideField(x, y))
        return;
    ParticleRecord* particle = ParticleUnder(*this, x, y);
    if (!particle)
        return;
    const unsigned old = particle->dcolour;
    float red = Unit(old >> 16);
    float green = Unit(old >> 8);
    float blue = Unit(old);
    // One application moves a channel by at most a hundredth of its range. With a and r both 255,
    // adding to a red of 100 gives 0.392 + 0.01 = 0.402, stored as 103.
    const float strength = static_cast<float>(a) / 255.0f * 0.01f;
    const float addRed = strength * (static_cast<float>(r) / 255.0f);
    const float addGreen = strength * (static_cast<float>(g) / 255.0f);
    const float addBlue = strength * (static_cast<float>(b) / 255.0f);

    switch (mode) {
    case DecoDraw:
        // Drawing replaces alpha too, so drawing with all four values 0 leaves the particle
        // undecorated.
        particle->dcolour = PackColour(ClampChannel(a), ClampChannel(r), ClampChannel(g), ClampChannel(b));
        return;
    case DecoAdd:
        red += addRed;
        green += addGreen;
        blue += addBlue;
        break;
    case DecoSubtract:
        red -= addRed;
        green -= addGreen;
        blue -= addBlue;
        break;
    case DecoMultiply:
        red *= 1.0f + addRed;
        green *= 1.0f + addGreen;
        blue *= 1.0f + addBlue;
        break;
    case DecoDivide:
        // For colour and alpha values from 0 up the divisor is at least 1, so it cannot reach
        // zero.
        red /= 1.0f + addRed;
        green /= 1.0f + addGreen;
        blue /= 1.0f + addBlue;
        break;
    case DecoSmudge:
        Smudge(*this, *particle, x, y);
        return;
    case DecoClear:
        particle->dcolour = 0;
        return;
    default:
        return;
    }
    // The blending modes keep the old alpha, so an undecorated particle stays at alpha 0 whatever
    // colour is added.
    particle->dcolour = (old & 0xFF000000u) | PackColour(0, ToChannel(red), ToChannel(green), ToChannel(blue));
}

void Simulation::DecorateBrush(int x, int y, int r, int g, int b, int a, int mode, Brush* brush)
{
    if (!brush)
        return;
    ForBrushCells(*brush, x, y, [&](int px, int py) { DecoratePoint(px, py, r, g, b, a, mode); });
}

void Simulation::DecorateLine(int x1, int y1, int x2, int y2, int r, int g, int b, int a, int mode, Brush* brush)
{
    if (!brush)
        return;
    // Only a brush of a single pixel asks for corner stamps. No record is kept of pixels already
    // done, so where stamps overlap, modes such as DecoAdd act again.
    const CornerStamp corner = brush->radiusX + brush->radiusY == 0 ? CornerStamp::Always : CornerStamp::Never;
    StepLine(x1, y1, x2, y2, corner, [&](int x, int y) {
        DecorateBrush(x, y, r, g, b, a, mode, brush);
        return 0;
    });
}

void Simulation::DecorateBox(int x1, int y1, int x2, int y2, int r, int g, int b, int a, int mode)
{
    // The corners may come in any order. A box wholly outside the field leaves an empty range, as
    // x from -10 to -3 gives left 0 and right -3, and nothing is drawn.
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), SimWidth - 1);
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), SimHeight - 1);
    for (int y = top; y <= bottom; y++) {
        for (int x = left; x <= right; x++)
            DecoratePoint(x, y, r, g, b, a, mode);
    }
}

bool Simulation::ColourNear(const unsigned* view, int viewStride, int x, int y, int r, int g, int b)
{
    if (!view || !InsideField(x, y))
        return false;
    const unsigned drawn = view[static_cast<size_t>(y) * viewStride + x];
    const int difference = std::abs(static_cast<int>(drawn >> 16 & 0xFF) - r) +
                           std::abs(static_cast<int>(drawn >> 8 & 0xFF) - g) +
                           std::abs(static_cast<int>(drawn & 0xFF) - b);
    // The three differences are summed and alpha is ignored: 5 + 5 + 4 = 14 matches, 5 + 5 + 5 =
    // 15 does not. The limit itself is excluded.
    return difference < ColourTolerance;
}

void Simulation::DecorateFill(const unsigned* view, int viewStride, int x, int y, int r, int g, int b, int a,
                              int replaceR, int replaceG, int replaceB)
{
    // The fill follows what is on the screen, walls and effects included, not the particles.
    auto matches = [&](int px, int py) { return ColourNear(view, viewStride, px, py, replaceR, replaceG, replaceB); };
    if (!matches(x, y))
        return;
    try {
        CoordStack stack(regionStack);
        PixelMarks visited(regionMarks);
        // The stack holds pixels that matched when pushed; each one popped grows into a horizontal
        // run, which then seeds the rows above and below.
        stack.Push(x, y);
        while (!stack.Empty()) {
            int px, py;
            stack.Pop(px, py);
            // A pixel can be pushed from the row above and the row below before it is handled, so
            // duplicates are dropped here.
            if (visited.Marked(px, py))
                continue;
            int left = px;
            while (left > 0 && matches(left - 1, py) && !visited.Marked(left - 1, py))
                left--;
            int right = px;
            if (px <= SimWidth - 2 && !visited.Marked(left + 1, py)) {
                while (right < SimWidth - 1 && matches(right + 1, py))
                    right++;
            }
            for (int k = left; k <= right; k++) {
                DecoratePoint(k, py, r, g, b, a, DecoDraw);
                // Decorating does not alter the view, so a finished pixel still matches; the mark
                // is what makes the fill end. Pixels without a particle are marked too, which lets
                // the fill cross empty space.
                visited.Mark(k, py);
            }
            for (const int row : {py - 1, py + 1}) {
                if (row < 0 || row >= SimHeight)
                    continue;
                for (int k = left; k <= right; k++) {
                    // Push comes last so that only unvisited, matching pixels take up room; its
                    // false means the stack is full.
                    if (!visited.Marked(k, row) && matches(k, row) && !stack.Push(k, row))
                        ThrowCoordStackOverflow();
                }
            }
        }
    } catch (const CoordStackOverflowException& overflow) {
        // Runs decorated before the overflow keep their new colour.
        std::fprintf(stderr, "%s\n", overflow.what());
    } catch (const std::bad_alloc&) {
        // Without room for the fill's scratch nothing is decorated.
    }
}

int Simulation::ApplyToolAt(int x, int y, int toolId, float strength)
{
    // The index is checked before simTools is read, and an empty tool slot counts as no tool.
    if (!InsideField(x, y) || toolId < 0 || toolId >= static_cast<int>(simTools.size()) || !simTools[toolId])
        return 0;
    // The tool is applied on empty pixels as well, with a null particle.
    return simTools[toolId]->Apply(*this, ParticleUnder(*this, x, y), x, y, strength);
}

int Simulation::ApplyToolBrush(int x, int y, int toolId, Brush* brush, float strength)
{
    if (!brush)
        return 0;
    ForBrushCells(*brush, x, y, [&](int px, int py) { ApplyToolAt(px, py, toolId, strength); });
    // The tools' own results are dropped, so a brush stamp reports 0 whatever they returned.
    return 0;
}

int Simulation::ApplyToolLine(int x1, int y1, int x2, int y2, int toolId, Brush* brush, float strength)
{
    // A null brush is not turned away here: the line is still walked, but ApplyToolBrush does
    // nothing at each stop.
    const bool onePixel = brush && brush->radiusX + brush->radiusY == 0;
    return StepLine(x1, y1, x2, y2, onePixel ? CornerStamp::UntilEnd : CornerStamp::Never,
                    [&](int x, int y) { return ApplyToolBrush(x, y, toolId, brush, strength); });
}

void Simulation::ApplyToolBox(int x1, int y1, int x2, int y2, int toolId, float strength)
{
    // Clipping first keeps the loops within the field, and each pixel in the box gets the tool
    // exactly once.
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), SimWidth - 1);
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), SimHeight - 1);
    for (int y = top; y <= bottom; y++) {
        for (int x = left; x <= right; x++)
            ApplyToolAt(x, y, toolId, strength);
    }
}
