/*
 * Paints into a newly built scene through brushes, lines, boxes, flood fills and single cells,
 * then reads back which pixels are occupied and by what. No test here steps the simulation, so
 * elements stay where they were painted and the tick counter moves only by hand. Return values
 * tell little: flood fill, for one, answers 1 for a filled region and for a refused start alike.
 * The tests therefore rely on element counts and on pixel sets gathered from a rectangle. Those
 * sets ignore paint order, which has a check of its own through the particle slot numbers.
 */
#include "particles/Simulation.h"

#include "particles/Brush.h"
#include "particles/CoordStack.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

using namespace ElementId;
using Pixels = std::set<std::pair<int, int>>;

// The pixels within the rectangle whose maps hold anything.
Pixels OccupiedPixels(const Scene& scene, int left, int top, int right, int bottom)
{
    Pixels pixels;
    // Scene::At answers -1 for an empty pixel, and slot 0 is a real particle, so the test has to
    // be >= 0 rather than > 0.
    for (int y = top; y <= bottom; y++)
        for (int x = left; x <= right; x++)
            if (scene.At(x, y) >= 0)
                pixels.insert({x, y});
    return pixels;
}

// A plus sign as wide and high as the brush.
class CrossBrush : public Brush
{
public:
    using Brush::Brush;
    // Counts mask builds, so a test can tell that a stroke builds the mask once rather than once
    // per pixel. A base class constructor cannot reach this override, so only builds after
    // construction are counted.
    int builds = 0;

    void BuildMask() override
    {
        builds++;
        // The mask is stored row by row, width entries to a row. Clearing and sizing it first lets
        // the mask be built again without leftovers.
        mask.assign(static_cast<size_t>(width) * height, 0);
        for (int k = 0; k < height; k++)
            for (int i = 0; i < width; i++)
                mask[k * width + i] = i == radiusX || k == radiusY;
    }
};

// A WALL ring one cell thick around the cells left..right x top..bottom.
void WallBox(Simulation& sim, int left, int top, int right, int bottom)
{
    // Coordinates are wall cells, not pixels, and the ring lies outside the given range, from left
    // - 1 to right + 1. Nothing is clipped here, so the box must keep at least one cell away from
    // every border of the map.
    for (int cx = left - 1; cx <= right + 1; cx++) {
        sim.wallMap[top - 1][cx] = WallId::Wall;
        sim.wallMap[bottom + 1][cx] = WallId::Wall;
    }
    for (int cy = top - 1; cy <= bottom + 1; cy++) {
        sim.wallMap[cy][left - 1] = WallId::Wall;
        sim.wallMap[cy][right + 1] = WallId::Wall;
    }
}

} // namespace

TEST(Painting, LightningWaitsForTheCooldownThatItsSizeSets)
{
    Scene scene;
    Simulation& sim = scene.sim;
    Brush brush(10, 10);

    EXPECT_EQ(sim.PaintBrush(100, 100, LIGH, &brush, 0), 0);
    ASSERT_EQ(scene.TypeAt(100, 100), LIGH);
    EXPECT_EQ(scene.Particle(scene.At(100, 100)).life, 20);

    // min(20, 55) / 4 = 5 ticks.
    EXPECT_EQ(sim.PaintBrush(200, 100, LIGH, &brush, 0), 1);
    // Four ticks are one short of the five needed, so this attempt must still fail; the single
    // tick added afterwards lets the next one through.
    sim.tickCount += 4;
    EXPECT_EQ(sim.PaintBrush(200, 100, LIGH, &brush, 0), 1);
    EXPECT_EQ(scene.TypeAt(200, 100), 0);
    sim.tickCount += 1;
    sim.PaintBrush(200, 100, LIGH, &brush, 0);
    EXPECT_EQ(scene.TypeAt(200, 100), LIGH);
    EXPECT_EQ(scene.Count(LIGH), 2);
}

TEST(Painting, TeslaCoilSizeFollowsTheBrush)
{
    const struct
    {
        int rx, ry;
        // The sizes fit 7 + 4 * (rx + ry) with a ceiling of 300: radii 2 and 3 give 7 + 20 = 27,
        // while 100 and 100 would give 807 and are held at 300.
        int size;
    } cases[] = {{100, 100, 300}, {2, 3, 27}, {0, 0, 7}};
    for (const auto& c : cases) {
        Scene scene;
        Brush brush(c.rx, c.ry);
        // The bits above the low eight carry a requested size, here 99, which the size taken from
        // the brush must override.
        scene.sim.PaintBrush(300, 200, TESC | 99 << 8, &brush, 0);
        ASSERT_EQ(scene.TypeAt(300, 200), TESC) << c.rx << "," << c.ry;
        EXPECT_EQ(scene.Particle(scene.At(300, 200)).tmp, c.size) << c.rx << "," << c.ry;
    }
    // A single point or a box draws the smallest coil whatever the tool asked for.
    Scene scene;
    scene.sim.PaintBox(50, 50, 51, 50, TESC | 27 << 8, 0);
    EXPECT_EQ(scene.Particle(scene.At(51, 50)).tmp, 7);
}

