/*
 * Covers quartz and its powder: shattering on a pressure step, growth from the stock in tmp,
 * soaking up salt water, sharing stock and the shade from tmp2. Stock ties the tests together,
 * since salt water adds to it, growth spends it and sharing moves it between crystals. Motion
 * blocks growth, so a test can keep the stock still by giving the crystal a velocity or by leaving
 * it no empty neighbour. Random steps are seeded and repeated up to a limit.
 */
#include "base/Random.h"
#include "elements/ElementStep.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace ElementId;

// The pressure is set after the crystal is placed, so the first call sees the whole value as one
// step, and its sign does not matter. Both brackets fit a limit of a sixtieth of the temperature:
// 295.15 K gives about 4.92, between 4.8 and 5.0, and 100 K gives about 1.67, between 1.6 and 1.7.
TEST(Qrtz, ColdQuartzShattersOnSmallerPressureSteps)
{
    const struct
    {
        float kelvin;
        float step;
        bool shatters;
    } cases[] = {
        {295.15f, 4.8f, false}, {295.15f, 5.0f, true}, {295.15f, -5.0f, true}, {100, 1.6f, false}, {100, 1.7f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << " at " << c.kelvin << " K");
        Scene scene;
        const int quartz = scene.Place(QRTZ, 100, 100);
        scene.Particle(quartz).temp = c.kelvin;
        scene.SetPressure(100, 100, c.step);

        Behave(scene, quartz);

        EXPECT_EQ(scene.Particle(quartz).type, c.shatters ? PQRT : QRTZ);
        EXPECT_EQ(scene.Particle(quartz).life, c.shatters ? 5 : 0);
    }
}

TEST(Qrtz, ShatteredPowderStaysSettledAndNeverGrows)
{
    Scene scene;
    SeedRandom(1);
    const int powder = scene.Place(PQRT, 100, 100);
    // A life of 8 falls to 5 and stays there. While it does, the stock of 5 is not spent, though
    // there are empty pixels all round.
    scene.Particle(powder).life = 8;
    scene.Particle(powder).tmp = 5;
    for (int call = 0; call < 100; call++)
        Behave(scene, powder);
    EXPECT_EQ(scene.Particle(powder).life, 5);
    EXPECT_EQ(scene.Particle(powder).tmp, 5);
    EXPECT_EQ(scene.Count(QRTZ), 0);
}

TEST(Qrtz, RestingCrystalGrowsOnePixelAFrameInItsOwnColour)
{
    for (const int type : {QRTZ, PQRT}) {
        SCOPED_TRACE(type);
        Scene scene;
        SeedRandom(1);
        const int crystal = scene.Place(type, 100, 100);
        scene.Particle(crystal).tmp = 3;
        scene.Particle(crystal).tmp2 = 7;
        scene.Particle(crystal).temp = 280;

        int calls = 0;
        // Stops at the first new pixel, so that exactly one unit of stock has been spent when the
        // sums are checked.
        while (scene.Count(QRTZ) + scene.Count(PQRT) < 2 && calls < 100) {
            Behave(scene, crystal);
            calls++;
        }

        ASSERT_EQ(scene.Count(QRTZ) + scene.Count(PQRT), 2);
        EXPECT_EQ(scene.Particle(crystal).type, QRTZ); // powder that grows is crystal again
        // One unit of stock went into the new pixel; the rest may have been shared with it.
        int stock = scene.Particle(crystal).tmp;
        for (int k = 0; k <= scene.sim.lastParticleIndex; k++) {
            const ParticleRecord& p = scene.Particle(k);
            if (k == crystal || p.type != QRTZ)
                continue;
            EXPECT_LE(std::abs(PixelOf(p.x) - 100), 1);
            EXPECT_LE(std::abs(PixelOf(p.y) - 100), 1);
            EXPECT_EQ(p.tmp2, 7);
            EXPECT_EQ(p.temp, 280);
            // Spent crystal holds -1, which is a marker and not a debt, so only positive values
            // are added. Starting from 3, one unit pays for the pixel and 2 must remain between
            // the two crystals.
            if (p.tmp > 0)
                stock += p.tmp;
        }
        EXPECT_EQ(stock, 2);
    }
}

