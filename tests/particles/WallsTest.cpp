/*
 * Checks the drawing, filling and erasing of walls, the spread of power through conductive ones,
 * the border that the edge mode builds, and the gravity shield made by a closed ring. The tests
 * change wallMap through the simulation's calls or write it directly, then often collect the
 * matching cells into a set and compare it with one built by Row, Column and Union. Drawing and
 * filling take pixels, whereas the maps and PowerConductiveWalls work in cells, so Pixel converts
 * from cells where a call needs it.
 */
#include "particles/Simulation.h"

#include "particles/Brush.h"
#include "particles/NewtonianGravity.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using Cells = std::set<std::pair<int, int>>;

// A request to DrawWall and FillWall rather than a wall of its own: a cell that DrawWall clears
// with it holds WallId::Erase afterwards.
constexpr int EraseAll = 17;

// The pairs are column first, the reverse of the [row][column] order of wallMap.
Cells CellsHolding(const Simulation& sim, int wall)
{
    Cells cells;
    for (int cy = 0; cy < CellRows; cy++)
        for (int cx = 0; cx < CellColumns; cx++)
            if (sim.wallMap[cy][cx] == wall)
                cells.insert({cx, cy});
    return cells;
}

// The centre pixel of a cell.
int Pixel(int cell)
{
    // With CELL at 4, cell 20 covers the pixels 80 to 83 and gives 81, which divides back to 20.
    return cell * CELL + 1;
}

// Takes only cells at exactly 16, so one that still holds a lower charge, such as 8, is left out.
Cells PoweredCells(const Simulation& sim)
{
    Cells cells;
    for (int cy = 0; cy < CellRows; cy++)
        for (int cx = 0; cx < CellColumns; cx++)
            if (sim.powerMap[cy][cx] == 16)
                cells.insert({cx, cy});
    return cells;
}

// Both ends are included, so Row(12, 0, 2) holds three cells.
Cells Row(int cy, int left, int right)
{
    Cells cells;
    for (int cx = left; cx <= right; cx++)
        cells.insert({cx, cy});
    return cells;
}

Cells Column(int cx, int top, int bottom)
{
    Cells cells;
    for (int cy = top; cy <= bottom; cy++)
        cells.insert({cx, cy});
    return cells;
}

// The first set is taken by value and becomes the result, so the caller's own set stays unchanged.
Cells Union(Cells a, const Cells& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

} // namespace

TEST(Walls, BrushDrawsWholeCellsWithinItsRadii)
{
    Scene scene;
    Brush brush(7, 7);
    // The radii beside the brush are 0, so the size comes from the brush: 7 pixels round 100 reach
    // from 93 to 107. Cells 24 to 26 cover 96 to 107 and are drawn; cell 23 starts at 92, sticks
    // out of the range and is not.
    EXPECT_EQ(scene.sim.DrawWall(100, 100, 0, 0, WallId::Wall, &brush), 1);
    Cells square;
    for (int cx = 24; cx <= 26; cx++)
        for (int cy = 24; cy <= 26; cy++)
            square.insert({cx, cy});
    EXPECT_EQ(CellsHolding(scene.sim, WallId::Wall), square);
}

TEST(Walls, StreamlinesNeverTouch)
{
    const struct
    {
        // The offset is diagonal, so 1 means two cells that meet only at a corner, and that
        // already counts as touching.
        int cellsAway;
        bool drawn;
    } cases[] = {{0, false}, {1, false}, {2, true}};
    for (const auto& c : cases) {
        Scene scene;
        scene.sim.DrawWall(Pixel(20), Pixel(20), 0, 0, WallId::Streamline, nullptr);
        scene.sim.DrawWall(Pixel(20 + c.cellsAway), Pixel(20 + c.cellsAway), 4, 4, WallId::Streamline, nullptr);
        EXPECT_EQ(CellsHolding(scene.sim, WallId::Streamline).size(), c.drawn ? 2u : 1u) << c.cellsAway;
    }
    // Only ever the one cell under the pointer, and none off the field.
    Scene scene;
    // In integer division -3 / CELL is 0, so dividing before testing the sign would put a wall
    // into column 0.
    scene.sim.DrawWall(-3, 50, 20, 20, WallId::Streamline, nullptr);
    EXPECT_TRUE(CellsHolding(scene.sim, WallId::Streamline).empty());
}