TEST(Painting, ReplaceModeAndSpecificDeleteActOnlyOnTheTarget)
{
    const int replace = Simulation::ReplaceMode;
    const int specific = Simulation::SpecificDelete;
    const struct
    {
        const char* what;
        int flags;
        int target;
        int occupant; // 0 for an empty pixel
        int painted;
        int after;
    } cases[] = {
        {"replace over another element", replace, WATR, SAND, STNE, SAND},
        {"replace over the target", replace, WATR, WATR, STNE, STNE},
        {"replace over anything", replace, 0, SAND, STNE, STNE},
        {"replace over nothing", replace, 0, 0, STNE, 0},
        {"replace with the eraser", replace, WATR, WATR, 0, 0},
        {"specific delete of another element", specific, WATR, SAND, STNE, SAND},
        {"specific delete of the target", specific, WATR, WATR, STNE, 0},
        {"eraser", 0, WATR, SAND, 0, 0},
        {"plain paint over a particle", 0, 0, SAND, STNE, SAND},
        {"plain paint", 0, 0, 0, STNE, STNE},
    };
    for (const auto& c : cases) {
        Scene scene;
        if (c.occupant)
            scene.Place(c.occupant, 100, 100);
        scene.sim.replaceTarget = c.target;
        scene.sim.replaceFlags = c.flags;
        Brush brush(0, 0);
        // Flags of -1 leave the choice to replaceFlags set just above; passing 0 here would paint
        // plainly and the replace and delete cases would fail.
        scene.sim.PaintBrush(100, 100, c.painted, &brush, -1);
        EXPECT_EQ(scene.TypeAt(100, 100), c.after) << c.what;
        // The count catches a second particle left on the same pixel, which the type lookup alone
        // would not show.
        EXPECT_EQ(scene.Count(c.after), c.after ? 1 : 0) << c.what;
    }
}

TEST(Painting, ReplaceModeLeavesAPhotonAloneButTheEraserTakesIt)
{
    Scene scene;
    Simulation& sim = scene.sim;
    ASSERT_GE(scene.Place(PHOT, 100, 100), 0);

    EXPECT_EQ(sim.PaintCell(100, 100, WATR, Simulation::ReplaceMode), 0);
    EXPECT_EQ(scene.TypeAt(100, 100), PHOT);
    EXPECT_EQ(scene.Count(WATR), 0);

    sim.PaintCell(100, 100, 0, 0);
    EXPECT_EQ(scene.At(100, 100), -1);
    EXPECT_EQ(scene.Count(PHOT), 0);
}

TEST(Painting, BrushPaintsItsShapeBottomRowFirstAndOnlyInsideTheField)
{
    Scene scene;
    CrossBrush cross(2, 2);
    scene.sim.PaintBrush(50, 50, DMND, &cross, 0);
    const Pixels plus = {{48, 50}, {49, 50}, {50, 50}, {51, 50}, {52, 50}, {50, 48}, {50, 49}, {50, 51}, {50, 52}};
    EXPECT_EQ(OccupiedPixels(scene, 40, 40, 60, 60), plus);
    EXPECT_EQ(cross.builds, 1);
    // The first slot goes to the bottom of the stroke.
    EXPECT_EQ(scene.At(50, 52), 0);

    // Cells beyond the edge are skipped, also by specific delete.
    scene.sim.PaintBrush(1, 1, DMND, &cross, 0);
    // The arms at x = -1 and y = -1 fall outside, leaving 7 of the 9 pixels. The parentheses round
    // the set are needed because the preprocessor would otherwise split the macro argument at the
    // commas inside the braces.
    EXPECT_EQ(OccupiedPixels(scene, 0, 0, 5, 5), (Pixels{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 0}, {1, 2}, {1, 3}}));
    scene.sim.replaceTarget = DMND;
    scene.sim.PaintBrush(1, 1, DMND, &cross, Simulation::SpecificDelete);
    EXPECT_TRUE(OccupiedPixels(scene, 0, 0, 5, 5).empty());
    EXPECT_EQ(scene.sim.PaintBrush(60, 60, DMND, nullptr, 0), 0);
    // The 9 left are the first plus sign: the delete took only the 7 at the corner, and the call
    // without a brush added none.
    EXPECT_EQ(scene.Count(DMND), 9);
}

