#include "particles/Movement.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "elements/ElementIds.h"
#include "particles/Simulation.h"
#include "particles/SimulationTables.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace ElementId;

void FillParticles(Scene& scene, int type, int left, int top, int right, int bottom)
{
    for (int x = left; x <= right; x++)
        for (int y = top; y <= bottom; y++)
            scene.Place(type, x, y);
}

void FillWallCells(Simulation& sim, int wall, int cellLeft, int cellTop, int cellRight, int cellBottom)
{
    for (int cx = cellLeft; cx <= cellRight; cx++)
        for (int cy = cellTop; cy <= cellBottom; cy++)
            sim.wallMap[cy][cx] = static_cast<unsigned char>(wall);
}

// The highest row holding the element in a column, or SimHeight when none does.
int TopOf(const Scene& scene, int type, int x)
{
    for (int y = 0; y < SimHeight; y++)
        if (scene.TypeAt(x, y) == type)
            return y;
    return SimHeight;
}

// Runs the movement stage of one particle on its own, as the update loop does after the earlier stages.
void Move(Scene& scene, int i, int emptyNeighbours = 8, int otherNeighbours = 8)
{
    ParticleRecord& particle = scene.Particle(i);
    const Element& element = scene.sim.elementTable[particle.type];
    scene.sim.StepMovement(i, particle.type, PixelOf(particle.x), PixelOf(particle.y), emptyNeighbours, otherNeighbours,
                           0.0f, element.Gravity);
}

TEST(Movement, StoneFallsFasterEachFrame)
{
    Scene scene;
    const int stone = scene.Place(STNE, 100, 100);
    scene.RunFrames(1);
    EXPECT_NEAR(scene.Particle(stone).y, 100.3f, 1e-4);
    scene.RunFrames(1);
    EXPECT_NEAR(scene.Particle(stone).y, 100.8898f, 1e-4);
    EXPECT_FLOAT_EQ(scene.Particle(stone).x, 100.0f);
}

TEST(Movement, TheFloorOfTheFieldDependsOnTheEdgeMode)
{
    {
        Scene scene;
        const int stone = scene.Place(STNE, 100, 360);
        for (int frame = 0; frame < 100 && scene.Particle(stone).type == STNE; frame++) {
            scene.RunFrames(1);
            if (scene.Particle(stone).type == STNE) {
                EXPECT_LE(PixelOf(scene.Particle(stone).y), 379);
            }
        }
        EXPECT_EQ(scene.Particle(stone).type, 0) << "in void mode the stone dies below row 379";
    }
    {
        Scene scene;
        scene.sim.edgeMode = EdgeLoop;
        scene.sim.ClearAll();
        const int stone = scene.Place(STNE, 100, 360);
        float lowest = 400;
        for (int frame = 0; frame < 30; frame++) {
            scene.RunFrames(1);
            ASSERT_EQ(scene.Particle(stone).type, STNE);
            lowest = std::min(lowest, scene.Particle(stone).y);
        }
        EXPECT_LT(lowest, 40.0f) << "in loop mode the stone comes back in at the top";
    }
    {
        Scene scene;
        scene.sim.edgeMode = EdgeSolid;
        scene.sim.ClearAll();
        const int stone = scene.Place(STNE, 100, 360);
        scene.RunFrames(100);
        ASSERT_EQ(scene.Particle(stone).type, STNE);
        EXPECT_EQ(PixelOf(scene.Particle(stone).y), 379) << "in solid mode the stone rests on the border wall";
    }
}

TEST(Movement, WaterLevelsOutInABasin)
{
    Scene scene;
    SeedRandom(11);
    // A basin of wall cells, pixels 40 to 79 wide inside, with a tall column of water poured at its left side.
    FillWallCells(scene.sim, WallId::Wall, 9, 60, 20, 60);
    FillWallCells(scene.sim, WallId::Wall, 9, 40, 9, 59);
    FillWallCells(scene.sim, WallId::Wall, 20, 40, 20, 59);
    FillParticles(scene, WATR, 40, 160, 45, 239);
    scene.RunFrames(600);

    int highest = SimHeight, lowest = 0;
    for (int x = 40; x <= 79; x++) {
        const int top = TopOf(scene, WATR, x);
        highest = std::min(highest, top);
        lowest = std::max(lowest, top);
    }
    EXPECT_EQ(scene.Count(WATR), 6 * 80);
    EXPECT_LE(lowest - highest, 2) << "surface between rows " << highest << " and " << lowest;
}