TEST(Walls, LinesAndBoxesSkipCellsOutsideTheField)
{
    Scene scene;
    scene.sim.DrawWallBox(-8, 40, -1, 47, WallId::Wall);
    EXPECT_TRUE(CellsHolding(scene.sim, WallId::Wall).empty());
    // Only the part inside the field is drawn: x from 0 to 10 covers columns 0 to 2, and y 50 lies
    // in row 12.
    scene.sim.DrawWallLine(-10, 50, 10, 50, 0, 0, WallId::Wall, nullptr);
    EXPECT_EQ(CellsHolding(scene.sim, WallId::Wall), Row(12, 0, 2));
    scene.sim.DrawWallBox(SimWidth - 2, SimHeight - 2, SimWidth + 20, SimHeight + 20, WallId::Wall);
    EXPECT_EQ(scene.sim.wallMap[CellRows - 1][CellColumns - 1], WallId::Wall);
}

TEST(Walls, EraseAllTakesParticlesAndTheSignsOnTheCell)
{
    const struct
    {
        // A sign counts as on the cell up to one pixel past its far edge. Cell 9 covers 36 to 39,
        // so erasing it still takes a sign at 40 but not one at 41; cell 10 takes both.
        int signX, signY;
        int cell;
        bool removed;
    } cases[] = {{40, 40, 10, true}, {40, 40, 9, true}, {41, 41, 10, true}, {41, 41, 9, false}};
    for (const auto& c : cases) {
        Scene scene;
        Simulation& sim = scene.sim;
        sim.signs.emplace_back("sign", c.signX, c.signY, SignRecord::Left);
        ASSERT_GE(scene.Place(ElementId::GLAS, Pixel(c.cell), Pixel(c.cell)), 0);
        ASSERT_GE(scene.Place(ElementId::PHOT, Pixel(c.cell), Pixel(c.cell)), 0);
        sim.wallMap[c.cell][c.cell] = WallId::Liquid;

        sim.DrawWall(Pixel(c.cell), Pixel(c.cell), 0, 0, EraseAll, nullptr);
        EXPECT_EQ(sim.signs.empty(), c.removed) << c.signX << " on cell " << c.cell;
        EXPECT_EQ(sim.wallMap[c.cell][c.cell], WallId::Erase);
        // One particle per pixel and stroke: the photon first.
        EXPECT_EQ(scene.Count(ElementId::PHOT), 0);
        EXPECT_EQ(scene.Count(ElementId::GLAS), 1);
    }
}

TEST(Walls, PowerPassesCrossingWiresWithoutEnteringThem)
{
    // A horizontal conductor on row 30 and a vertical one in column 25, crossing or meeting as a T.
    const Cells bar = Row(30, 10, 40);
    // Where the stem crosses the bar, power runs straight on: along the bar it leaves the stem
    // cold, and along the stem it jumps over the shared cell 25, 30 and leaves that unpowered. In
    // the T the stem ends at row 29, so nothing lies below the bar. The meeting point is then a
    // branch, and power from either part reaches both.
    const struct
    {
        const char* what;
        int stemBottom;
        int fromX, fromY;
        Cells powered;
    } cases[] = {
        {"along the bar of a cross", 45, 12, 30, bar},
        {"along the stem of a cross", 45, 25, 18, Union(Column(25, 15, 29), Column(25, 31, 45))},
        {"along the bar of a T", 29, 12, 30, Union(bar, Column(25, 15, 29))},
        {"along the stem of a T", 29, 25, 18, Union(bar, Column(25, 15, 29))},
    };
    for (const auto& c : cases) {
        Scene scene;
        Simulation& sim = scene.sim;
        // The temporary set returned by Union lives until the loop ends, so the references into it
        // stay valid.
        for (const auto& [cx, cy] : Union(bar, Column(25, 15, c.stemBottom)))
            sim.wallMap[cy][cx] = WallId::Conductor;
        sim.PowerConductiveWalls(c.fromX, c.fromY);
        EXPECT_EQ(PoweredCells(sim), c.powered) << c.what;
    }
}