TEST(Painting, OnePixelLinesAreFourConnected)
{
    // Each change of row adds a corner pixel in the old column, such as 10,11 between 10,10 and
    // 11,11. Swapping the ends must give the same pixels, not the mirrored corners.
    const Pixels expected = {{10, 10}, {10, 11}, {11, 11}, {12, 11}, {12, 12}, {13, 12}};
    const struct
    {
        int x1, y1, x2, y2;
    } lines[] = {{10, 10, 13, 12}, {13, 12, 10, 10}};
    for (const auto& line : lines) {
        for (const bool byBrush : {true, false}) {
            Scene scene;
            Brush brush(0, 0);
            if (byBrush)
                scene.sim.PaintLine(line.x1, line.y1, line.x2, line.y2, DMND, &brush, 0);
            else
                scene.sim.PlaceParticleLine(line.x1, line.y1, line.x2, line.y2, DMND);
            EXPECT_EQ(OccupiedPixels(scene, 0, 0, 30, 30), expected)
                << (byBrush ? "brush" : "particle") << " line from " << line.x1 << "," << line.y1;
        }
    }
}

TEST(Painting, WideBrushLinesGetNoCornerStamps)
{
    Scene scene;
    CrossBrush cross(1, 1);
    scene.sim.PaintLine(20, 20, 21, 21, DMND, &cross, 0);
    // Two plus signs, one per step along the major axis.
    const Pixels expected = {{19, 20}, {20, 19}, {20, 20}, {21, 20}, {20, 21}, {22, 21}, {21, 22}, {21, 21}};
    // A corner stamp at 20,21 would also fill 19,21 and 20,22, so an exact comparison exposes it.
    // The two signs share 21,20 and 20,21, which makes 8 pixels rather than 10.
    EXPECT_EQ(OccupiedPixels(scene, 0, 0, 30, 30), expected);
}

TEST(Painting, BoxesSkipPixelsOutsideTheField)
{
    Scene scene;
    // The corners may come in any order. Of the columns and rows -5 to 3 only 0 to 3 exist, giving
    // 4 * 4 = 16; the next box keeps two columns of two rows, and the erasing one takes 2 * 2
    // away.
    scene.sim.PaintBox(3, 3, -5, -5, DMND, 0);
    EXPECT_EQ(scene.Count(DMND), 16);
    scene.sim.PaintBox(SimWidth + 10, 10, SimWidth - 2, 11, DMND, 0);
    EXPECT_EQ(scene.Count(DMND), 20);
    scene.sim.PaintBox(-5, -5, 1, 1, 0, Simulation::SpecificDelete);
    EXPECT_EQ(scene.Count(DMND), 16);
}

TEST(Painting, FloodFillStopsAtWallsAndIsRefusedNearTheEdge)
{
    Scene scene;
    Simulation& sim = scene.sim;
    // Nine open cells of 4 pixels a side make 36 pixels, from 84 to 119; pixel 83 already belongs
    // to the wall in cell 20.
    WallBox(sim, 21, 21, 29, 29);

    EXPECT_EQ(sim.FloodPaint(100, 100, WATR, -1, -1), 1);
    EXPECT_EQ(scene.Count(WATR), 36 * 36);
    EXPECT_EQ(OccupiedPixels(scene, 84, 84, 119, 119).size(), 36u * 36u);
    EXPECT_EQ(scene.At(83, 100), -1);

    // Started where the water already is, nothing matches the empty region.
    EXPECT_EQ(sim.FloodPaint(100, 100, DMND, -1, -1), 1);
    EXPECT_EQ(scene.Count(DMND), 0);

    for (const auto& start : {std::pair{2, 200}, std::pair{200, 381}, std::pair{-1, 200}}) {
        EXPECT_EQ(sim.FloodPaint(start.first, start.second, WATR, -1, -1), 1);
        EXPECT_EQ(scene.Count(WATR), 36 * 36);
    }
    EXPECT_EQ(sim.FloodPaint(200, 200, SPRK, -1, -1), 1);
    EXPECT_EQ(sim.FloodPaint(82, 100, WATR, -1, -1), 1); // on the wall
    EXPECT_EQ(scene.Count(WATR), 36 * 36);
}

TEST(Painting, FloodFillEndsWhenThePixelsRefuseWhatItPaints)
{
    const struct
    {
        const char* what;
        int packedType;
        int flags;
        int result;
    } cases[] = {
        {"replace mode over empty space", WATR, Simulation::ReplaceMode, 1},
        {"an element that cannot be created", 200, 0, 0},
    };
    for (const auto& c : cases) {
        Scene scene;
        WallBox(scene.sim, 40, 40, 60, 60);
        // The pixels stay empty and so keep matching the region being filled. A fill that counted
        // on its own paint to mark visited pixels would never end, so a failure here may show as a
        // hang.
        EXPECT_EQ(scene.sim.FloodPaint(200, 200, c.packedType, -1, c.flags), c.result) << c.what;
        EXPECT_TRUE(OccupiedPixels(scene, 0, 0, SimWidth - 1, SimHeight - 1).empty()) << c.what;
    }
}