TEST(Movement, SandPilesUpIntoAHeap)
{
    Scene scene;
    SeedRandom(5);
    FillWallCells(scene.sim, WallId::Wall, 10, 60, 60, 60);
    for (int frame = 0; frame < 400; frame++) {
        if (frame % 2 == 0)
            scene.Place(SAND, 140, 150);
        scene.RunFrames(1);
    }
    const int peak = TopOf(scene, SAND, 140);
    const int flank = std::max(TopOf(scene, SAND, 125), TopOf(scene, SAND, 155));
    EXPECT_LT(peak, 236) << "the heap rises above the floor";
    EXPECT_GE(flank - peak, 5) << "the heap slopes away from where the sand falls";
}

TEST(Movement, ASlowPhotonJumpsAndAFastOneIsTracedUpToTheFirstObstacle)
{
    {
        Scene scene;
        scene.Place(DMND, 101, 100);
        const int photon = scene.Place(PHOT, 100, 100);
        scene.Particle(photon).vx = 1.9f;
        scene.Particle(photon).vy = 0;
        Move(scene, photon);
        EXPECT_FLOAT_EQ(scene.Particle(photon).x, 101.9f);
        EXPECT_EQ(scene.sim.photonMap[100][102], MapEntry(photon, PHOT));
    }
    {
        Scene scene;
        FillParticles(scene, DMND, 102, 90, 106, 110);
        const int photon = scene.Place(PHOT, 100, 100);
        scene.Particle(photon).vx = 3;
        scene.Particle(photon).vy = 0;
        Move(scene, photon);
        EXPECT_FLOAT_EQ(scene.Particle(photon).x, 100.0f);
        EXPECT_FLOAT_EQ(scene.Particle(photon).vx, -3.0f) << "it bounces off the diamond face";
        EXPECT_TRUE(scene.Particle(photon).flags & FlagStuck);

        // Blocked a second time running, it is lost.
        scene.Particle(photon).vx = 3;
        Move(scene, photon);
        EXPECT_EQ(scene.Particle(photon).type, 0);
    }
}

TEST(Movement, EnergyStoppedByMatterLosesTheWavelengthsItAbsorbs)
{
    const struct
    {
        int blocker;
        int wavelengths; // what is left; 0: the photon is lost
    } cases[] = {
        {DMND, 0x3FFFFFFF}, {COAL, 0},          {BCOL, 0},          {PSCN, 0},        {NSCN, 0},
        {GOLD, 0x3C038100}, {DUST, 0x3FFFFFC0}, {LAVA, 0x3FF00000}, {NITR, 0x7C000},  {PLNT, 0x7C000},
        {PLEX, 0x1F00003E}, {GOO, 0x3FFAAA00},  {SNOW, 0x3FFFFFF},  {PLUT, 0x1FCE00}, {ACID, 0x1FE001FE},
        {URAN, 0x3FC000},   {NBLE, 0x3FFF8000},
    };
    for (const auto& c : cases) {
        Scene scene;
        FillParticles(scene, c.blocker, 102, 90, 106, 110);
        const int photon = scene.Place(PHOT, 100, 100);
        scene.Particle(photon).vx = 3;
        scene.Particle(photon).vy = 0;
        Move(scene, photon);
        if (c.wavelengths == 0) {
            EXPECT_EQ(scene.Particle(photon).type, 0) << c.blocker;
        } else {
            ASSERT_EQ(scene.Particle(photon).type, PHOT) << c.blocker;
            EXPECT_EQ(scene.Particle(photon).ctype, c.wavelengths) << c.blocker;
        }
    }
}

TEST(Movement, AnEmptyPipeSwallowsThePhotonThatHitsIt)
{
    Scene scene;
    const int pipe = scene.Place(PIPE, 102, 100);
    const int photon = scene.Place(PHOT, 100, 100);
    scene.Particle(photon).vx = 3;
    scene.Particle(photon).vy = 0;
    scene.Particle(photon).life = 321;
    Move(scene, photon);
    EXPECT_EQ(scene.Particle(photon).type, 0);
    EXPECT_EQ(scene.Particle(pipe).tmp & 0xFF, PHOT);
    EXPECT_EQ(scene.Particle(pipe).tmp2, 321);
    EXPECT_FLOAT_EQ(scene.Particle(pipe).pavg1, static_cast<float>(0x3FFFFFFF));
}

