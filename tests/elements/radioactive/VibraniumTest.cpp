/*
 * Drives vibranium through its stages by calling its behaviour directly, mostly with the fields
 * set by hand. The particle gathers energy in tmp from heat and pressure. Past 1000 a countdown
 * starts in life, and its last step either turns the particle into exotic matter or, when tmp2 is
 * set, returns it to rest. Several tests fix the random seed first so that their draws repeat.
 */
#include "base/Random.h"
#include "elements/ElementStep.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

TEST(Vibr, QuietVibraniumStoresHeatAndPressureAsEnergy)
{
    // The two sources add up: 400 K gives 1 energy and costs 3 K, pressure 3 gives 7 and costs 1,
    // so both together give 8. Cold and negative pressure go the other way, rising by 3 K and by
    // 1, but tmp stops at 0.
    const struct
    {
        float kelvin;
        float pressure;
        int energy;
        float kelvinAfter;
        float pressureAfter;
    } cases[] = {
        {400, 0, 1, 397, 0},         {273.15f, 0, 0, 273.15f, 0},   {200, 0, 0, 203, 0}, // energy never below 0
        {273.15f, 3, 7, 273.15f, 2}, {273.15f, -3, 0, 273.15f, -2}, {400, 3, 8, 397, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kelvin << " K at pressure " << c.pressure);
        Scene scene;
        const int vibr = scene.Place(VIBR, 100, 100);
        scene.Particle(vibr).temp = c.kelvin;
        scene.SetPressure(100, 100, c.pressure);

        EXPECT_EQ(Behave(scene, vibr), 0);

        EXPECT_EQ(scene.Particle(vibr).tmp, c.energy);
        EXPECT_FLOAT_EQ(scene.Particle(vibr).temp, c.kelvinAfter);
        EXPECT_FLOAT_EQ(scene.sim.PressureAt(100, 100), c.pressureAfter);
        EXPECT_EQ(scene.Particle(vibr).life, 0);
    }
}

TEST(Vibr, PastAThousandTheCountdownStartsAndChargesQuietNeighbours)
{
    Scene scene;
    const int vibr = scene.Place(VIBR, 100, 100);
    const int other = scene.Place(VIBR, 101, 100);
    // The heat of 400 K is what tips it over: one more unit makes 1001, and the countdown starts
    // at 750 in the same call, which also hands 45 to the neighbour whose life is 0.
    scene.Particle(vibr).tmp = 1000;
    scene.Particle(vibr).temp = 400;
    scene.Particle(other).tmp = 2000; // richer, so that no energy flows to it

    Behave(scene, vibr);

    EXPECT_EQ(scene.Particle(vibr).life, 750);
    EXPECT_EQ(scene.Particle(other).tmp, 2045);
}

TEST(Vibr, EarlyInTheCountdownItNeitherSparksNorHeats)
{
    Scene scene;
    SeedRandom(1);
    const int vibr = scene.Place(VIBR, 100, 100);
    scene.Particle(vibr).life = 750;
    scene.Particle(vibr).tmp = 500;
    for (int dx = -1; dx <= 5; dx++)
        for (int dy = -1; dy <= 5; dy++)
            if (dx || dy)
                scene.Place(METL, 100 + dx, 100 + dy);

    for (int call = 0; call < 50; call++)
        Behave(scene, vibr);

    EXPECT_EQ(scene.Count(SPRK), 0);
    EXPECT_EQ(scene.Particle(vibr).tmp, 500);
    for (int k = 0; k <= scene.sim.lastParticleIndex; k++)
        if (scene.Particle(k).type == METL) {
            ASSERT_FLOAT_EQ(scene.Particle(k).temp, 295.15f);
        }
}

TEST(Vibr, LateInTheCountdownItHeatsAndSparksWhatLiesNear)
{
    Scene scene;
    SeedRandom(1);
    const int vibr = scene.Place(VIBR, 100, 100);
    scene.Particle(vibr).life = 200;
    // In contrast to life 750, where 500 energy stayed put, at life 200 the energy is spent and
    // must be down to 0 after these calls.
    scene.Particle(vibr).tmp = 100;
    for (int dx = -1; dx <= 5; dx++)
        for (int dy = -1; dy <= 5; dy++)
            if (dx || dy)
                scene.Place(METL, 100 + dx, 100 + dy);

    for (int call = 0; call < 20; call++)
        Behave(scene, vibr);

    EXPECT_GT(scene.Count(SPRK), 0);
    EXPECT_EQ(scene.Particle(vibr).tmp, 0);
    bool heated = false;
    // Testing for anything but vibranium, not for metal, keeps pixels that have already become
    // sparks in the search.
    for (int k = 0; k <= scene.sim.lastParticleIndex; k++)
        heated |= scene.Particle(k).type != VIBR && scene.Particle(k).temp >= 295.15f + 300;
    EXPECT_TRUE(heated);
}

TEST(Vibr, AtTheEndOfTheCountdownItExplodesIntoExoticMatter)
{
    Scene scene;
    SeedRandom(1);
    const int vibr = scene.Place(VIBR, 100, 100);
    scene.Particle(vibr).life = 1;

    EXPECT_EQ(Behave(scene, vibr), 1);

    EXPECT_EQ(scene.Particle(vibr).type, EXOT);
    EXPECT_EQ(scene.Particle(vibr).temp, 9000);
    EXPECT_GE(scene.Particle(vibr).tmp2, 0);
    EXPECT_LT(scene.Particle(vibr).tmp2, 1000);
    EXPECT_FLOAT_EQ(scene.sim.PressureAt(100, 100), 50);
    EXPECT_EQ(scene.Count(ELEC), 1);
    EXPECT_EQ(scene.Count(PHOT), 1);
    for (int k = 0; k <= scene.sim.lastParticleIndex; k++)
        if (k != vibr && scene.Particle(k).type) {
            EXPECT_EQ(scene.Particle(k).temp, 7000) << scene.Particle(k).type;
        }
}

