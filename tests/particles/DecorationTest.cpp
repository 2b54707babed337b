/*
 * Checks the colours painted onto particles and the tools that heat them or push the air. Each
 * test puts particles into a Scene, calls the Decorate or ApplyTool methods of its Simulation, and
 * reads dcolour, temp or pressure back. A decoration colour is packed with alpha in the top byte,
 * then red, green and blue, and zero means undecorated. Painting changes existing particles only,
 * so the tests first fill the area they want to observe.
 */
#include "particles/Simulation.h"

#include "elements/SimTool.h"
#include "particles/Brush.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using namespace ElementId;
using Pixels = std::set<std::pair<int, int>>;

// The renderer's window buffer: 629 pixels a row, the field in its top-left corner.
constexpr int ViewStride = 629;

// Goes through the slot number that Scene::At finds, so a particle must already be on the pixel.
// The result refers to the record itself: writes change the simulation, and later changes show
// through it.
ParticleRecord& ParticleAt(Scene& scene, int x, int y)
{
    return scene.Particle(scene.At(x, y));
}

// Both corners are included, so 0 to 20 in each direction makes 21 * 21 particles.
void FillBlock(Scene& scene, int type, int left, int top, int right, int bottom)
{
    for (int y = top; y <= bottom; y++)
        for (int x = left; x <= right; x++)
            scene.Place(type, x, y);
}

} // namespace

TEST(Decoration, ModesChangeTheColourStepByStep)
{
    using S = Simulation;
    const struct
    {
        int mode;
        unsigned start;
        int r, g, b, a;
        // Two applications show whether a mode builds up. Adding full red gives 3 and then 6;
        // multiplying takes blue from 200 to 202 and 204; drawing gives the same colour again.
        // Drawing also clamps its input: 300 becomes 255 and -4 becomes 0.
        unsigned once, twice;
    } cases[] = {
        {S::DecoDraw, 0xFF000000, 0x12, 0x34, 0x56, 0, 0x00123456, 0x00123456},
        {S::DecoDraw, 0, 300, -4, 0x56, 999, 0xFFFF0056, 0xFFFF0056},
        {S::DecoAdd, 0xFF000000, 255, 0, 0, 255, 0xFF030000, 0xFF060000},
        {S::DecoSubtract, 0xFF000A00, 0, 255, 0, 255, 0xFF000700, 0xFF000400},
        {S::DecoMultiply, 0x800000C8, 0, 0, 255, 255, 0x800000CA, 0x800000CC},
        {S::DecoDivide, 0xFF640000, 255, 0, 0, 255, 0xFF630000, 0xFF620000},
        {S::DecoClear, 0xFF123456, 1, 2, 3, 4, 0, 0},
        {9, 0xFF123456, 1, 2, 3, 4, 0xFF123456, 0xFF123456},
    };
    for (const auto& c : cases) {
        Scene scene;
        scene.Place(DMND, 100, 100);
        ParticleRecord& particle = ParticleAt(scene, 100, 100);
        particle.dcolour = c.start;
        scene.sim.DecoratePoint(100, 100, c.r, c.g, c.b, c.a, c.mode);
        EXPECT_EQ(particle.dcolour, c.once) << "mode " << c.mode << std::hex << " from " << c.start;
        scene.sim.DecoratePoint(100, 100, c.r, c.g, c.b, c.a, c.mode);
        EXPECT_EQ(particle.dcolour, c.twice) << "mode " << c.mode << std::hex << " from " << c.start;
    }
}

// The two ring colours average to 182838, and their alphas 255 and 129 to 192, or C0. A particle
// without decoration of its own ends three lower, at BD. With no decorated neighbour, or too near
// the edge, the colour stays as it was.
TEST(Decoration, SmudgeAveragesTheDecoratedRingAround)
{
    const struct
    {
        const char* what;
        int x;
        unsigned start;
        bool decoratedRing;
        unsigned after;
    } cases[] = {
        {"an undecorated particle", 100, 0, true, 0xBD182838},
        {"a decorated particle", 100, 0x01010101, true, 0xC0182838},
        {"nothing decorated around", 100, 0x01010101, false, 0x01010101},
        {"too near the edge", 3, 0x01010101, true, 0x01010101},
    };
    for (const auto& c : cases) {
        Scene scene;
        const int x = c.x;
        scene.Place(DMND, x, 100);
        ParticleAt(scene, x, 100).dcolour = c.start;
        scene.Place(DMND, x + 2, 101);
        scene.Place(DMND, x - 2, 98);
        scene.Place(DMND, x + 1, 100); // next to the particle, not on the ring
        if (c.decoratedRing) {
            ParticleAt(scene, x + 2, 101).dcolour = 0xFF102030;
            ParticleAt(scene, x - 2, 98).dcolour = 0x81203040;
            // White at full alpha would shift the average visibly if the adjacent pixel were
            // counted by mistake.
            ParticleAt(scene, x + 1, 100).dcolour = 0xFFFFFFFF;
        }
        scene.sim.DecoratePoint(x, 100, 0, 0, 0, 0, Simulation::DecoSmudge);
        EXPECT_EQ(ParticleAt(scene, x, 100).dcolour, c.after) << c.what;
    }
}

