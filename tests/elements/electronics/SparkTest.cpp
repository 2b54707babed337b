/*
 * Places a spark among conductors, insulators and reactive materials, runs frames and checks what
 * is sparked, for how long and at what heat. A spark remembers its conductor in ctype and its
 * remaining time in life, and it changes back within its own slot, so the tests keep slots and
 * read them after the frame. The starting life picks the moment under test, since it drops by one
 * before the spark acts: 1 ends the spark in the next frame, 4 lets it spread first. Tests that
 * wait for a chance event seed the generator and stop at a frame limit.
 */
#include "base/Random.h"
#include "elements/electronics/SparkScene.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

using namespace ElementId;

namespace {

// The rightmost spark on a row.
int SparkFront(const Scene& scene, int y)
{
    // Stays -1 when the row has no spark, which is left of every pixel.
    int front = -1;
    for (int x = 0; x < SimWidth; ++x)
        if (scene.TypeAt(x, y) == SPRK)
            front = x;
    return front;
}

} // namespace

TEST(Spark, RunsTwoPixelsAFrameAlongMetalAndStopsAtAnInsulator)
{
    Scene scene;
    // The row reaches to 160 while 20 frames carry the spark only to 140, so the end of the metal
    // never holds it back.
    for (int x = 101; x <= 160; ++x)
        scene.Place(METL, x, 100);
    PlaceSpark(scene, METL, 100, 100);
    for (int frame = 1; frame <= 20; ++frame) {
        scene.RunFrames(1);
        EXPECT_EQ(SparkFront(scene, 100), 100 + 2 * frame) << "frame " << frame;
    }

    Scene cut;
    for (int x = 101; x <= 160; ++x)
        cut.Place(x == 130 ? INSL : METL, x, 100);
    PlaceSpark(cut, METL, 100, 100);
    // At two pixels a frame 40 frames would be enough to run the whole row, so the spark has time
    // to cross the insulator at 130 if it could.
    for (int frame = 1; frame <= 40; ++frame) {
        cut.RunFrames(1);
        ASSERT_LE(SparkFront(cut, 100), 129) << "frame " << frame;
    }
    for (int x = 131; x <= 160; ++x) {
        EXPECT_EQ(cut.TypeAt(x, 100), METL);
        EXPECT_EQ(cut.Particle(cut.At(x, 100)).life, 0) << "metal at " << x << " was sparked";
    }
}

TEST(Spark, BecomesItsConductorAgainAndRests)
{
    // A spark whose ctype is 0, BRAN, 300 or -5 falls back to METL instead of turning into that
    // value. The rest is the life left on the conductor, for example 4 on metal and 64 on water.
    // Heat set to 350 survives on METL and SWCH, while the other conductors listed come back at
    // 295.15.
    const struct
    {
        int conductor;
        int becomes;
        int rest;
        float kelvin;
    } cases[] = {
        {METL, METL, 4, 350.0f},  {0, METL, 4, 350.0f},      {BRAN, METL, 4, 350.0f},   {300, METL, 4, 350.0f},
        {-5, METL, 4, 350.0f},    {WATR, WATR, 64, 295.15f}, {SLTW, SLTW, 54, 295.15f}, {SWCH, SWCH, 14, 350.0f},
        {PSCN, PSCN, 4, 295.15f}, {ETRD, ETRD, 4, 295.15f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.conductor);
        Scene scene;
        // Life 1 drops to 0 before the spark acts, so it ends within the single frame that is run.
        const int spark = PlaceSparkWithLife(scene, c.conductor, 1, 100, 100);
        scene.Particle(spark).temp = 350.0f;
        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(spark).type, c.becomes);
        EXPECT_EQ(scene.Particle(spark).ctype, 0);
        EXPECT_EQ(scene.Particle(spark).life, c.rest);
        EXPECT_FLOAT_EQ(scene.Particle(spark).temp, c.kelvin);
    }
}

TEST(Spark, SiliconAndSemiconductorsConductByTemperature)
{
    // The target sits two pixels from the spark, out of its heat's reach.
    const struct
    {
        int conductor;
        int target;
        float kelvin;
        bool sparked;
        float kelvinAfter;
    } cases[] = {
        {NSCN, NTCT, 300, true, 297.5f},  {NSCN, PTCT, 300, true, 297.5f},  {NSCN, NTCT, 400, true, 397.5f},
        {NSCN, PTCT, 400, true, 397.5f},  {PSCN, NTCT, 300, false, 297.5f}, {PSCN, NTCT, 400, true, 397.5f},
        {PSCN, PTCT, 300, true, 297.5f},  {PSCN, PTCT, 400, false, 397.5f}, {METL, NTCT, 300, false, 473.0f},
        {METL, PTCT, 400, false, 473.0f}, {METL, INWR, 300, false, 473.0f}, {NSCN, PSCN, 300, false, 300.0f},
        {PSCN, NSCN, 300, true, 310.0f},  {INWR, PSCN, 300, true, 310.0f},  {INWR, METL, 300, false, 300.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.conductor << " into " << c.target << " at " << c.kelvin);
        Scene scene;
        // Placed first, so that its own cooling runs before the spark reaches it.
        const int target = scene.Place(c.target, 102, 100);
        scene.Particle(target).temp = c.kelvin;
        PlaceSpark(scene, c.conductor, 100, 100);
        scene.RunFrames(1);
        EXPECT_EQ(SparkedAs(scene, 102, 100, c.target), c.sparked);
        EXPECT_FLOAT_EQ(scene.Particle(target).temp, c.kelvinAfter);
    }
}

