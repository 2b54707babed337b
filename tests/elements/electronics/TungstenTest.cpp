/*
 * Follows a tungsten particle through burning, melting, shattering and glowing. Burning and
 * melting are tested by calling Behave for that one particle, which gives 1 when it burst or
 * melted and 0 when nothing happened; shattering needs whole frames at a set pressure. Because the
 * outcomes are random, the tests seed the generator and repeat the call many times.
 */
#include "base/Random.h"
#include "elements/ElementStep.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

TEST(Tung, WhiteHotTungstenInOxygenBurstsEveryFrame)
{
    Scene scene;
    // Seeded once before the loop, so the 200 trials draw different numbers; seeding in each trial
    // would repeat a single outcome.
    SeedRandom(1);
    int jumps = 0;
    for (int trial = 0; trial < 200; trial++) {
        scene.sim.ClearAll();
        const int tungsten = scene.Place(TUNG, 100, 100);
        scene.Place(O2, 101, 100);
        scene.Particle(tungsten).temp = 2500;

        ASSERT_EQ(Behave(scene, tungsten), 1);

        const ParticleRecord& p = scene.Particle(tungsten);
        if (p.type == TUNG) {
            // The rare blast: a pressure jump, a new heat past the melting point, a fling.
            jumps++;
            EXPECT_FLOAT_EQ(scene.sim.PressureAt(100, 100), 50);
            // These bounds are 200 and 800 above 3695, the heat at which the glow is at its
            // fullest in the last test here.
            EXPECT_GE(p.temp, 3895);
            EXPECT_LT(p.temp, 4495);
        } else if (p.type == LAVA) {
            EXPECT_EQ(p.ctype, TUNG);
        } else {
            EXPECT_EQ(p.type, FIRE);
        }
    }
    EXPECT_GT(jumps, 0);
}

TEST(Tung, WithoutBurningItMeltsOnlyPastItsMeltingPoint)
{
    // Oxygen below burning heat, and heat below the melting point without oxygen.
    for (const float kelvin : {2300.0f, 3600.0f}) {
        Scene scene;
        const int tungsten = scene.Place(TUNG, 100, 100);
        // Only the 2300 case gets oxygen; at 3600 the particle is hot enough to burn, so oxygen
        // would make it burst.
        if (kelvin < 2400)
            scene.Place(O2, 101, 100);
        scene.Particle(tungsten).temp = kelvin;
        for (int call = 0; call < 500; call++)
            ASSERT_EQ(Behave(scene, tungsten), 0);
        EXPECT_EQ(scene.Particle(tungsten).type, TUNG);
    }

    Scene scene;
    SeedRandom(1);
    const int tungsten = scene.Place(TUNG, 100, 100);
    scene.Particle(tungsten).temp = 3700;
    int result = 0;
    // Melting at 3700 happens by chance, so the call is repeated until it first gives something
    // other than 0.
    for (int call = 0; call < 500 && result == 0; call++)
        result = Behave(scene, tungsten);
    EXPECT_EQ(result, 1);
}

TEST(Tung, ASuddenPressureChangeShattersIt)
{
    for (const float step : {0.6f, -0.6f, 0.4f}) {
        SCOPED_TRACE(step);
        Scene scene;
        scene.sim.gravityMode = GravityNone;
        const int tungsten = scene.Place(TUNG, 100, 100);
        // The pressure grows by the same step every frame. At 0.4 it adds up to 2.0 over five
        // frames and the tungsten still holds, so what counts is the change per frame and not the
        // total.
        for (int frame = 1; frame <= 5 && scene.Particle(tungsten).type == TUNG; frame++)
            RunFrameAtPressure(scene, 100, 100, step * frame);
        const bool shatters = step > 0.5f || step < -0.5f;
        EXPECT_EQ(scene.Particle(tungsten).type, shatters ? BRMT : TUNG);
        if (shatters) {
            EXPECT_EQ(scene.Particle(tungsten).ctype, TUNG);
        }
    }
}

TEST(Tung, GlowsRedHotOverTheLastStretchBelowItsMeltingPoint)
{
    // The glow rises evenly over the 1500 degrees from 2195 to 3695. At 2945 half of that is
    // reached, giving 258 of the full 516 red, and at 5000 it stays at the full value.
    const struct
    {
        float kelvin;
        int fireRed, fireGreen, fireBlue;
    } cases[] = {{2000, 0, 0, 0}, {2195, 0, 0, 0}, {2945, 258, 156, 112}, {3695, 516, 312, 224}, {5000, 516, 312, 224}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kelvin);
        Scene scene;
        const int tungsten = scene.Place(TUNG, 100, 100);
        scene.Particle(tungsten).temp = c.kelvin;
        const ParticleLook look = LookOf(scene, tungsten);
        const bool glows = c.fireRed > 0;
        EXPECT_NEAR(look.fireRed, c.fireRed, 1);
        EXPECT_NEAR(look.fireGreen, c.fireGreen, 1);
        EXPECT_NEAR(look.fireBlue, c.fireBlue, 1);
        EXPECT_EQ(look.fireAlpha, glows ? 30 : 0);
        // The sum is not capped at 255: at full glow red is 80 + 516 = 596.
        EXPECT_EQ(look.red, 0x50 + look.fireRed);
        EXPECT_EQ(look.flags, glows ? LookPlain | LookFireAdd : LookPlain);
    }
}
