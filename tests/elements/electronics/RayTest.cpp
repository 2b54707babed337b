/*
 * Fires ray-shooting elements along one row and reads back what the ray left there: ray points,
 * laid or removed particles, sparked conductors or a copied row. The helper puts the emitter at x
 * 100 and its spark at x 99, so the ray's first pixel is x 101 and the expected positions count
 * from there. The conductor under the spark changes what the ray does, which is why several tests
 * vary it. An emitter's own settings are written into its fields after it is placed and before the
 * frame that fires it.
 */
#include "elements/electronics/SparkScene.h"
#include "elements/solids/Element_FILT.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <climits>

using namespace ElementId;

namespace {

constexpr int Row = 100;

// An emitter at (100, 100) with a metal spark on its left, so that its ray runs to the right.
int PlaceSparkedEmitter(Scene& scene, int emitter, int conductor = METL)
{
    const int i = scene.Place(emitter, 100, Row);
    PlaceSpark(scene, conductor, 99, Row);
    // This is the emitter's slot, not the spark's, because callers go on to set the emitter's
    // fields.
    return i;
}

// Puts a ray point on the row as if an earlier ray had left it. The kind goes into tmp, which
// decides how a new ray treats the point, and life is the time it has left.
int PlaceRayPoint(Scene& scene, int x, int kind, int life)
{
    const int i = scene.Place(BRAY, x, Row);
    scene.Particle(i).tmp = kind;
    scene.Particle(i).life = life;
    return i;
}

} // namespace

TEST(RayEmitter, ShootsPointsToTheEdgeColouredAfterAFilter)
{
    Scene scene;
    const int filter = scene.Place(FILT, 150, Row);
    PlaceSparkedEmitter(scene, ARAY);
    scene.RunFrames(1);

    const int colour = Element_FILT::WavelengthsOf(scene.Particle(filter));
    // With a colour of 0 the points on both sides of the filter would look alike and the
    // comparison below would prove nothing.
    ASSERT_NE(colour, 0);
    // The ray must fill the row without a gap up to the last pixel inside the margin. Pixel 150 is
    // skipped because the filter itself stays there.
    for (int x = 101; x <= SimWidth - 1 - InnerMargin; ++x) {
        if (x == 150)
            continue;
        SCOPED_TRACE(x);
        ASSERT_EQ(scene.TypeAt(x, Row), BRAY);
        const ParticleRecord& point = scene.Particle(scene.At(x, Row));
        // Points short of the filter carry no colour; those past it carry the filter's
        // wavelengths.
        EXPECT_EQ(point.ctype, x < 150 ? 0 : colour);
        EXPECT_EQ(point.life, 30);
    }
    EXPECT_EQ(scene.Particle(filter).life, 4);

    // The points fade out with their life.
    scene.RunFrames(29);
    // The points had life 30 after the frame that shot them, so after 29 more frames they are in
    // their last one, and the 30th must clear them all.
    EXPECT_GT(scene.Count(BRAY), 0);
    scene.RunFrames(1);
    EXPECT_EQ(scene.Count(BRAY), 0);
}

TEST(RayEmitter, RaysMeetingRaysLeaveLastingPoints)
{
    // A new ray stops at a point of kind 0 and turns it into kind 1, passes through kind 1, and
    // stops at kind 2 without changing its kind.
    const struct
    {
        int kind;
        bool passes;
        int kindAfter;
    } cases[] = {{0, false, 1}, {1, true, 1}, {2, false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Scene scene;
        const int old = PlaceRayPoint(scene, 110, c.kind, 20);
        PlaceSparkedEmitter(scene, ARAY);
        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(old).tmp, c.kindAfter);
        // Kinds 0 and 1 both end up with life 1020, far above the 30 of a fresh point and the 20
        // this one started with.
        if (c.kind != 2) {
            EXPECT_EQ(scene.Particle(old).life, 1020);
        }
        EXPECT_EQ(scene.TypeAt(109, Row), BRAY);
        // Pixel 111 is the first one beyond the old point, so a ray point there shows that the ray
        // went through.
        EXPECT_EQ(scene.TypeAt(111, Row) == BRAY, c.passes);
    }
}