TEST(Spark, ReachesTheCornersOnlyThroughASwitch)
{
    for (const int conductor : {METL, SWCH}) {
        SCOPED_TRACE(conductor);
        Scene scene;
        // The metal is two pixels away both across and down, the far corner of the spark's reach.
        scene.Place(METL, 102, 102);
        PlaceSparkWithLife(scene, conductor, 4, 100, 100);
        scene.RunFrames(1);
        EXPECT_EQ(SparkedAs(scene, 102, 102, METL), conductor == SWCH);
    }
}

TEST(Spark, AnInsulatorMidwayShieldsConductorsButNotPoweredMaterials)
{
    // Metal shows the spark by becoming SPRK with life 4. The powered materials keep their type
    // and show it in life alone: 220 for EMP and 10 for the others.
    const struct
    {
        int target;
        bool insulated;
        int lifeAfter;
    } cases[] = {
        {METL, false, 4}, {METL, true, 0},  {EMP, true, 220}, {HSWC, true, 10},
        {PUMP, true, 10}, {PBCN, true, 10}, {GPMP, true, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << (c.insulated ? " insulated" : ""));
        Scene scene;
        const int target = scene.Place(c.target, 102, 100);
        // Life is cleared so that what is read after the frame can only come from the spark.
        scene.Particle(target).life = 0;
        if (c.insulated)
            scene.Place(INSL, 101, 100);
        PlaceSpark(scene, PSCN, 100, 100);
        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(target).life, c.lifeAfter);
        EXPECT_EQ(scene.Particle(target).type == SPRK, c.target == METL && !c.insulated);
        if (c.target == EMP) {
            EXPECT_EQ(scene.sim.empFlash, 3);
        }
    }
}

TEST(Spark, WaterTakesTheSparkOneFrameLater)
{
    Scene scene;
    // The water is boxed in so that it stays beside the metal.
    for (int x = 100; x <= 102; ++x)
        for (int y = 99; y <= 101; ++y)
            if (y != 100 || x == 102)
                scene.Place(DMND, x, y);
    const int water = scene.Place(WATR, 101, 100);
    PlaceSpark(scene, METL, 100, 100);

    scene.RunFrames(1);
    EXPECT_EQ(scene.Particle(water).type, WATR);
    scene.RunFrames(1);
    EXPECT_EQ(scene.Particle(water).type, SPRK);
    EXPECT_EQ(scene.Particle(water).ctype, WATR);
    // A fresh spark on water has life 6, against 4 on metal.
    EXPECT_EQ(scene.Particle(water).life, 6);
}

TEST(Spark, ElectrodesArcToTheNearestIdleElectrodeUnlessInsulated)
{
    for (const bool insulated : {false, true}) {
        SCOPED_TRACE(insulated ? "insulator midway" : "open");
        Scene scene;
        scene.sim.gravityMode = GravityNone;
        // Life 2 has dropped to 1 when the spark acts, and that is when an electrode looks for a
        // partner.
        const int first = PlaceSparkWithLife(scene, ETRD, 2, 100, 100);
        const int second = scene.Place(ETRD, 120, 100);
        if (insulated)
            scene.Place(INSL, 110, 100);
        scene.RunFrames(1);

        if (insulated) {
            EXPECT_EQ(scene.Count(PLSM), 0);
            EXPECT_EQ(scene.Particle(second).type, ETRD);
            continue;
        }
        // The plasma fills the pixels strictly between the electrodes: 101 to 119 makes 19.
        EXPECT_EQ(scene.Count(PLSM), 19);
        EXPECT_EQ(scene.Particle(first).type, ETRD);
        // The electrode that fired rests with life 20, longer than the 4 after a spark that merely
        // runs out.
        EXPECT_EQ(scene.Particle(first).life, 20);
        EXPECT_EQ(scene.Particle(second).type, SPRK);
        EXPECT_EQ(scene.Particle(second).ctype, ETRD);
        // The partner's spark starts at 9, not 4, so it lasts longer than an ordinary one.
        EXPECT_EQ(scene.Particle(second).life, 9);
    }
}

