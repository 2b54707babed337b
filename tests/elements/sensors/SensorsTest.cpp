/*
 * Checks detectors and invisible walls, either through whole frames or through a single update of
 * one particle. A detector scans a square around itself for its ctype and notes a find by setting
 * life to 1; on its next step it sparks the conductors near it. Tests that care only about
 * sparking therefore set life themselves and skip the search. Finding light also passes its
 * wavelengths on to filters, and the wall opens and closes with the air pressure.
 */
#include "elements/ElementChecks.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace ElementId;

namespace {

// A detector at (100, 100) looking for glass, with a metal conductor beside it.
struct DetectorScene
{
    Scene scene;
    int detector;

    explicit DetectorScene(int range = 2)
    {
        scene.sim.gravityMode = GravityNone;
        // The index has to be stored before Detector() is called, as that looks the particle up by
        // it.
        detector = scene.Place(DTEC, 100, 100);
        Detector().ctype = GLAS;
        Detector().tmp2 = range;
        scene.Place(METL, 99, 100);
    }

    ParticleRecord& Detector() { return scene.Particle(detector); }
    bool MetalSparked() const { return scene.TypeAt(99, 100) == SPRK; }
};

} // namespace

TEST(Detector, SparksItsConductorsTheFrameAfterItSeesItsElementInRange)
{
    // The range is half the side of a square: with 2 the corner (102, 102) is seen, but (103,
    // 100), three to the right, is not. With -1 not even the pixel next to the detector is seen.
    const struct
    {
        int range, x, y; // the glass
        bool seen;
    } cases[] = {
        {2, 102, 102, true}, {2, 98, 102, true}, {2, 103, 100, false}, {5, 103, 105, true}, {-1, 101, 100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "range " << c.range << ", glass at " << c.x << "," << c.y);
        DetectorScene s(c.range);
        s.scene.Place(GLAS, c.x, c.y);
        s.scene.RunFrames(1);
        EXPECT_EQ(s.Detector().life, c.seen ? 1 : 0);
        EXPECT_FALSE(s.MetalSparked());
        s.scene.RunFrames(1);
        EXPECT_EQ(s.MetalSparked(), c.seen);
    }
}

// Among detectors a detector has nothing to see, unless its element lies anywhere in the square of radius two;
// just beyond it nothing is seen.
TEST(Detector, AmongDetectorsItStillSeesItsElementAnywhereWithinTwoPixels)
{
    for (int dx = -3; dx <= 3; dx++) {
        for (int dy = -3; dy <= 3; dy++) {
            if (dx == 0 && dy == 0)
                continue;
            SCOPED_TRACE(testing::Message() << "glass at " << dx << ", " << dy);
            Scene scene;
            // Detectors fill the 5 x 5 block except where the glass goes. With an offset of 3 the
            // glass lies outside and the block is full.
            for (int x = -2; x <= 2; x++)
                for (int y = -2; y <= 2; y++)
                    if (x != dx || y != dy)
                        scene.Particle(scene.Place(DTEC, 100 + x, 100 + y)).ctype = GLAS;
            scene.Place(GLAS, 100 + dx, 100 + dy);
            const bool within = std::abs(dx) <= 2 && std::abs(dy) <= 2;

            const int detector = scene.At(100, 100);
            UpdateOnly(scene, detector);

            EXPECT_EQ(scene.Particle(detector).life, within ? 1 : 0);
            // The counter goes up only when the shortcut for having nothing to see applies; glass
            // within the square must prevent that.
            EXPECT_EQ(scene.sim.shortForms.quietScans[DTEC], within ? 0 : 1);
        }
    }
}

TEST(Detector, RangeIsAtMostTwentyFiveButSparkingDoesNotNeedOne)
{
    DetectorScene wide(40);
    wide.scene.RunFrames(1);
    EXPECT_EQ(wide.Detector().tmp2, 25);

    // Range -1 finds nothing, so the life of 1 set by hand is the sole cause of the spark; it is
    // used up in the same frame.
    DetectorScene blind(-1);
    blind.Detector().life = 1;
    blind.scene.RunFrames(1);
    EXPECT_TRUE(blind.MetalSparked());
    EXPECT_EQ(blind.Detector().life, 0);
}

