/*
 * Runs the wire cells of a cellular automaton, in which each cell is plain wire, an electron's
 * head or its tail, and checks how the state moves on from frame to frame. PlaceCell gives a cell
 * its starting state and the tests read the new one from ctype. The last test covers the link to
 * silicon, where sparks create heads and heads create sparks.
 */
#include "elements/electronics/SparkScene.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

constexpr int Wire = 0;
constexpr int Head = 1;
constexpr int Tail = 2;

int PlaceCell(Scene& scene, int x, int y, int state)
{
    const int i = scene.Place(WIRE, x, y);
    // Both fields start with the same state, so the cell does not begin with two that disagree.
    scene.Particle(i).tmp = state;
    scene.Particle(i).ctype = state;
    return i;
}

} // namespace

TEST(WireWorld, AnElectronRunsOneCellAFrame)
{
    Scene scene;
    int cells[30];
    // The tail behind the head gives the electron its direction, since a tail does not turn
    // straight back into a head.
    for (int k = 0; k < 30; ++k)
        cells[k] = PlaceCell(scene, 100 + k, 100, k == 0 ? Tail : k == 1 ? Head : Wire);
    for (int frame = 1; frame <= 20; ++frame) {
        scene.RunFrames(1);
        for (int k = 0; k < 30; ++k) {
            // After frame 1 the head is in cell 2 and the tail in cell 1; after frame 20 they are
            // in 21 and 20, still short of the end.
            const int expected = k == frame + 1 ? Head : k == frame ? Tail : Wire;
            ASSERT_EQ(scene.Particle(cells[k]).ctype, expected) << "frame " << frame << ", cell " << k;
        }
    }
}

TEST(WireWorld, WireBecomesAHeadBesideOneOrTwoHeads)
{
    for (int heads = 0; heads <= 4; ++heads) {
        SCOPED_TRACE(heads);
        Scene scene;
        const int centre = PlaceCell(scene, 100, 100, Wire);
        // The heads go on the four diagonals, so corner neighbours have to be counted too.
        const int around[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        for (int k = 0; k < heads; ++k)
            PlaceCell(scene, 100 + around[k][0], 100 + around[k][1], Head);
        scene.RunFrames(1);
        // Three or four heads are too many, and the cell stays wire.
        EXPECT_EQ(scene.Particle(centre).ctype, heads == 1 || heads == 2 ? Head : Wire);
    }
}

TEST(WireWorld, PscnSparksStartElectronsAndHeadsSparkNscn)
{
    for (const int state : {Wire, Head, Tail}) {
        SCOPED_TRACE(state);
        Scene scene;
        const int cell = PlaceCell(scene, 100, 100, state);
        PlaceSparkWithLife(scene, PSCN, 4, 99, 100);
        scene.RunFrames(1);
        // The PSCN spark overrides the usual order of states: even a head, which would otherwise
        // become a tail, is a head after the frame.
        EXPECT_EQ(scene.Particle(cell).ctype, Head);
    }
    for (const int state : {Wire, Head, Tail}) {
        SCOPED_TRACE(state);
        Scene scene;
        PlaceCell(scene, 100, 100, state);
        const int silicon = scene.Place(NSCN, 101, 100);
        scene.RunFrames(1);
        // The cell's state at the start of the frame decides, so plain wire and a tail leave the
        // silicon idle.
        EXPECT_EQ(scene.Particle(silicon).type == SPRK, state == Head);
    }
}