TEST(Painting, EraseFillRemovesOneConnectedBodyOfOneElement)
{
    Scene scene;
    Simulation& sim = scene.sim;
    for (int y = 100; y < 110; y++) {
        for (int x = 100; x < 130; x++)
            scene.Place(x < 120 ? SAND : STNE, x, y);
        for (int x = 140; x < 150; x++)
            scene.Place(SAND, x, y);
    }
    // The call names no element, so the sand under the start decides. Its body of 20 * 10 pixels
    // goes; the touching stone and the separate 10 * 10 block of sand remain.
    EXPECT_EQ(sim.FloodPaint(105, 105, 0, -1, -1), 1);
    EXPECT_EQ(scene.Count(SAND), 100);
    EXPECT_EQ(scene.Count(STNE), 100);
    EXPECT_EQ(scene.At(105, 105), -1);

    // An empty pixel over no wall gives nothing to erase.
    EXPECT_EQ(sim.FloodPaint(300, 300, 0, -1, -1), -1);
}

TEST(Painting, InstantSparkKeepsCrossingWiresApart)
{
    // A vertical wire at x = 50 and a horizontal one at y = 40 crossing it; a T has the vertical wire above only.
    const struct
    {
        const char* what;
        int verticalBottom;
        int sparkX, sparkY;
        // Each wire of the cross is 41 pixels long. The vertical spark gives 40, one fewer than
        // its wire, and the horizontal one all 41, so neither spreads into the other wire. In a T
        // the stem's 20 pixels and the bar's 41 all spark, making 61 from either start.
        int sparks;
    } cases[] = {
        {"along the vertical wire of a cross", 60, 50, 25, 40},
        {"along the horizontal wire of a cross", 60, 35, 40, 41},
        {"along the stem of a T", 39, 50, 25, 61},
        {"along the bar of a T", 39, 35, 40, 61},
    };
    for (const auto& c : cases) {
        Scene scene;
        for (int y = 20; y <= c.verticalBottom; y++)
            scene.Place(INST, 50, y);
        for (int x = 30; x <= 70; x++)
            scene.Place(INST, x, 40);
        scene.sim.PaintCell(c.sparkX, c.sparkY, SPRK, 0);
        EXPECT_EQ(scene.Count(SPRK), c.sparks) << c.what;
        EXPECT_EQ(scene.Particle(scene.At(c.sparkX, c.sparkY)).ctype, INST) << c.what;
    }
}

TEST(Painting, InstantSparkAnswersWhetherItPlacedAny)
{
    Scene scene;
    Simulation& sim = scene.sim;
    scene.Place(INST, 100, 100);
    scene.Place(INST, 101, 100);
    scene.Place(SAND, 200, 100);
    EXPECT_EQ(sim.InstantConduct(200, 100, SPRK, INST), 1); // not a wire
    EXPECT_EQ(sim.InstantConduct(100, 100, SPRK, INST), 1);
    EXPECT_EQ(scene.Count(SPRK), 2);
    EXPECT_EQ(sim.InstantConduct(100, 100, SPRK, SPRK), 1); // already sparked
    // Nothing that can be placed: the wire is walked once and the answer is 0.
    scene.Place(INST, 300, 100);
    scene.Place(INST, 300, 101);
    EXPECT_EQ(sim.InstantConduct(300, 100, WATR, INST), 0);
    // The first pair of wires has turned to sparks by now, so these 2 are the pair the water
    // failed to replace.
    EXPECT_EQ(scene.Count(INST), 2);
}

TEST(Painting, FillStackHoldsOneEntryPerPixel)
{
    std::vector<unsigned> storage;
    // The vector is declared before the stack that uses it, so it is destroyed after it.
    CoordStack stack(storage);
    for (int i = 0; i < CoordStack::Capacity; i++)
        ASSERT_TRUE(stack.Push(i % SimWidth, i / SimWidth));
    EXPECT_FALSE(stack.Push(0, 0));
    int x, y;
    // The refused push must leave the top untouched: what comes off is the last accepted entry,
    // the bottom right pixel, which also shows that the capacity equals width times height.
    stack.Pop(x, y);
    EXPECT_EQ(x, SimWidth - 1);
    EXPECT_EQ(y, SimHeight - 1);
    EXPECT_EQ(std::string(CoordStackOverflowException().what()),
              "Maximum number of entries in the coordinate stack was exceeded");
}