TEST(Movement, BlockedNeutronsAreLostAboutOneTimeInTen)
{
    Scene scene;
    SeedRandom(2);
    FillParticles(scene, DMND, 102, 10, 104, 370);
    int neutrons[300];
    for (int k = 0; k < 300; k++) {
        neutrons[k] = scene.sim.PlaceParticle(-3, 100, 20 + k, NEUT, -1);
        scene.Particle(neutrons[k]).vx = 3;
        scene.Particle(neutrons[k]).vy = 0;
    }
    for (const int neutron : neutrons)
        Move(scene, neutron);
    const int lost = 300 - scene.Count(NEUT);
    EXPECT_GT(lost, 10);
    EXPECT_LT(lost, 60);
}

TEST(Movement, ASolidFlungIntoAWallBounces)
{
    Scene scene;
    FillWallCells(scene.sim, WallId::Wall, 25, 24, 25, 26);
    const int metal = scene.Place(METL, 98, 100);
    scene.Particle(metal).vx = 3;
    Move(scene, metal);
    EXPECT_FLOAT_EQ(scene.Particle(metal).x, 96.25f);
    EXPECT_FLOAT_EQ(scene.Particle(metal).vx, 3 * scene.sim.elementTable[METL].Collision);
}

TEST(Movement, AFastParticleLeavingOnTheRightComesInOnTheLeftInLoopMode)
{
    Scene scene;
    scene.sim.edgeMode = EdgeLoop;
    const int photon = scene.Place(PHOT, 605, 100);
    scene.Particle(photon).vx = 3;
    scene.Particle(photon).vy = 0;
    Move(scene, photon);
    EXPECT_NEAR(scene.Particle(photon).x, 4.0f, 1e-4);
    EXPECT_EQ(scene.sim.photonMap[100][4], MapEntry(photon, PHOT));
}

TEST(Movement, WaterSpreadsAlongItsSurfaceFartherUnlessItWasStuckAmongWater)
{
    for (const bool stuck : {false, true}) {
        Scene scene;
        SeedRandom(1);
        FillParticles(scene, DMND, 50, 206, 150, 206);
        FillParticles(scene, WATR, 50, 201, 150, 205);
        FillParticles(scene, WATR, 80, 200, 120, 200);
        const int drop = scene.At(100, 200);
        scene.Particle(drop).vy = 1;
        scene.Particle(drop).flags = stuck ? static_cast<unsigned>(FlagStuck) : 0u;
        Move(scene, drop, 0, 0);
        const int moved = std::abs(PixelOf(scene.Particle(drop).x) - 100);
        EXPECT_EQ(moved, stuck ? 0 : 21) << "stuck " << stuck;
        EXPECT_EQ(PixelOf(scene.Particle(drop).y), 200);
    }
}

// A body of the liquid from edge to edge in rows 200 to 205, on a row of diamond, the generator seeded for the run.
void FillBodyOnDiamond(Scene& scene, int liquid, unsigned seed)
{
    SeedRandom(seed);
    FillParticles(scene, DMND, InnerMargin, 206, SimWidth - 1 - InnerMargin, 206);
    FillParticles(scene, liquid, InnerMargin, 200, SimWidth - 1 - InnerMargin, 205);
}