TEST(RayEmitter, SiliconSparksEraseEarlierRays)
{
    Scene scene;
    const int old = PlaceRayPoint(scene, 110, 1, 500);
    PlaceSparkedEmitter(scene, ARAY, PSCN);
    scene.RunFrames(1);
    // The old point turns from kind 1 into kind 2, and its 500 frames are cut to a single one.
    EXPECT_EQ(scene.Particle(old).tmp, 2);
    EXPECT_EQ(scene.Particle(old).life, 1);
    const ParticleRecord& fresh = scene.Particle(scene.At(120, Row));
    // The erasing ray also leaves points of its own, of the same kind 2 but with life 2, one frame
    // more than the point it met.
    EXPECT_EQ(fresh.tmp, 2);
    EXPECT_EQ(fresh.life, 2);

    // The old point with life 1 goes in this frame and the ray's own points with life 2 in the
    // next, which leaves the row empty.
    scene.RunFrames(1);
    EXPECT_EQ(scene.TypeAt(110, Row), 0);
    scene.RunFrames(1);
    EXPECT_EQ(scene.Count(BRAY), 0);
}

TEST(RayEmitter, SparksConductorsInItsWay)
{
    for (const int conductor : {METL, INST}) {
        SCOPED_TRACE(conductor);
        Scene scene;
        scene.Place(METL, 110, Row);
        scene.Place(METL, 120, Row);
        PlaceSparkedEmitter(scene, ARAY, conductor);
        scene.RunFrames(1);
        EXPECT_TRUE(SparkedAs(scene, 110, Row, METL));
        // A ray from a METL spark ends at the first conductor it sparks, so the metal at 120 stays
        // idle. One from an INST spark sparks both metals and carries on to 121.
        EXPECT_EQ(SparkedAs(scene, 120, Row, METL), conductor == INST);
        EXPECT_EQ(scene.TypeAt(121, Row) == BRAY, conductor == INST);
    }
}

TEST(RayEmitter, ReleasesWhatAStorageHolds)
{
    Scene scene;
    scene.sim.gravityMode = GravityNone;
    const int storage = scene.Place(STOR, 110, Row);
    // The storage keeps the held particle in its own fields: tmp is the element, tmp2 its life,
    // pavg0 its tmp and temp its heat. The values 77 and 5 differ, so a mix-up between life and
    // tmp would show.
    scene.Particle(storage).tmp = DUST;
    scene.Particle(storage).tmp2 = 77;
    scene.Particle(storage).pavg0 = 5.0f;
    scene.Particle(storage).temp = 350.0f;
    PlaceSparkedEmitter(scene, ARAY);
    scene.RunFrames(1);

    ASSERT_EQ(scene.Count(DUST), 1);
    // Releasing empties the storage, so its tmp no longer names an element, and leaves it with
    // life 10.
    EXPECT_EQ(scene.Particle(storage).tmp, 0);
    EXPECT_EQ(scene.Particle(storage).life, 10);
    // The slot and place of the released dust are not known beforehand, so the slots in use are
    // searched. The count asserted above makes sure that the checks in the loop run for one
    // particle.
    for (int i = 0; i <= scene.sim.lastParticleIndex; ++i) {
        if (scene.Particle(i).type != DUST)
            continue;
        EXPECT_EQ(scene.Particle(i).life, 77);
        EXPECT_EQ(scene.Particle(i).tmp, 5);
        // The wide tolerance accepts 290 to 410, so heat exchanged within the frame does not fail
        // the test.
        EXPECT_NEAR(scene.Particle(i).temp, 350.0f, 60.0f);
    }
    // The ray went on past the storage.
    EXPECT_EQ(scene.TypeAt(111, Row), BRAY);
}

TEST(ParticleRay, LaysItsElementBeyondTheGap)
{
    // The first particle lies at 101 + gap and the last at first + count - 1: a count of 3 after a
    // gap of 2 gives 103 to 105. A count of 0 sets no such limit, and the ray lays 255 particles,
    // from 101 to 355.
    const struct
    {
        int count, gap;
        int first, last;
    } cases[] = {{3, 2, 103, 105}, {1, 0, 101, 101}, {0, 0, 101, 355}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " after " << c.gap);
        Scene scene;
        const int emitter = PlaceSparkedEmitter(scene, CRAY);
        scene.Particle(emitter).ctype = DMND;
        scene.Particle(emitter).tmp = c.count;
        scene.Particle(emitter).tmp2 = c.gap;
        scene.Particle(emitter).temp = 500.0f;
        scene.RunFrames(1);
        EXPECT_EQ(scene.Count(DMND), c.last - c.first + 1);
        EXPECT_EQ(scene.TypeAt(c.first, Row), DMND);
        EXPECT_EQ(scene.TypeAt(c.last, Row), DMND);
        // The pixel after the last one must be empty, so a ray that is one particle too long is
        // caught here.
        EXPECT_EQ(scene.TypeAt(c.last + 1, Row), 0);
    }
}