TEST(Walls, PowerSpreadsOnlyThroughUnpoweredConductiveWalls)
{
    Scene scene;
    Simulation& sim = scene.sim;
    // These fill columns 10 to 17. Power passes from the Conductive wall up to the EHole in column
    // 15, and the plain Wall in column 16 keeps it from the last Conductor.
    const int walls[] = {WallId::Conductive, WallId::EWall, WallId::Detector, WallId::Liquid,
                         WallId::Conductor,  WallId::EHole, WallId::Wall,     WallId::Conductor};
    for (int k = 0; k < 8; k++)
        sim.wallMap[10][10 + k] = static_cast<unsigned char>(walls[k]);
    sim.wallMap[11][15] = WallId::Conductor;
    sim.powerMap[11][15] = 8; // still charged
    sim.PowerConductiveWalls(10, 10);
    EXPECT_EQ(PoweredCells(sim), Row(10, 10, 15));
    // The charged cell touches the powered EHole above it and still keeps its 8, so the spread
    // does not refill it.
    EXPECT_EQ(sim.powerMap[11][15], 8);
    // Starting on a cell without a wall powers nothing; the 6 cells counted next are those of the
    // first call.
    sim.PowerConductiveWalls(60, 60); // no wall
    EXPECT_EQ(PoweredCells(sim).size(), 6u);
}

TEST(Walls, FillsCoverOneConnectedRegion)
{
    const struct
    {
        const char* what;
        int wall;
        int match;
        int startCell; // 20 on the first ring, 23 in the hole it encloses
        // A result of 1 does not promise a change: a fan on an unmatched wall and a fill with the
        // region's own wall both give 1 and leave the map as it was.
        int result;
        // A ring of 7 x 7 has 24 cells and its hole 25. So 48 means that both rings are whole, and
        // 24 that only the ring the fill started on was taken.
        size_t fanCells, liquidCells;
    } cases[] = {
        {"fan into empty space", WallId::Fan, -1, 23, 1, 25, 48},
        {"fan onto a wall it was not asked to match", WallId::Fan, -1, 20, 1, 0, 48},
        {"fan onto the matched wall", WallId::Fan, WallId::Liquid, 20, 1, 24, 24},
        {"erase", WallId::Erase, -1, 20, 1, 0, 24},
        {"erase all", EraseAll, -1, 20, 1, 0, 24},
        {"erase from empty space", WallId::Erase, -1, 23, 0, 0, 48},
        {"the region's own wall", WallId::Liquid, WallId::Liquid, 20, 1, 0, 48},
    };
    for (const auto& c : cases) {
        Scene scene;
        Simulation& sim = scene.sim;
        // Two separate rings of LIQUID WALL, each round a 5 x 5 hole.
        for (const int left : {20, 40}) {
            for (int k = 0; k < 7; k++) {
                sim.wallMap[20][left + k] = sim.wallMap[26][left + k] = WallId::Liquid;
                sim.wallMap[20 + k][left] = sim.wallMap[20 + k][left + 6] = WallId::Liquid;
            }
        }
        EXPECT_EQ(sim.FillWall(Pixel(c.startCell), Pixel(23), c.wall, c.match), c.result) << c.what;
        EXPECT_EQ(CellsHolding(sim, WallId::Fan).size(), c.fanCells) << c.what;
        EXPECT_EQ(CellsHolding(sim, WallId::Liquid).size(), c.liquidCells) << c.what;
    }
}

