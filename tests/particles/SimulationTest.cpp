/*
 * Checks the state of a simulation when it is new and after ClearAll. Helpers scan the particle
 * maps and count the walls along the border, so the tests judge the entire field and not just a
 * few samples. ClearAll is expected to empty particles, walls, air and signs and to rebuild the
 * border from the edge mode, while leaving the discoveries and the user's settings alone.
 */
#include "particles/Simulation.h"

#include "elements/SimTool.h"

#include "support/Scene.h"

#include <gtest/gtest.h>

namespace {

bool MapsEmpty(const Simulation& sim)
{
    for (int y = 0; y < SimHeight; y++)
        for (int x = 0; x < SimWidth; x++)
            if (sim.particleMap[y][x] || sim.photonMap[y][x])
                return false;
    return true;
}

int BorderWalls(const Simulation& sim, int wall)
{
    int count = 0;
    for (int y = 0; y < CellRows; y++)
        for (int x = 0; x < CellColumns; x++)
            if ((x == 0 || y == 0 || x == CellColumns - 1 || y == CellRows - 1) && sim.wallMap[y][x] == wall)
                count++;
    return count;
}

} // namespace

TEST(Simulation, StartsEmptyWithOnlyTheStartingElementsKnown)
{
    Scene scene;
    Simulation& sim = scene.sim;

    EXPECT_EQ(sim.freeListHead, 0);
    // An empty simulation also reports 0 here, so the value does not show that slot 0 is in use.
    EXPECT_EQ(sim.lastParticleIndex, 0);
    EXPECT_TRUE(MapsEmpty(sim));
    EXPECT_EQ(sim.definedElementCount, 180);
    // Going through every id also catches an element that is marked as known but should not be.
    for (int id = 0; id < ElementId::TableSize; id++) {
        const bool starting =
            id == ElementId::WATR || id == ElementId::FIRE || id == ElementId::STNE || id == ElementId::O2;
        EXPECT_EQ(sim.elementsAcquired[id], starting) << "element " << id;
    }
    EXPECT_EQ(sim.simTools.size(), static_cast<size_t>(SimToolCount));
    EXPECT_EQ(sim.latentHeat[ElementId::WATR], 7500);
    EXPECT_STREQ(sim.wallTypes[WallId::Wall].name, "WALL");
    EXPECT_EQ(sim.stickman1.spawnIndex, -1);
    EXPECT_EQ(sim.ambientHeat[10][10], 295.15f);
}

TEST(Simulation, IdsBeyondTheRegistryCannotBePlaced)
{
    Scene scene;
    // The 180 defined elements have the ids 0 to 179, so 180 is the first one beyond them.
    for (int id : {180, 200, 255}) {
        EXPECT_EQ(scene.sim.elementTable[id].Available, 0) << "element " << id;
        EXPECT_EQ(scene.Place(id, 100, 100), -1) << "element " << id;
    }
    EXPECT_TRUE(MapsEmpty(scene.sim));
}

TEST(Simulation, ClearAllBuildsTheBorderThatTheEdgeModeAsks)
{
    const struct
    {
        int edgeMode;
        int edgeModeAfter;
        // Tells whether a ring of walls must stand after clearing. Only the solid mode builds one,
        // and modes outside the known range fall back to EdgeVoid.
        bool ring;
    } cases[] = {{EdgeVoid, EdgeVoid, false},
                 {EdgeSolid, EdgeSolid, true},
                 {EdgeLoop, EdgeLoop, false},
                 {7, EdgeVoid, false},
                 {-1, EdgeVoid, false}};
    // Two rows and two columns make up the ring, but they share the four corners, which would
    // otherwise be counted twice.
    const int borderCells = 2 * CellColumns + 2 * CellRows - 4;
    Scene scene;
    // One scene serves all the cases in turn, so the loop case also proves that the ring left by
    // the solid case before it is removed.
    for (const auto& c : cases) {
        scene.sim.edgeMode = c.edgeMode;
        scene.sim.ClearAll();
        EXPECT_EQ(scene.sim.edgeMode, c.edgeModeAfter) << "edge mode " << c.edgeMode;
        EXPECT_EQ(BorderWalls(scene.sim, WallId::Wall), c.ring ? borderCells : 0) << "edge mode " << c.edgeMode;
        EXPECT_EQ(scene.sim.wallMap[CellRows / 2][CellColumns / 2], 0);
    }
}

TEST(Simulation, ClearAllEmptiesTheFieldButKeepsDiscoveriesAndSettings)
{
    Scene scene;
    Simulation& sim = scene.sim;
    // SAND is not among the elements known at the start, so finding it known afterwards shows that
    // the discovery was kept and not merely set up again.
    sim.elementsAcquired[ElementId::SAND] = true;
    sim.gravityMode = GravityRadial;
    sim.paused = 1;
    // These ten stones use up the first slots. Getting slots 0 and 1 again at the end is possible
    // only if clearing rewinds the free list.
    for (int x = 10; x < 20; x++)
        ASSERT_GE(scene.Place(ElementId::STNE, x, 50), 0);
    sim.signs.emplace_back("hello", 30, 30, SignRecord::Left);
    sim.wallMap[5][5] = WallId::Fan;
    sim.fanVelocityX[5][5] = 2.0f;
    // PressureAt gives a reference to the stored value, so it serves for setting the pressure here
    // and for reading it back after clearing.
    sim.PressureAt(40, 40) = 12.0f;

    sim.ClearAll();

    EXPECT_TRUE(sim.elementsAcquired[ElementId::SAND]);
    EXPECT_EQ(sim.gravityMode, GravityRadial);
    EXPECT_EQ(sim.paused, 1);
    EXPECT_EQ(scene.Count(ElementId::STNE), 0);
    EXPECT_TRUE(MapsEmpty(sim));
    EXPECT_TRUE(sim.signs.empty());
    EXPECT_EQ(sim.wallMap[5][5], 0);
    EXPECT_EQ(sim.fanVelocityX[5][5], 0.0f);
    EXPECT_EQ(sim.PressureAt(40, 40), 0.0f);
    // The free list starts over at slot 0.
    EXPECT_EQ(scene.Place(ElementId::STNE, 10, 50), 0);
    EXPECT_EQ(scene.Place(ElementId::STNE, 11, 50), 1);
}