TEST(Detector, LooksForOneGameOfLifeRuleOrAny)
{
    // For LIFE the detector's tmp holds the wanted rule: 3 matches 3 but not 5, while 0 accepts
    // rule 5 as well.
    const struct
    {
        int wanted, rule;
        bool seen;
    } cases[] = {{3, 3, true}, {3, 5, false}, {0, 5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "wanted " << c.wanted << ", rule " << c.rule);
        DetectorScene s;
        s.Detector().ctype = LIFE;
        s.Detector().tmp = c.wanted;
        // Game-of-Life steps run now and then; a lone cell is seen before it dies.
        s.scene.sim.PlaceParticle(-1, 101, 101, LIFE, c.rule);
        UpdateOnly(s.scene, s.detector);
        EXPECT_EQ(s.Detector().life, c.seen ? 1 : 0);
    }
}

TEST(Detector, SparksOnlyIdleConductorsThatAreNotInsulated)
{
    const struct
    {
        const char* what;
        int type;
        bool insulated;
        bool sparked;
    } cases[] = {
        {"metal", METL, false, true},       {"insulated metal", METL, true, false},
        {"water", WATR, false, false},      {"instant conductor", INST, false, false},
        {"salt water", SLTW, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        const int detector = scene.Place(DTEC, 100, 100);
        // This stands for a find made the step before, so the one update goes straight to
        // sparking.
        scene.Particle(detector).life = 1;
        scene.Place(c.type, 102, 100);
        if (c.insulated)
            scene.Place(INSL, 101, 100);
        UpdateOnly(scene, detector);
        EXPECT_EQ(scene.TypeAt(102, 100) == SPRK, c.sparked);
    }
}

TEST(Detector, HandsTheWavelengthsOfLightItSeesToTouchingFilterLines)
{
    const struct
    {
        const char* what;
        int type, tmp;
        bool handed;
    } cases[] = {{"photon", PHOT, 0, true}, {"light ray", BRAY, 0, true}, {"erasing ray", BRAY, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        const int detector = scene.Place(DTEC, 100, 100);
        int filters[3];
        // Filters at rows 101 to 103 form a line touching the detector; row 104 is empty, which
        // stops the handing on before row 105.
        for (int k = 0; k < 3; ++k) {
            filters[k] = scene.Place(FILT, 100, 101 + k);
            scene.Particle(filters[k]).ctype = 0x55;
        }
        const int beyond = scene.Place(FILT, 100, 105); // after a gap
        scene.Particle(beyond).ctype = 0x55;
        const int light = scene.Place(c.type, 98, 98);
        // A failed placement gives a negative index, which must not be used to look up the
        // particle below.
        ASSERT_GE(light, 0);
        scene.Particle(light).ctype = 0x1234;
        scene.Particle(light).tmp = c.tmp;

        UpdateOnly(scene, detector);

        for (const int f : filters)
            EXPECT_EQ(scene.Particle(f).ctype, c.handed ? 0x1234 : 0x55);
        EXPECT_EQ(scene.Particle(beyond).ctype, 0x55);
    }
}

TEST(InvisibleWall, OpensBeyondPressureFourEitherWay)
{
    // Exactly 4 in either direction keeps it closed; the size of the pressure counts, not its
    // sign.
    const struct
    {
        float pressure;
        bool open;
    } cases[] = {{4.5f, true}, {-4.5f, true}, {4.0f, false}, {-4.0f, false}, {0.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressure);
        Scene scene;
        const int i = scene.Place(INVIS, 100, 100);
        scene.SetPressure(100, 100, c.pressure);
        UpdateOnly(scene, i);
        EXPECT_EQ(scene.Particle(i).tmp, c.open ? 1 : 0);

        const Drawn drawn = Draw(scene.sim, scene.Particle(i));
        EXPECT_EQ(drawn.cacheable, 0);
        if (c.open) {
            EXPECT_EQ(drawn.look.flags, LookBlend);
            EXPECT_EQ(drawn.look.alpha, 100);
            EXPECT_EQ(drawn.look.red, 15);
            EXPECT_EQ(drawn.look.green, 0);
            EXPECT_EQ(drawn.look.blue, 150);
        } else {
            EXPECT_EQ(drawn.look.flags, LookPlain);
            EXPECT_EQ(drawn.look.alpha, 255);
            EXPECT_EQ(drawn.look.green, 0xCC);
        }
    }
}

TEST(InvisibleWall, NeverTakesThePixelOfAnotherParticle)
{
    Scene scene;
    scene.sim.gravityMode = GravityNone;
    const int sand = scene.Place(SAND, 100, 100);
    // The wall is put on the pixel the sand already holds. Without gravity the sand stays there,
    // so the frame tests whether the wall's update claims the pixel.
    ASSERT_GE(scene.sim.PlaceParticle(-3, 100, 100, INVIS, -1), 0);
    scene.RunFrames(1);
    EXPECT_EQ(scene.At(100, 100), sand);
}