TEST(ParticleRay, LearnsWhatLiesBesideItPhotonsFirst)
{
    const struct
    {
        bool photon;
        int learned;
    } cases[] = {{true, PHOT}, {false, WATR}};
    for (const auto& c : cases) {
        Scene scene;
        scene.sim.gravityMode = GravityNone;
        const int emitter = scene.Place(CRAY, 100, Row);
        // The metal is left unsparked, so the emitter does not fire. It is also a neighbour that
        // must not be learned, which the last scene of this test checks with the metal alone.
        scene.Place(METL, 99, Row);
        scene.Place(WATR, 101, Row + 1);
        // The photon shares its pixel with the water, so both are equally near and only the
        // preference for photons can decide between them.
        if (c.photon)
            scene.sim.PlaceParticle(-3, 101, Row + 1, PHOT, -1);
        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(emitter).ctype, c.learned);
    }

    Scene scene;
    const int emitter = scene.Place(CRAY, 100, Row);
    scene.Place(METL, 99, Row);
    scene.RunFrames(1);
    // With nothing but the metal beside it the emitter keeps ctype 0.
    EXPECT_EQ(scene.Particle(emitter).ctype, 0);
}

TEST(ParticleRay, SiliconSparksRemoveParticlesButNotDiamond)
{
    // All ten pixels from 101 to 110 are filled. With tmp 3 the erasing ray takes away the bricks
    // at 101 to 103, so 10 - 3 = 7 are left and the one at 104 still stands; diamond keeps all
    // ten.
    for (const int wall : {BRCK, DMND}) {
        SCOPED_TRACE(wall);
        Scene scene;
        for (int x = 101; x <= 110; ++x)
            scene.Place(wall, x, Row);
        const int emitter = PlaceSparkedEmitter(scene, CRAY, PSCN);
        scene.Particle(emitter).ctype = STNE;
        scene.Particle(emitter).tmp = 3;
        scene.RunFrames(1);
        EXPECT_EQ(scene.Count(wall), wall == DMND ? 10 : 7);
        EXPECT_EQ(scene.TypeAt(104, Row), wall);
    }
}

TEST(ParticleRay, SetsNoFieldsOfAConductorItSparks)
{
    // A ray of sparks through insulated wire sparks the metal in its way, which keeps its own colour and heat.
    Scene scene;
    const int metal = scene.Place(METL, 102, Row);
    const int emitter = PlaceSparkedEmitter(scene, CRAY, INWR);
    scene.Particle(emitter).ctype = SPRK;
    scene.Particle(emitter).temp = 1000.0f;
    scene.RunFrames(1);
    EXPECT_TRUE(SparkedAs(scene, 102, Row, METL));
    // If the ray wrote the emitter's heat into what it sparks, the metal would be near 1000.
    EXPECT_LT(scene.Particle(metal).temp, 400.0f);
    EXPECT_EQ(scene.Particle(metal).dcolour, 0u);
}

