/*
 * Checks that a snapshot can put the field back after later changes. The tests share one pattern:
 * take a snapshot, disturb the live state, apply the snapshot and compare. The test's unique_ptr
 * keeps the snapshot and only lends it to ApplySnapshot, so it can be read or applied again
 * afterwards. Two exceptions are pinned down as well: the fighter count keeps its live value, and
 * the gravity grids come back only while the gravity worker runs.
 */
#include "particles/Snapshot.h"

#include "particles/NewtonianGravity.h"
#include "particles/Simulation.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The last index on each axis is used because a copy that stops short of the end would still
// restore the first slots.
constexpr int LastChannel = Simulation::PortalChannels - 1;
constexpr int LastDirection = Simulation::PortalDirections - 1;
constexpr int LastSlot = Simulation::PortalSlots - 1;

// The legs are compared byte for byte, so a restored figure must match exactly and not just within
// a rounding tolerance.
bool SameFigure(const StickmanState& a, const StickmanState& b)
{
    return a.present == b.present && a.spawnIndex == b.spawnIndex && a.heldElement == b.heldElement &&
           a.frameCount == b.frameCount && std::memcmp(a.legs, b.legs, sizeof a.legs) == 0;
}

} // namespace

TEST(Snapshot, UndoBringsBackTheFieldAsItWas)
{
    Scene scene;
    Simulation& sim = scene.sim;
    const int stone = scene.Place(ElementId::STNE, 50, 60);
    sim.PressureAt(50, 60) = 3.0f;
    sim.VelocityXAt(50, 60) = 1.5f;
    sim.AmbientHeatAt(50, 60) = 400.0f;
    sim.wallMap[20][20] = WallId::Fan;
    sim.fanVelocityY[20][20] = -2.0f;
    sim.powerMap[21][21] = 16;
    sim.portalStore[LastChannel][LastDirection][LastSlot].type = ElementId::DUST;
    sim.wirelessChannels[Simulation::WirelessChannels - 1][1] = 1;
    sim.signs.emplace_back("kept", 10, 10, SignRecord::Centre);

    const std::unique_ptr<Snapshot> snapshot = sim.TakeSnapshot();

    // From here each saved value is overwritten with a different one, so whatever the restore
    // skips shows up as a failed comparison below.
    sim.particles[stone].temp = 5000.0f;
    const int sand = scene.Place(ElementId::SAND, 70, 60);
    sim.PressureAt(50, 60) = -3.0f;
    sim.VelocityXAt(50, 60) = 0.0f;
    sim.AmbientHeatAt(50, 60) = 0.0f;
    sim.wallMap[20][20] = WallId::Wall;
    sim.fanVelocityY[20][20] = 0.0f;
    sim.powerMap[21][21] = 0;
    sim.portalStore[LastChannel][LastDirection][LastSlot].type = 0;
    sim.wirelessChannels[Simulation::WirelessChannels - 1][1] = 0;
    sim.signs.clear();
    sim.signs.emplace_back("added", 20, 20, SignRecord::Left);

    sim.ApplySnapshot(snapshot.get());

    EXPECT_EQ(sim.particles[stone].temp, snapshot->particles[stone].temp);
    EXPECT_EQ(sim.particles[sand].type, 0);
    EXPECT_EQ(sim.PressureAt(50, 60), 3.0f);
    EXPECT_EQ(sim.VelocityXAt(50, 60), 1.5f);
    EXPECT_EQ(sim.AmbientHeatAt(50, 60), 400.0f);
    EXPECT_EQ(sim.wallMap[20][20], WallId::Fan);
    EXPECT_EQ(sim.fanVelocityY[20][20], -2.0f);
    EXPECT_EQ(sim.powerMap[21][21], 16);
    EXPECT_EQ(sim.portalStore[LastChannel][LastDirection][LastSlot].type, ElementId::DUST);
    EXPECT_EQ(sim.wirelessChannels[Simulation::WirelessChannels - 1][1], 1);
    ASSERT_EQ(sim.signs.size(), 1u);
    EXPECT_EQ(sim.signs[0].text, "kept");

    // The maps and the free list agree with the restored particles at once.
    EXPECT_EQ(scene.At(50, 60), stone);
    EXPECT_EQ(scene.At(70, 60), -1);
    // Getting the same index again shows that the slot went back to the free list; had it stayed
    // taken, Place would return another one.
    EXPECT_EQ(scene.Place(ElementId::SAND, 80, 60), sand);
    EXPECT_TRUE(sim.gravityMaskStale);
    EXPECT_TRUE(sim.stackCheckRequested);
}

TEST(Snapshot, OneSnapshotCanBeAppliedAgainAndAgain)
{
    Scene scene;
    scene.Place(ElementId::STNE, 50, 60);
    const std::unique_ptr<Snapshot> snapshot = scene.sim.TakeSnapshot();
    // The second round fails if the first apply altered the snapshot.
    for (int round = 0; round < 2; round++) {
        scene.Place(ElementId::SAND, 70 + round, 60);
        scene.sim.ApplySnapshot(snapshot.get());
        EXPECT_EQ(scene.Count(ElementId::SAND), 0);
        EXPECT_EQ(scene.Count(ElementId::STNE), 1);
    }
}

TEST(Snapshot, StickFiguresComeBackButTheFighterCountDoesNot)
{
    Scene scene;
    Simulation& sim = scene.sim;
    const std::unique_ptr<Snapshot> snapshot = sim.TakeSnapshot();
    const StickmanState player1 = sim.stickman1;
    const StickmanState player2 = sim.stickman2;
    const StickmanState fighter = sim.fighterStates[0];

    ASSERT_GE(scene.Place(ElementId::STKM, 100, 100), 0);
    ASSERT_GE(scene.Place(ElementId::STKM2, 150, 100), 0);
    ASSERT_GE(scene.Place(ElementId::FIGH, 200, 100), 0);
    ASSERT_EQ(sim.fighterCount, 1);

    sim.ApplySnapshot(snapshot.get());

    EXPECT_TRUE(SameFigure(sim.stickman1, player1));
    EXPECT_TRUE(SameFigure(sim.stickman2, player2));
    EXPECT_TRUE(SameFigure(sim.fighterStates[0], fighter));
    // The figures are back to their state from before the placing, yet the count stays at the 1 it
    // reached after the snapshot was taken.
    EXPECT_EQ(sim.fighterCount, 1);
}

TEST(Snapshot, GravityIsRestoredOnlyWhileItRuns)
{
    Scene scene;
    Simulation& sim = scene.sim;
    const std::unique_ptr<Snapshot> takenWhileOff = sim.TakeSnapshot();

    // While the worker is not running the restore leaves the grids alone, so this marker has to
    // survive it.
    sim.gravityX[10][10] = 0.5f;
    sim.ApplySnapshot(takenWhileOff.get());
    EXPECT_EQ(sim.gravityX[10][10], 0.5f);

    sim.newtonianGravity->StartWorker();
    sim.RefreshGravityGrids();
    // The markers are written after the refresh, so it cannot overwrite them and the zeros checked
    // below must come from the restore.
    sim.gravityX[10][10] = 0.5f;
    sim.massMap[11][11] = 2.0f;
    sim.ApplySnapshot(takenWhileOff.get());
    EXPECT_EQ(sim.gravityX[10][10], 0.0f);
    EXPECT_EQ(sim.massMap[11][11], 0.0f);
    sim.newtonianGravity->StopWorker();
}
