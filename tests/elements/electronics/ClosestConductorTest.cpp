/*
 * Exercises the search for the nearest idle electrode, which has two ways to its answer: a scan
 * over the particle slots, and a walk through a table of offsets sorted by distance. The first
 * search of a frame scans and stores the number of idle electrodes in the simulation; later ones
 * rely on that count and, in a crowded field, try the table first. The tests therefore call
 * NewFrame after setting up the field and often search twice, to get an answer from either way.
 */
#include "elements/electronics/Element_ETRD.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace ElementId;

namespace {

// A field in which more slots are in use than the offset table has entries twice over, so that searches after the
// first of a frame look at the pixels nearby before they scan the slots.
void Crowd(Scene& scene)
{
    // These 1000 particles exceed twice the table's 313 entries. They lie far from the electrodes
    // near (100, 100) and are no electrodes themselves, so they affect the choice of method but
    // not the answer.
    for (int y = 300; y < 310; ++y)
        for (int x = 100; x < 200; ++x)
            scene.Place(DMND, x, y);
    ASSERT_GT(scene.sim.lastParticleIndex, 2 * static_cast<int>(Element_ETRD::offsetTable().size()));
}

void NewFrame(Scene& scene)
{
    // The tests run no frames, so the count is dropped by hand. Without this a count left from
    // before could be taken as valid and the scan skipped.
    scene.sim.idleElectrodeCountValid = false;
    scene.sim.idleElectrodeCount = 0;
}

} // namespace

TEST(ClosestConductor, OffsetTableListsThePixelsWithinTwelveNearestFirst)
{
    const std::vector<ElectrodeOffset>& table = Element_ETRD::offsetTable();
    // The pixels with |dx| + |dy| up to 12 number 2 * 12 * 13 + 1 = 313, the centre included.
    ASSERT_EQ(table.size(), 313u);
    const int first[5][3] = {{0, 0, 0}, {0, -1, 1}, {-1, 0, 1}, {1, 0, 1}, {0, 1, 1}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(table[k].dx, first[k][0]);
        EXPECT_EQ(table[k].dy, first[k][1]);
        EXPECT_EQ(table[k].distance, first[k][2]);
    }
    for (std::size_t k = 1; k < table.size(); ++k) {
        const ElectrodeOffset& a = table[k - 1];
        const ElectrodeOffset& b = table[k];
        EXPECT_EQ(b.distance, std::abs(b.dx) + std::abs(b.dy));
        EXPECT_LE(b.distance, 12);
        // Equal distances are ordered by dy and then by dx, which leaves no two entries equal and
        // settles ties in a table search.
        EXPECT_TRUE(a.distance < b.distance ||
                    (a.distance == b.distance && (a.dy < b.dy || (a.dy == b.dy && a.dx < b.dx))))
            << "entry " << k;
    }
    EXPECT_EQ(Element_ETRD::BuildOffsetTable().size(), 313u);
    // Building makes a new table, while the accessor must hand out the same one each time.
    EXPECT_EQ(&Element_ETRD::offsetTable(), &table);
}

TEST(ClosestConductor, NoElectrodeMeansNoAnswer)
{
    Scene scene;
    const int spark = scene.Place(METL, 100, 100);
    NewFrame(scene);

    EXPECT_EQ(Element_ETRD::ClosestConductor(scene.sim, spark), -1);
    // With no electrode on the field the search does not even leave a count behind.
    EXPECT_FALSE(scene.sim.idleElectrodeCountValid);
}

TEST(ClosestConductor, TheAskingElectrodeIsCountedButNeverChosen)
{
    Scene scene;
    const int self = scene.Place(ETRD, 100, 100);
    NewFrame(scene);

    EXPECT_EQ(Element_ETRD::ClosestConductor(scene.sim, self), -1);
    EXPECT_TRUE(scene.sim.idleElectrodeCountValid);
    EXPECT_EQ(scene.sim.idleElectrodeCount, 1);
    // Now the count is valid and is 1, yet the one idle electrode is the asker itself.
    EXPECT_EQ(Element_ETRD::ClosestConductor(scene.sim, self), -1);
}

TEST(ClosestConductor, TheNearestIdleElectrodeWins)
{
    for (const bool crowded : {false, true}) {
        SCOPED_TRACE(crowded ? "crowded field" : "sparse field");
        Scene scene;
        const int self = scene.Place(ETRD, 100, 100);
        const int busy = scene.Place(ETRD, 102, 100);
        const int near = scene.Place(ETRD, 100, 96);
        scene.Place(ETRD, 110, 100);
        if (crowded)
            Crowd(scene);
        // A life other than 0 makes an electrode busy. This one is at distance 2 and would
        // otherwise beat the one at distance 4.
        scene.Particle(busy).life = 5;
        NewFrame(scene);

        // The first search of the frame scans the slots and counts; the next may use the table.
        EXPECT_EQ(Element_ETRD::ClosestConductor(scene.sim, self), near);
        // The asker and the electrodes at distances 4 and 10 are counted, the busy one is not.
        EXPECT_EQ(scene.sim.idleElectrodeCount, 3);
        EXPECT_EQ(Element_ETRD::ClosestConductor(scene.sim, self), near);
    }
}

TEST(ClosestConductor, TiesGoToTheLowerSlotInAScanAndToTheEarlierOffsetInTheTable)
{
    Scene scene;
    const int self = scene.Place(ETRD, 100, 100);
    const int below = scene.Place(ETRD, 100, 105);
    const int above = scene.Place(ETRD, 100, 95);
    // Both candidates are at distance 5. The expectations below hold only if the lower one on the
    // screen also has the lower slot.
    ASSERT_LT(below, above);
    Crowd(scene);
    NewFrame(scene);

    // The scan keeps the first slot it meets at the shortest distance; the table lists dy -5
    // before dy 5 and so finds the other.
    EXPECT_EQ(Element_ETRD::ClosestConductor(scene.sim, self), below);
    EXPECT_EQ(Element_ETRD::ClosestConductor(scene.sim, self), above);
}

TEST(ClosestConductor, ElectrodesBeyondTheTablesReachAreStillFound)
{
    Scene scene;
    const int self = scene.Place(ETRD, 100, 100);
    const int far = scene.Place(ETRD, 120, 100);
    Crowd(scene);
    NewFrame(scene);

    EXPECT_EQ(Element_ETRD::ClosestConductor(scene.sim, self), far);
    // The distance of 20 is beyond the table's 12, so the second search must fall back on the scan
    // after finding nothing nearby.
    EXPECT_EQ(Element_ETRD::ClosestConductor(scene.sim, self), far);
}

TEST(ClosestConductor, LaterSearchesOfAFrameWithoutIdleElectrodesGiveUpAtOnce)
{
    Scene scene;
    const int self = scene.Place(ETRD, 100, 100);
    const int other = scene.Place(ETRD, 104, 100);
    scene.Particle(self).life = 9;
    scene.Particle(other).life = 3;
    NewFrame(scene);

    EXPECT_EQ(Element_ETRD::ClosestConductor(scene.sim, self), -1);
    EXPECT_EQ(scene.sim.idleElectrodeCount, 0);
    // The count is trusted for the rest of the frame, even when an electrode comes back meanwhile.
    scene.Particle(other).life = 0;
    EXPECT_EQ(Element_ETRD::ClosestConductor(scene.sim, self), -1);
}