// The walk along the surface passes over its own kind and tries the first pixel that holds something else or lies
// in a walled cell, whichever side it takes, wherever the drop stands against the cells and within its reach only.
TEST(Movement, WaterWalkingAlongItsSurfaceStopsAtTheFirstPixelItMayTry)
{
    const struct
    {
        int wall;     // the wall of the cells around the drop, on both sides
        int gapRow;   // the row of the empty pixels: the drop's own (200) or the one below it (201)
        int distance; // of the empty pixels, on both sides of the drop
        bool stuck;   // a drop stuck among water reaches 10 pixels (9 to the right), else 30
        int expected; // how far the drop goes
    } cases[] = {
        {WallId::Erase, 200, 1, true, 1},         {WallId::Erase, 201, 1, true, 1},
        {WallId::Erase, 200, 6, true, 6},         {WallId::Erase, 201, 7, true, 7},
        {WallId::Erase, 200, 9, true, 9},         {WallId::Erase, 201, 9, true, 9},
        {WallId::Erase, 201, 11, true, 0},        {WallId::Erase, 200, 29, false, 29},
        {WallId::Erase, 201, 31, false, 0},       {WallId::Streamline, 200, 9, true, 9},
        {WallId::Streamline, 201, 14, false, 14}, {WallId::Wall, 200, 9, true, 0},
        {WallId::Wall, 201, 14, false, 0},
    };
    bool wentLeft = false, wentRight = false;
    for (const auto& c : cases) {
        // The seed picks the side the drop tries.
        for (int seed = 1; seed <= 4; seed++) {
            for (int x = 100; x < 104; x++) {
                Scene scene;
                SeedRandom(static_cast<unsigned>(seed));
                FillParticles(scene, DMND, 40, 206, 160, 206);
                FillParticles(scene, WATR, 40, 200, 160, 205);
                if (c.wall != WallId::Erase) {
                    // The cells holding x - 5 and x + 5 in the drop's row and the one below.
                    FillWallCells(scene.sim, c.wall, (x - 5) / CELL, 200 / CELL, (x - 5) / CELL, 201 / CELL);
                    FillWallCells(scene.sim, c.wall, (x + 5) / CELL, 200 / CELL, (x + 5) / CELL, 201 / CELL);
                }
                for (const int gapX : {x - c.distance - 1, x - c.distance, x + c.distance, x + c.distance + 1})
                    scene.sim.RemoveParticle(scene.At(gapX, c.gapRow));
                const int drop = scene.At(x, 200);
                scene.Particle(drop).vy = 1;
                scene.Particle(drop).flags = c.stuck ? static_cast<unsigned>(FlagStuck) : 0u;
                Move(scene, drop, 0, 0);
                const int moved = PixelOf(scene.Particle(drop).x) - x;
                wentLeft |= moved < 0;
                wentRight |= moved > 0;
                EXPECT_EQ(std::abs(moved), c.expected) << "wall " << c.wall << ", gap in row " << c.gapRow << " at "
                                                       << c.distance << ", drop at " << x << ", seed " << seed;
                EXPECT_EQ(PixelOf(scene.Particle(drop).y), c.expected ? c.gapRow : 200);
            }
        }
    }
    EXPECT_TRUE(wentLeft && wentRight) << "the seeds try both sides";
}

// Near the field's edges the walk's reach runs past the inner area; what lies beyond it must not count, and the
// pixels up to the edge still do.
TEST(Movement, WaterWalkingNearTheFieldsEdgesFindsTheGapsWithinItsReach)
{
    const struct
    {
        int drop;              // the drop's column, in row 200 of a body of water from edge to edge
        int leftGap, rightGap; // the empty pixels of its row, one on each side
        int expected;          // how far it goes, whichever side it tries (a drop stuck among water reaches 10
                               // pixels to the left, 9 to the right)
    } cases[] = {
        {8, 4, 12, 4},      {9, 5, 13, 4},      {15, 6, 24, 9},     {15, 4, 26, 0},
        {603, 599, 607, 4}, {598, 589, 607, 9}, {595, 584, 605, 0},
    };
    bool wentLeft = false, wentRight = false;
    for (const auto& c : cases) {
        for (int seed = 1; seed <= 4; seed++) {
            Scene scene;
            FillBodyOnDiamond(scene, WATR, static_cast<unsigned>(seed));
            scene.sim.RemoveParticle(scene.At(c.leftGap, 200));
            scene.sim.RemoveParticle(scene.At(c.rightGap, 200));
            const int drop = scene.At(c.drop, 200);
            scene.Particle(drop).vy = 1;
            scene.Particle(drop).flags = FlagStuck;
            Move(scene, drop, 0, 0);
            const int moved = PixelOf(scene.Particle(drop).x) - c.drop;
            wentLeft |= moved < 0;
            wentRight |= moved > 0;
            EXPECT_EQ(std::abs(moved), c.expected) << "drop at " << c.drop << ", seed " << seed;
            EXPECT_EQ(PixelOf(scene.Particle(drop).y), 200);
        }
    }
    EXPECT_TRUE(wentLeft && wentRight) << "the seeds try both sides";
}