TEST(Spark, AnArcsSparkHandsItselfOnWhenItsLifeIsFive)
{
    Scene scene;
    const int metal = scene.Place(METL, 101, 100);
    // Life 7 is 6 when the spark acts in the first frame and 5 in the second, so the metal must
    // still be idle after one frame and sparked after two.
    const int electrode = PlaceSparkWithLife(scene, ETRD, 7, 100, 100);
    scene.RunFrames(1);
    EXPECT_EQ(scene.Particle(metal).type, METL);

    scene.RunFrames(1);
    EXPECT_EQ(scene.Particle(electrode).type, ETRD);
    EXPECT_EQ(scene.Particle(electrode).life, 20);
    EXPECT_TRUE(SparkedAs(scene, 101, 100, METL));
    EXPECT_EQ(scene.Particle(metal).life, 4);
    // The metal is sparked without being heated.
    EXPECT_FLOAT_EQ(scene.Particle(metal).temp, 295.15f);
}

TEST(Spark, NobleGasLightsUpAsPlasmaAtTheEndOfItsSpark)
{
    for (const int blocked : {0, 1}) {
        SCOPED_TRACE(blocked);
        Scene scene;
        // Life 2 is down to 1 when the spark acts, which is the moment the gas lights up. A tmp of
        // 1 prevents it, and the particle then remains a spark.
        const int spark = PlaceSparkWithLife(scene, NBLE, 2, 100, 100);
        scene.Particle(spark).tmp = blocked;
        scene.Particle(spark).temp = 6000.0f;
        scene.RunFrames(1);
        if (blocked) {
            EXPECT_EQ(scene.Particle(spark).type, SPRK);
            continue;
        }
        EXPECT_EQ(scene.Particle(spark).type, PLSM);
        EXPECT_EQ(scene.Particle(spark).ctype, NBLE);
        EXPECT_EQ(scene.Particle(spark).tmp, 0x4);
        // The heat of 6000 is cut to 3500 when the gas turns into plasma.
        EXPECT_FLOAT_EQ(scene.Particle(spark).temp, 3500.0f);
        EXPECT_GE(scene.Particle(spark).life, 50);
        EXPECT_LT(scene.Particle(spark).life, 200);
        EXPECT_NEAR(scene.sim.PressureAt(100, 100), 1.0f, 0.01f);
    }
}

TEST(Spark, ATeslaCoilThrowsLightningOnlyWhenLargeEnough)
{
    const struct
    {
        int size;
        bool lightning;
    } cases[] = {{4, false}, {10, true}, {INT_MIN, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        // Seeding inside the loop gives every size the same sequence of random numbers, whatever
        // the cases before it used up.
        SeedRandom(1);
        Scene scene;
        scene.sim.gravityMode = GravityNone;
        const int coil = scene.Place(TESC, 100, 100, 0);
        // The coil's size is kept in tmp. INT_MIN stands for a damaged field and must act like a
        // coil that is too small.
        scene.Particle(coil).tmp = c.size;
        scene.Place(BTRY, 100, 102);
        bool seen = false;
        // Lightning comes by chance, so a large coil gets up to 100 frames and stops at the first
        // bolt, while a small one has to stay quiet through all of them.
        for (int frame = 0; frame < 100 && !seen; ++frame) {
            scene.RunFrames(1);
            seen = scene.Count(LIGH) > 0;
        }
        EXPECT_EQ(seen, c.lightning);
    }

    Scene scene;
    const int spark = PlaceSparkWithLife(scene, TESC, 4, 100, 100);
    scene.Particle(spark).tmp = 1000;
    scene.RunFrames(1);
    // A size of 1000 is cut to the limit of 300 as soon as the coil's spark acts.
    EXPECT_EQ(scene.Particle(spark).tmp, 300);
}

TEST(Spark, SparkedIronSplitsTheWaterAroundIt)
{
    SeedRandom(1);
    Scene scene;
    scene.sim.gravityMode = GravityNone;
    // Water above the iron, held in by diamond; a battery below keeps the iron sparking.
    for (int x = 98; x <= 102; ++x) {
        for (int y = 98; y <= 101; ++y) {
            // The water takes the three pixels at 99 to 101 directly above the iron, so each of
            // them touches it.
            const bool water = y == 99 && x >= 99 && x <= 101;
            if (x == 100 && y == 100)
                scene.Place(IRON, x, y);
            else
                scene.Place(water ? WATR : DMND, x, y);
        }
    }
    scene.Place(BTRY, 100, 102);
    bool split = false;
    for (int frame = 0; frame < 300 && !split; ++frame) {
        scene.RunFrames(1);
        // Either gas is proof enough, because one could already have reacted or moved on when the
        // frame ends.
        split = scene.Count(O2) + scene.Count(H2) > 0;
    }
    EXPECT_TRUE(split);
}