TEST(Vibr, ColdFlameDefusesItAndItCalmsDownInstead)
{
    Scene scene;
    SeedRandom(1);
    const int vibr = scene.Place(VIBR, 100, 100);
    const int flame = scene.Place(HFLM, 101, 100);
    scene.Particle(vibr).life = 400;
    scene.Particle(vibr).tmp = 300;

    Behave(scene, vibr);
    EXPECT_EQ(scene.Particle(vibr).tmp2, 1);
    EXPECT_EQ(scene.Particle(vibr).tmp, 0);

    // With the flame gone, only the tmp2 mark it left can decide the last step: life 1 now ends in
    // a calm particle at 273.15 K, and the mark is cleared.
    scene.sim.RemoveParticle(flame);
    scene.Particle(vibr).life = 1;
    scene.Particle(vibr).temp = 500;
    EXPECT_EQ(Behave(scene, vibr), 0);
    EXPECT_EQ(scene.Particle(vibr).type, VIBR);
    EXPECT_EQ(scene.Particle(vibr).tmp2, 0);
    EXPECT_EQ(scene.Particle(vibr).tmp, 0);
    EXPECT_FLOAT_EQ(scene.Particle(vibr).temp, 273.15f);
    EXPECT_EQ(scene.Count(EXOT), 0);
}

TEST(Vibr, AntiAirBreaksItKeepingItsEnergyAndCountdown)
{
    // Life 0 is the quiet state and 600 a running countdown; breaking must carry over both fields
    // in either.
    for (const int life : {0, 600}) {
        SCOPED_TRACE(life);
        Scene scene;
        const int vibr = scene.Place(VIBR, 100, 100);
        scene.Place(ANAR, 100, 101);
        scene.Particle(vibr).life = life;
        scene.Particle(vibr).tmp = 400;

        Behave(scene, vibr);

        EXPECT_EQ(scene.Particle(vibr).type, BVBR);
        EXPECT_EQ(scene.Particle(vibr).tmp, 400);
        EXPECT_EQ(scene.Particle(vibr).life, life);
        EXPECT_FLOAT_EQ(scene.sim.PressureAt(100, 100), -1);
    }
}

TEST(Vibr, EnergyFlowsFromTheRicherToThePoorer)
{
    Scene scene;
    SeedRandom(1);
    const int rich = scene.Place(VIBR, 100, 100);
    const int poor = scene.Place(VIBR, 101, 100);
    scene.Particle(rich).tmp = 100;

    // Both are stepped in turn so that each can give to the other. The sum must stay exactly 100,
    // while the richer one may end anywhere from 48 to 52.
    for (int call = 0; call < 40; call++) {
        Behave(scene, rich);
        Behave(scene, poor);
    }

    EXPECT_EQ(scene.Particle(rich).tmp + scene.Particle(poor).tmp, 100);
    EXPECT_NEAR(scene.Particle(rich).tmp, 50, 2);
}

TEST(Vibr, HeatingNearTheFarEdgesReachesNothingOutsideTheField)
{
    Scene scene;
    SeedRandom(1);
    // The last pixel inside the margin in both directions, where offsets to the right and below
    // come closest to the field's end.
    const int vibr = scene.Place(VIBR, SimWidth - 1 - InnerMargin, SimHeight - 1 - InnerMargin);
    scene.Particle(vibr).tmp = 100;
    for (int call = 0; call < 200; call++) {
        // Setting life again before each call holds the countdown in one stage, in which the 100
        // energy is not yet spent.
        scene.Particle(vibr).life = 450;
        Behave(scene, vibr);
    }
    EXPECT_EQ(scene.Particle(vibr).type, VIBR);
    EXPECT_EQ(scene.Particle(vibr).tmp, 100);
}

TEST(Vibr, BrightensWithEnergyAndFlashesDuringTheCountdown)
{
    Scene scene;
    const int vibr = scene.Place(VIBR, 100, 100);

    scene.Particle(vibr).tmp = 500; // q = 50
    ParticleLook look = LookOf(scene, vibr);
    EXPECT_EQ(look.red, 100);
    EXPECT_EQ(look.green, 0x50 + 100);
    EXPECT_EQ(look.blue, 100);
    EXPECT_EQ(look.fireAlpha, 30);
    EXPECT_EQ(look.fireGreen, (0x50 + 100) / 2);
    EXPECT_EQ(look.flags, LookPlain | LookFireBlend);

    scene.Particle(vibr).tmp = 0;
    scene.Particle(vibr).life = 750; // |sin(e^0)| * 200 = 168
    look = LookOf(scene, vibr);
    EXPECT_EQ(look.red, 168);
    EXPECT_EQ(look.green, 255);
    EXPECT_EQ(look.blue, 168);
    EXPECT_EQ(look.fireAlpha, 90);
    EXPECT_EQ(look.fireGreen, 255);
    EXPECT_EQ(look.flags, LookFireBlend);

    // The mark a cold flame leaves swaps green and blue, so the flash turns from green to blue;
    // life is still 750, which keeps the 168.
    scene.Particle(vibr).tmp2 = 1;
    look = LookOf(scene, vibr);
    EXPECT_EQ(look.green, 168);
    EXPECT_EQ(look.blue, 255);
}