TEST(Decoration, FillFollowsTheColoursOnScreen)
{
    Scene scene;
    Simulation& sim = scene.sim;
    std::vector<unsigned> view(static_cast<size_t>(ViewStride) * SimHeight, 0);
    for (int y = 100; y < 150; y++) {
        for (int x = 100; x < 150; x++)
            view[y * ViewStride + x] = 0x203040;
        view[y * ViewStride + 150] = 0x2E3040; // 14 away: still the same colour
        view[y * ViewStride + 151] = 0x2F3040; // 15 away
    }
    FillBlock(scene, DMND, 90, 120, 160, 125);
    scene.Place(DMND, 50, 50);

    // This start pixel is 15 away from the reference colour, so the fill must stop before it
    // reaches the matching area next to it.
    sim.DecorateFill(view.data(), ViewStride, 151, 122, 255, 0, 0, 255, 0x20, 0x30, 0x40);
    EXPECT_EQ(ParticleAt(scene, 120, 122).dcolour, 0u);

    // The start pixel holds no particle. The fill spreads by screen colour through empty pixels
    // and decorates the diamonds it meets, from x = 100 up to the column that is 14 away.
    sim.DecorateFill(view.data(), ViewStride, 120, 110, 255, 0, 0, 255, 0x20, 0x30, 0x40);
    for (int x = 90; x <= 160; x++) {
        const bool inside = x >= 100 && x <= 150;
        EXPECT_EQ(ParticleAt(scene, x, 122).dcolour, inside ? 0xFFFF0000u : 0u) << x;
    }
    EXPECT_EQ(ParticleAt(scene, 50, 50).dcolour, 0u);
}

TEST(Decoration, BrushesAndBoxesDecorateOnlyWhatIsInside)
{
    Scene scene;
    Simulation& sim = scene.sim;
    FillBlock(scene, DMND, 0, 0, 20, 20);
    Brush brush(1, 2);
    sim.DecorateBrush(0, 0, 1, 2, 3, 255, Simulation::DecoDraw, &brush);
    // The corners come in reverse vertical order and reach outside the field. What remains is x
    // from 0 to 3 and y from 18 to 20, or 12 pixels.
    sim.DecorateBox(-5, 20, 3, 18, 9, 9, 9, 255, Simulation::DecoDraw);
    sim.DecorateBrush(10, 10, 1, 2, 3, 255, Simulation::DecoDraw, nullptr);
    int decorated = 0;
    for (int y = 0; y <= 20; y++)
        for (int x = 0; x <= 20; x++)
            decorated += ParticleAt(scene, x, y).dcolour != 0;
    // Centred on the corner, the brush keeps only x from 0 to 1 and y from 0 to 2, which gives 6
    // pixels. The call without a brush must add nothing to the 18.
    EXPECT_EQ(decorated, 2 * 3 + 4 * 3);
    EXPECT_EQ(ParticleAt(scene, 1, 2).dcolour, 0xFF010203u);
    EXPECT_EQ(ParticleAt(scene, 3, 20).dcolour, 0xFF090909u);
}

TEST(Decoration, DecorationLinesMayOvershootTheirEndButToolLinesDoNot)
{
    Scene scene;
    Simulation& sim = scene.sim;
    FillBlock(scene, DMND, 5, 5, 20, 20);
    Brush brush(0, 0);
    sim.DecorateLine(10, 10, 12, 12, 1, 1, 1, 255, Simulation::DecoDraw, &brush);
    // All the diamonds start at the same temperature, so one reading serves as the reference for
    // the whole block.
    const float start = ParticleAt(scene, 10, 10).temp;
    sim.ApplyToolLine(10, 10, 12, 12, ToolHeat, &brush, 1.0f);

    Pixels decorated, heated;
    for (int y = 5; y <= 20; y++) {
        for (int x = 5; x <= 20; x++) {
            if (ParticleAt(scene, x, y).dcolour)
                decorated.insert({x, y});
            if (ParticleAt(scene, x, y).temp != start)
                heated.insert({x, y});
        }
    }
    const Pixels line = {{10, 10}, {10, 11}, {11, 11}, {11, 12}, {12, 12}};
    Pixels overshoot = line;
    // The decoration line takes one more step down after reaching its end, while the tool line
    // stops at (12, 12).
    overshoot.insert({12, 13});
    EXPECT_EQ(decorated, overshoot);
    EXPECT_EQ(heated, line);
}

TEST(Decoration, ToolsActOnWhatLiesUnderThePixel)
{
    Scene scene;
    Simulation& sim = scene.sim;
    scene.Place(WATR, 100, 100);
    const float before = ParticleAt(scene, 100, 100).temp;

    EXPECT_EQ(sim.ApplyToolAt(200, 200, ToolHeat, 10.0f), 0);
    EXPECT_EQ(sim.ApplyToolAt(100, 100, ToolHeat, 10.0f), 1);
    // Heat adds twice the strength, so 10 gives 20 degrees. The return value is 1 only where the
    // tool acted: an empty pixel, an unknown tool and a position outside the field give 0.
    EXPECT_FLOAT_EQ(ParticleAt(scene, 100, 100).temp, before + 20.0f);
    EXPECT_EQ(sim.ApplyToolAt(100, 100, 99, 10.0f), 0);
    EXPECT_EQ(sim.ApplyToolAt(-1, 100, ToolHeat, 10.0f), 0);

    // Each pixel of a box once, and the air of a cell once for each of its pixels in the box.
    sim.ApplyToolBox(98, 103, 102, 99, ToolHeat, 10.0f);
    EXPECT_FLOAT_EQ(ParticleAt(scene, 100, 100).temp, before + 40.0f);
    sim.ApplyToolBox(200, 200, 203, 203, ToolAir, 1.0f);
    // The box spans 4 by 4 pixels, all in the cell at row 50, column 50. Sixteen steps of 0.05 add
    // up to 0.8, and the tolerance absorbs the rounding of the repeated sums.
    EXPECT_NEAR(sim.pressure[50][50], 16 * 0.05f, 1e-5f);
}