TEST(Walls, EraseFillOnAnEmptyPixelTakesTheWallUnderIt)
{
    Scene scene;
    Simulation& sim = scene.sim;
    for (int cx = 10; cx < 20; cx++) {
        sim.wallMap[10][cx] = WallId::Liquid;
        sim.wallMap[12][cx] = WallId::Liquid;
    }
    // This cell is the only link between the two rows, so the fill from row 12 must go round by
    // column 10 to reach row 10. The wall at 30, 30 has no link and stays.
    sim.wallMap[11][10] = WallId::Liquid;
    sim.wallMap[30][30] = WallId::Liquid;
    EXPECT_EQ(sim.FloodPaint(Pixel(15), Pixel(12), 0, -1, -1), 1);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(CellsHolding(sim, WallId::Liquid), (Cells{{30, 30}}));
    EXPECT_EQ(sim.FillWall(Pixel(50), Pixel(50), WallId::Erase, -1), 0);
}

TEST(Walls, SwitchingEdgeModeRebuildsTheBorder)
{
    Scene scene;
    Simulation& sim = scene.sim;
    // The four corners belong to a row and to a column, so they are subtracted once.
    const size_t borderCells = 2 * CellColumns + 2 * CellRows - 4;

    sim.ApplyEdgeMode(EdgeSolid);
    EXPECT_EQ(sim.edgeMode, EdgeSolid);
    EXPECT_EQ(CellsHolding(sim, WallId::Wall).size(), borderCells);

    sim.DrawWall(Pixel(10), Pixel(10), 0, 0, WallId::Fan, nullptr);
    // The 9 is a value the edge mode does not accept; it has to end up as EdgeVoid.
    for (const int mode : {EdgeVoid, 9}) {
        sim.ApplyEdgeMode(EdgeSolid);
        // This fan sits on the border and must go with it, while the one at 10, 10 stays.
        // EdgeSolid is applied anew in each round so that there is a border to take down.
        sim.DrawWall(Pixel(10), Pixel(0), 0, 0, WallId::Fan, nullptr);
        sim.ApplyEdgeMode(mode);
        EXPECT_EQ(sim.edgeMode, EdgeVoid) << mode;
        EXPECT_TRUE(CellsHolding(sim, WallId::Wall).empty()) << mode;
        EXPECT_EQ(CellsHolding(sim, WallId::Fan), (Cells{{10, 10}})) << mode;
    }
}

TEST(Walls, GravityWallRingShieldsItsInside)
{
    Scene scene;
    Simulation& sim = scene.sim;
    const int left = Pixel(40), top = Pixel(30), right = Pixel(60), bottom = Pixel(50);
    sim.DrawWallLine(left, top, right, top, 0, 0, WallId::Gravity, nullptr);
    sim.DrawWallLine(right, top, right, bottom, 0, 0, WallId::Gravity, nullptr);
    sim.DrawWallLine(right, bottom, left, bottom, 0, 0, WallId::Gravity, nullptr);
    sim.DrawWallLine(left, bottom, left, top, 0, 0, WallId::Gravity, nullptr);
    // Four sides of 21 cells share their corners: 4 * 21 - 4 = 80.
    EXPECT_EQ(CellsHolding(sim, WallId::Gravity).size(), 80u);
    EXPECT_TRUE(sim.gravityMaskStale);

    // Drawing only marks the mask as stale; the mask is brought up to date when a frame runs.
    RunFrame(sim);
    EXPECT_FALSE(sim.gravityMaskStale);
    // The mask is indexed row first. It is 0 inside the ring and on the ring itself, and has all
    // bits set outside.
    EXPECT_EQ(sim.newtonianGravity->gravityMask[40][50], 0u);
    EXPECT_EQ(sim.newtonianGravity->gravityMask[30][50], 0u);
    EXPECT_EQ(sim.newtonianGravity->gravityMask[20][50], 0xFFFFFFFFu);

    // Opening the ring lets gravity back in.
    sim.DrawWall(Pixel(50), Pixel(30), 0, 0, WallId::Erase, nullptr);
    // One open cell is enough to end the shielding: row 40, ten rows from the gap, is unmasked
    // after the next frame.
    EXPECT_TRUE(sim.gravityMaskStale);
    RunFrame(sim);
    EXPECT_EQ(sim.newtonianGravity->gravityMask[40][50], 0xFFFFFFFFu);
}