TEST(Movement, AStuckDropAmongWaterWalksOnlyToWhatLiesWithinItsShortReach)
{
    // A drop stuck among water looks 10 pixels to the left and 9 to the right, along its own row and the row below.
    enum Feature
    {
        GapInItsRow,
        GapBelow,
        ElectricHole, // an unpowered hole, which takes the drop in although water stands in it
    };
    constexpr int Drop = 302; // the cell of 308 spans 308 ... 311, that of 291 spans 288 ... 291
    const struct
    {
        Feature feature;
        int at;    // the pixel of the gap, or one pixel of the hole's cell
        int moved; // how far the drop goes when it tries that side; 0: it never goes
    } cases[] = {
        {GapInItsRow, Drop + 9, 9},  {GapInItsRow, Drop + 10, 0}, {GapInItsRow, Drop - 10, -10},
        {GapInItsRow, Drop - 11, 0}, {GapBelow, Drop + 9, 9},     {GapBelow, Drop - 10, -10},
        {GapBelow, Drop - 11, 0},    {ElectricHole, 308, 6},      {ElectricHole, 291, 0},
    };
    for (const auto& c : cases) {
        bool went = false;
        for (int seed = 1; seed <= 6; seed++) {
            Scene scene;
            FillBodyOnDiamond(scene, WATR, static_cast<unsigned>(seed));
            if (c.feature == GapInItsRow || c.feature == GapBelow)
                scene.sim.RemoveParticle(scene.At(c.at, c.feature == GapInItsRow ? 200 : 201));
            else
                scene.sim.wallMap[200 / CELL][c.at / CELL] = WallId::EHole;
            const int drop = scene.At(Drop, 200);
            scene.Particle(drop).vy = 1;
            scene.Particle(drop).flags = FlagStuck;
            Move(scene, drop, 0, 0);
            const int moved = PixelOf(scene.Particle(drop).x) - Drop;
            EXPECT_TRUE(moved == 0 || moved == c.moved) << "pixel " << c.at << ", seed " << seed << ": " << moved;
            went |= moved != 0;
        }
        EXPECT_EQ(went, c.moved != 0) << "pixel " << c.at << " of feature " << c.feature;
    }
}

// After its walk the drop settles down its new column, through its own kind, into the first pixel that holds
// something else within its reach; a walled cell on the way stops it, a streamline cell does not.
TEST(Movement, AfterItsWalkADropSinksDownItsColumnToTheFirstGapWithinItsReach)
{
    constexpr int Top = 200, Side = 3;
    const struct
    {
        int wall;     // the wall of the cells of the column that hold row wallRow
        int wallRow;  // -1: no wall
        int gapRow;   // the empty pixel down the column, -1 none
        int expected; // the row the drop ends in
    } cases[] = {
        {WallId::Erase, -1, -1, Top},
        {WallId::Erase, -1, Top + 5, Top + 5},
        {WallId::Erase, -1, Top + 29, Top + 29},
        {WallId::Erase, -1, Top + 30, Top},
        {WallId::Wall, Top + 8, Top + 12, Top},
        {WallId::Streamline, Top + 8, Top + 12, Top + 12},
        {WallId::Streamline, Top + 8, Top + 9, Top + 9},
    };
    bool wentLeft = false, wentRight = false;
    for (const auto& c : cases) {
        for (int seed = 1; seed <= 4; seed++) {
            for (int x = 100; x < 104; x++) {
                SCOPED_TRACE(testing::Message() << "wall " << c.wall << " at " << c.wallRow << ", gap at " << c.gapRow
                                                << ", drop at " << x << ", seed " << seed);
                Scene scene;
                SeedRandom(static_cast<unsigned>(seed));
                FillParticles(scene, DMND, 40, 250, 160, 250);
                FillParticles(scene, WATR, 40, Top, 160, 249);
                for (const int column : {x - Side, x + Side}) {
                    scene.sim.RemoveParticle(scene.At(column, Top));
                    if (c.gapRow >= 0)
                        scene.sim.RemoveParticle(scene.At(column, c.gapRow));
                    if (c.wallRow >= 0)
                        FillWallCells(scene.sim, c.wall, column / CELL, c.wallRow / CELL, column / CELL,
                                      c.wallRow / CELL);
                }
                const int drop = scene.At(x, Top);
                scene.Particle(drop).vy = 1;
                Move(scene, drop, 0, 0);
                const int moved = PixelOf(scene.Particle(drop).x) - x;
                wentLeft |= moved < 0;
                wentRight |= moved > 0;
                EXPECT_EQ(std::abs(moved), Side);
                EXPECT_EQ(PixelOf(scene.Particle(drop).y), c.expected);
            }
        }
    }
    EXPECT_TRUE(wentLeft && wentRight) << "the seeds try both sides";
}