TEST(Qrtz, MovingCrystalDoesNotGrow)
{
    Scene scene;
    SeedRandom(1);
    const int crystal = scene.Place(QRTZ, 100, 100);
    scene.Particle(crystal).tmp = 3;
    // The crystal has stock and empty neighbours, so its speed is the only thing that holds growth
    // back.
    scene.Particle(crystal).vx = 0.5f;
    for (int call = 0; call < 50; call++)
        Behave(scene, crystal);
    EXPECT_EQ(scene.Count(QRTZ), 1);
    EXPECT_EQ(scene.Particle(crystal).tmp, 3);
}

TEST(Qrtz, SaltWaterIsSoakedUpIntoStock)
{
    Scene scene;
    SeedRandom(1);
    const int crystal = scene.Place(QRTZ, 100, 100);
    scene.Particle(crystal).vx = 1; // moving, so that the stock stays
    scene.Place(SLTW, 101, 100);

    for (int call = 0; call < 5000 && scene.Count(SLTW); call++)
        Behave(scene, crystal);

    EXPECT_EQ(scene.Count(SLTW), 0);
    // The water particle vanishes and is worth one unit of stock.
    EXPECT_EQ(scene.Particle(crystal).tmp, 1);
}

TEST(Qrtz, StockFlowsToPoorerCrystalOnly)
{
    // The crystal is boxed in by spent crystal (stock -1), so it cannot grow; two pixels to its right lies the
    // candidate.
    const struct
    {
        int type;
        int stock;
        bool receives;
    } cases[] = {{QRTZ, 0, true}, {QRTZ, 9, true}, {PQRT, 0, false}, {QRTZ, -1, false}, {QRTZ, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " with stock " << c.stock);
        Scene scene;
        SeedRandom(1);
        const int crystal = scene.Place(QRTZ, 100, 100);
        scene.Particle(crystal).tmp = 10;
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
                if (dx || dy)
                    scene.Particle(scene.Place(QRTZ, 100 + dx, 100 + dy)).tmp = -1;
        const int poorer = scene.Place(c.type, 102, 100);
        scene.Particle(poorer).tmp = c.stock;

        // The loop ends with the first gift, because further calls could move more stock and spoil
        // the exact sums. In the cases that must not receive, it runs through all 300 calls.
        for (int call = 0; call < 300 && scene.Particle(crystal).tmp == 10; call++)
            Behave(scene, crystal);

        if (c.receives) {
            // The gift is half the difference, but at least one unit. Against 0 it is 5, leaving 5
            // and 5; against 9 the half rounds down to 0, so one unit moves and the two end at 10
            // and 9.
            const int given = (10 - c.stock) / 2 > 0 ? (10 - c.stock) / 2 : 1;
            EXPECT_EQ(scene.Particle(poorer).tmp, c.stock + given);
            EXPECT_EQ(scene.Particle(crystal).tmp, 10 - given);
        } else {
            EXPECT_EQ(scene.Particle(poorer).tmp, c.stock);
            EXPECT_EQ(scene.Particle(crystal).tmp, 10);
        }
    }
}

// The shade moves 16 steps for each unit away from 5, so 0 darkens by 80 and 10 brightens by 80.
// Green then reaches 221 + 80 = 301: the look is compared before any limit to a byte.
TEST(Qrtz, ShadeFollowsTmp2)
{
    Scene scene;
    const int crystal = scene.Place(QRTZ, 100, 100);
    for (const int tmp2 : {0, 5, 10}) {
        scene.Particle(crystal).tmp2 = tmp2;
        const ParticleLook look = LookOf(scene, crystal);
        EXPECT_EQ(look.red, 0xAA + (tmp2 - 5) * 16);
        EXPECT_EQ(look.green, 0xDD + (tmp2 - 5) * 16);
        EXPECT_EQ(look.blue, 0xDD + (tmp2 - 5) * 16);
    }
}
