/*
 * Checks three elements with odd rules: a train that puffs smoke, freeze water that spreads and
 * then turns to ice, and an element that cannot be placed at all.
 */
#include "base/Random.h"
#include "elements/ElementStep.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

TEST(Mort, TheSteamTrainPuffsSmokeIntoThePixelAboveItWhenFree)
{
    Scene scene;
    const int train = scene.Place(MORT, 100, 100);
    EXPECT_EQ(scene.Particle(train).vx, 2);

    EXPECT_EQ(Behave(scene, train), 0);
    EXPECT_EQ(scene.TypeAt(100, 99), SMKE);
    // Behave does not move the train, so the second call finds its own smoke still above it and
    // adds none.
    Behave(scene, train);
    EXPECT_EQ(scene.Count(SMKE), 1);
}

TEST(Frzw, FreezeWaterSpreadsThroughWater)
{
    Scene scene;
    SeedRandom(1);
    const int freeze = scene.Place(FRZW, 100, 100);
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if (dx || dy)
                scene.Place(WATR, 100 + dx, 100 + dy);

    Behave(scene, freeze);
    const int afterOne = scene.Count(FRZW);
    for (int call = 0; call < 200; call++)
        Behave(scene, freeze);

    // One call must not convert all eight neighbours at once.
    EXPECT_LT(afterOne, 9);
    EXPECT_EQ(scene.Count(WATR), 0);
    // Spreading converts particles and neither makes nor loses any: the nine placed are still
    // nine, some perhaps already ice.
    EXPECT_EQ(scene.Count(FRZW) + scene.Count(ICEI), 9);
}

TEST(Frzw, FreshFreezeWaterWaitsAndSpentFreezeWaterFreezesIntoCoolingIce)
{
    Scene scene;
    SeedRandom(1);
    const int freeze = scene.Place(FRZW, 100, 100);
    ASSERT_EQ(scene.Particle(freeze).life, 100);
    for (int call = 0; call < 2000; call++)
        Behave(scene, freeze);
    EXPECT_EQ(scene.Particle(freeze).type, FRZW);

    // Behave does not count life down, so the test sets it to 0 by hand to let the freezing start.
    scene.Particle(freeze).life = 0;
    scene.Particle(freeze).temp = 120;
    // The call count equals the bound when nothing changed, so a smaller one proves the change.
    ASSERT_LT(BehaveUntilChanged(scene, freeze, 5000), 5000);
    EXPECT_EQ(scene.Particle(freeze).type, ICEI);
    EXPECT_EQ(scene.Particle(freeze).ctype, FRZW);
    EXPECT_EQ(scene.Particle(freeze).temp, 0);
}

TEST(Bran, CanNeverBeMadeNorFound)
{
    Scene scene;
    EXPECT_EQ(scene.Place(BRAN, 100, 100), -1);
    EXPECT_EQ(scene.sim.PlaceParticle(-3, 100, 100, BRAN, -1), -1);
    EXPECT_EQ(scene.Count(BRAN), 0);
    EXPECT_FALSE(scene.sim.elementsAcquired[BRAN]);
}