TEST(Movement, GelWalksAlongItsSurfaceAsFarAsTheWaterItHoldsLetsIt)
{
    // Gel reaches tmp / 5 + 5 pixels: to the left that many, to the right one fewer, along its own row.
    const struct
    {
        int water;
        int gap;   // the offset of the empty pixel from the drop
        int moved; // how far the drop goes when it tries that side; 0: it never goes
    } cases[] = {
        {0, 4, 4},   {0, 5, 0},      {0, -5, -5},   {0, -6, 0},   {0, 9, 0},       {25, 9, 9},
        {25, 10, 0}, {25, -10, -10}, {100, 24, 24}, {100, 25, 0}, {100, -25, -25}, {-25, 1, 0},
    };
    for (const auto& c : cases) {
        bool went = false;
        for (int seed = 1; seed <= 6; seed++) {
            Scene scene;
            FillBodyOnDiamond(scene, GEL, static_cast<unsigned>(seed));
            constexpr int Drop = 302;
            scene.sim.RemoveParticle(scene.At(Drop + c.gap, 200));
            const int drop = scene.At(Drop, 200);
            scene.Particle(drop).vy = 1;
            scene.Particle(drop).tmp = c.water;
            Move(scene, drop, 0, 0);
            const int moved = PixelOf(scene.Particle(drop).x) - Drop;
            EXPECT_TRUE(moved == 0 || moved == c.moved) << "water " << c.water << ", seed " << seed << ": " << moved;
            went |= moved != 0;
        }
        EXPECT_EQ(went, c.moved != 0) << "water " << c.water << ", gap at " << c.gap;
    }
}

TEST(Movement, SandOnAHeapSlidesDiagonallyOrStaysStuck)
{
    for (const bool slopeFree : {true, false}) {
        Scene scene;
        FillParticles(scene, SAND, 98, 101, 102, 101);
        if (slopeFree) {
            scene.sim.RemoveParticle(scene.At(99, 101));
            scene.sim.RemoveParticle(scene.At(101, 101));
        }
        const int grain = scene.Place(SAND, 100, 100);
        scene.Particle(grain).vy = 1;
        Move(scene, grain);
        if (slopeFree) {
            EXPECT_EQ(PixelOf(scene.Particle(grain).y), 101);
            EXPECT_EQ(std::abs(PixelOf(scene.Particle(grain).x) - 100), 1);
        } else {
            EXPECT_EQ(scene.At(100, 100), grain);
            EXPECT_TRUE(scene.Particle(grain).flags & FlagStuck);
        }
    }
}

TEST(Movement, AParticleWithAVelocityThatIsNotANumberIsRemoved)
{
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Scene scene;
        const int grain = scene.Place(SAND, 100, 100);
        scene.Particle(grain).vx = bad;
        Move(scene, grain);
        EXPECT_EQ(scene.Particle(grain).type, 0);
        EXPECT_EQ(scene.At(100, 100), -1);
    }
}

TEST(Movement, UnderRadialGravityLiquidsSpreadAroundTheBodyTheyLandOn)
{
    Scene scene;
    scene.sim.gravityMode = GravityRadial;
    FillParticles(scene, WATR, 296, 182, 316, 202);
    const int drop = scene.Place(WATR, 306, 181);
    scene.Particle(drop).vy = 1.5f;
    // The pull towards the centre at (306, 192), straight down here.
    const float gy = scene.sim.elementTable[WATR].Gravity * -11.0f / (0.01f - 11.0f);
    scene.sim.StepMovement(drop, WATR, 306, 181, 8, 8, 0.0f, gy);
    EXPECT_EQ(PixelOf(scene.Particle(drop).y), 181);
    EXPECT_EQ(std::abs(PixelOf(scene.Particle(drop).x) - 306), 1);
}

} // namespace
