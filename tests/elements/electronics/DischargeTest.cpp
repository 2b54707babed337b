/*
 * Calls the discharge directly on small hand-built scenes and looks at what it did to the
 * particles near a trigger. Spark and PlaceAt set up the trigger and its targets, then one call
 * with ManyPulses acts on the whole field, so no frames are run. The tests cover what a metal
 * spark breaks, what a semiconductor spark breaks on top of that, which particles act as triggers,
 * and how far a pulse reaches.
 */
#include "base/Random.h"
#include "elements/electronics/Element_EMP.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

// So many pulses that every chance of the discharge is all but certain; the generator is seeded all the same.
constexpr int ManyPulses = 5000;

// A spark on a fresh conductor of the given element.
int Spark(Scene& scene, int conductor, int x, int y)
{
    const int i = scene.Place(conductor, x, y);
    // Placing SPRK on a conductor turns the particle there into a spark and keeps its slot, so the
    // index stays good for the checks.
    EXPECT_EQ(scene.Place(SPRK, x, y), i);
    EXPECT_EQ(scene.Particle(i).type, SPRK);
    return i;
}

int PlaceAt(Scene& scene, int type, int x, int y, float kelvin)
{
    const int i = scene.Place(type, x, y);
    EXPECT_GE(i, 0);
    scene.Particle(i).temp = kelvin;
    return i;
}

} // namespace

TEST(Discharge, APlainSparkSparesMetalButBreaksSwitchesRaysAndDelays)
{
    Scene scene;
    const int spark = Spark(scene, METL, 100, 100);
    // Kept for comparison, since a spark on metal must come out of the discharge no hotter than it
    // went in.
    const float sparkKelvin = scene.Particle(spark).temp;
    const int metal = PlaceAt(scene, METL, 101, 100, 300);
    const int wifi = PlaceAt(scene, WIFI, 99, 100, 300);
    const int ray = PlaceAt(scene, ARAY, 100, 101, 300);
    const int delay = PlaceAt(scene, DLAY, 100, 99, 1000);
    const int swch = PlaceAt(scene, SWCH, 102, 101, 300);
    SeedRandom(4);

    EXPECT_EQ(Element_EMP::Discharge(scene.sim, ManyPulses), 0);

    EXPECT_EQ(scene.Particle(spark).type, SPRK);
    EXPECT_EQ(scene.Particle(spark).temp, sparkKelvin);
    EXPECT_EQ(scene.Particle(metal).type, METL);
    EXPECT_EQ(scene.Particle(metal).temp, 300.0f);
    EXPECT_EQ(scene.Particle(wifi).type, WIFI);
    EXPECT_EQ(scene.Particle(wifi).temp, 300.0f);
    EXPECT_EQ(scene.Particle(ray).type, BREC);
    // The delay is set to a random temperature between 273.15 and 528.15. It starts at 1000,
    // outside that range, so staying untouched would fail the upper bound.
    EXPECT_GE(scene.Particle(delay).temp, 273.15f);
    EXPECT_LE(scene.Particle(delay).temp, 528.15f);
    EXPECT_EQ(scene.Particle(swch).type, BREC);
    // The switch is not just broken but heated, and however many pulses hit it the temperature
    // stays within 9999.
    EXPECT_GT(scene.Particle(swch).temp, 300.0f);
    EXPECT_LE(scene.Particle(swch).temp, 9999.0f);
}

TEST(Discharge, ASemiconductorSparkBurnsOutWithTheMetalAroundIt)
{
    Scene scene;
    const int spark = Spark(scene, PSCN, 100, 100);
    const int metal = PlaceAt(scene, METL, 101, 100, 300);
    const int bent = PlaceAt(scene, BMTL, 99, 100, 300);
    const int wifi = PlaceAt(scene, WIFI, 100, 101, 300);
    SeedRandom(4);

    Element_EMP::Discharge(scene.sim, ManyPulses);

    const int sparkBecame = scene.Particle(spark).type;
    // Chance decides between the two outcomes, so either is accepted.
    EXPECT_TRUE(sparkBecame == BREC || sparkBecame == NTCT) << sparkBecame;
    // Unlike the metal spark in the test above, this one is heated by its own pulses until it
    // reaches the limit.
    EXPECT_EQ(scene.Particle(spark).temp, 9999.0f);
    EXPECT_EQ(scene.Particle(metal).type, BRMT);
    EXPECT_EQ(scene.Particle(bent).type, BRMT);
    // The same WIFI survives next to a spark on plain metal.
    EXPECT_EQ(scene.Particle(wifi).type, BREC);
    for (const int i : {metal, bent, wifi}) {
        EXPECT_GE(scene.Particle(i).temp, 0.0f);
        EXPECT_LE(scene.Particle(i).temp, 9999.0f);
    }
}

TEST(Discharge, OnlySparksSwitchesTurningOffAndLiveWireCarryThePulse)
{
    // A switch carries the pulse at life 5, between off at 0 and fully on at 10. A wire carries it
    // with ctype 1.
    const struct
    {
        const char* trigger;
        int type, life, ctype;
        bool carries;
    } cases[] = {
        {"switch turning off", SWCH, 5, 0, true}, {"idle switch", SWCH, 0, 0, false}, {"switch on", SWCH, 10, 0, false},
        {"live wire", WIRE, 0, 1, true},          {"dead wire", WIRE, 0, 0, false},   {"metal", METL, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        Scene scene;
        const int trigger = scene.Place(c.type, 100, 100);
        ASSERT_GE(trigger, 0);
        scene.Particle(trigger).life = c.life;
        scene.Particle(trigger).ctype = c.ctype;
        const int delay = PlaceAt(scene, DLAY, 101, 100, 1000);
        SeedRandom(8);

        Element_EMP::Discharge(scene.sim, ManyPulses);

        // The delay serves as a probe: a pulse resets it to at most 528.15, so it still reads
        // exactly 1000 only if none arrived.
        EXPECT_EQ(scene.Particle(delay).temp != 1000.0f, c.carries);
    }
}

TEST(Discharge, ThePulseReachesTwoPixelsLeftAndThreeRight)
{
    // Horizontally the reach runs from -2 to 3, vertically from -2 to 2, and the corner (3, 2) is
    // included.
    const struct
    {
        int dx, dy;
        bool reached;
    } cases[] = {
        {3, 0, true},   {-2, 0, true}, {0, 2, true},  {0, -2, true},  {3, 2, true},
        {-3, 0, false}, {4, 0, false}, {0, 3, false}, {0, -3, false}, {5, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "switch at " << c.dx << ", " << c.dy);
        Scene scene;
        Spark(scene, METL, 100, 100);
        const int swch = PlaceAt(scene, SWCH, 100 + c.dx, 100 + c.dy, 300);
        SeedRandom(6);

        Element_EMP::Discharge(scene.sim, ManyPulses);

        // A switch is the target because even a spark on plain metal breaks it, and idle it sends
        // out no pulse of its own.
        EXPECT_EQ(scene.Particle(swch).type, c.reached ? BREC : SWCH);
    }
}