TEST(Duplicator, CopiesARowOfParticlesWithTheirFields)
{
    // Without a length the row ends at its first empty pixel and the copy starts there; a fixed length copies that
    // many pixels, and the gap moves the copy further out.
    const struct
    {
        int length, gap;
        int row, firstCopy;
    } cases[] = {{0, 0, 5, 106}, {0, 3, 5, 109}, {2, 0, 2, 103}, {2, 3, 2, 106}, {3, 0, 2, 104}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << ", gap " << c.gap);
        Scene scene;
        const int elements[5] = {DMND, BRCK, INSL, DMND, BRCK};
        int sources[5];
        for (int k = 0; k < c.row; ++k) {
            sources[k] = scene.Place(elements[k], 101 + k, Row);
            ParticleRecord& p = scene.Particle(sources[k]);
            // The values depend on k, so a copy taken from the wrong source or in the wrong order
            // fails the comparison below.
            p.ctype = 40 + k;
            p.tmp = 7 * k;
            p.tmp2 = -k;
            p.dcolour = 0xFF102030u + k;
            p.temp = 350.0f;
        }
        const int copier = PlaceSparkedEmitter(scene, DRAY);
        scene.Particle(copier).tmp = c.length;
        scene.Particle(copier).tmp2 = c.gap;
        scene.RunFrames(1);

        for (int k = 0; k < c.row; ++k) {
            const int x = c.firstCopy + k;
            SCOPED_TRACE(x);
            // At gives -1 for an empty pixel, so the test has to stop here before that value is
            // used as a slot.
            ASSERT_GE(scene.At(x, Row), 0);
            const ParticleRecord& copy = scene.Particle(scene.At(x, Row));
            const ParticleRecord& source = scene.Particle(sources[k]);
            EXPECT_EQ(copy.type, source.type);
            EXPECT_EQ(copy.ctype, source.ctype);
            EXPECT_EQ(copy.tmp, source.tmp);
            EXPECT_EQ(copy.tmp2, source.tmp2);
            EXPECT_EQ(copy.dcolour, source.dcolour);
            EXPECT_EQ(copy.temp, source.temp);
            EXPECT_EQ(copy.x, static_cast<float>(x));
        }
        // The copy must not run on past its last source.
        EXPECT_EQ(scene.At(c.firstCopy + c.row, Row), -1);
    }
}

TEST(Duplicator, CopiesASparkAsASpark)
{
    Scene scene;
    scene.Place(DMND, 101, Row);
    // Life 50 keeps the source a spark for the whole test. The diamond and the spark form a row of
    // two that ends at 103, so the spark's copy lands at 103 + 1 = 104.
    const int spark = PlaceSparkWithLife(scene, METL, 50, 102, Row);
    PlaceSparkedEmitter(scene, DRAY);
    scene.RunFrames(1);
    ASSERT_EQ(scene.TypeAt(104, Row), SPRK);
    const ParticleRecord& copy = scene.Particle(scene.At(104, Row));
    EXPECT_EQ(copy.ctype, METL);
    // The source's life is read after the frame rather than compared with 50, because it counts
    // down meanwhile.
    EXPECT_EQ(copy.life, scene.Particle(spark).life);
}

TEST(Duplicator, ACopiedFighterKeepsItsOwnSlot)
{
    Scene scene;
    const int fighter = scene.Place(FIGH, 101, Row);
    ASSERT_GE(fighter, 0);
    PlaceSparkedEmitter(scene, DRAY);
    scene.RunFrames(1);
    int copies = 0;
    for (int i = 0; i <= scene.sim.lastParticleIndex; ++i) {
        if (i == fighter || scene.Particle(i).type != FIGH)
            continue;
        ++copies;
        // A fighter's tmp is its index into fighterStates. A copy that took over the original's
        // tmp would share its state, so it needs an index of its own, marked as present and
        // included in fighterCount.
        EXPECT_NE(scene.Particle(i).tmp, scene.Particle(fighter).tmp);
        EXPECT_TRUE(scene.sim.fighterStates[scene.Particle(i).tmp].present);
    }
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(scene.sim.fighterCount, 2);
}

TEST(RayEmitter, FieldsFromAFileCannotSendARayAstray)
{
    const int extremes[] = {INT_MIN, -1, 0, INT_MAX};
    for (const int emitter : {CRAY, DRAY}) {
        // Lengths and gaps are combined in all 16 pairs for both emitters, so sums such as INT_MAX
        // + INT_MAX or INT_MIN + -1 occur as well.
        for (const int length : extremes) {
            for (const int gap : extremes) {
                SCOPED_TRACE(testing::Message() << emitter << ": " << length << ", " << gap);
                Scene scene;
                for (int x = 101; x <= 104; ++x)
                    scene.Place(DMND, x, Row);
                const int i = PlaceSparkedEmitter(scene, emitter);
                // CRAY needs an element to lay; DRAY takes its row from the four diamonds instead.
                scene.Particle(i).ctype = emitter == CRAY ? BRCK : 0;
                scene.Particle(i).tmp = length;
                scene.Particle(i).tmp2 = gap;
                scene.RunFrames(1);
                // Whatever the fields hold, the highest slot in use must stay within two row
                // widths, so an extreme length cannot flood the scene with particles.
                EXPECT_LE(scene.sim.lastParticleIndex, 2 * SimWidth);
            }
        }
    }
}
