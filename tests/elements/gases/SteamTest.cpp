/*
 * Checks what steam turns into through cooling, churning, salty lava and rubidium, and how fast
 * steam from burning loses heat. Most reactions are driven by repeated Behave calls on one
 * particle with a fixed seed, but condensing is part of the frame and not of the element's step,
 * so that test runs whole frames. Steam wholly surrounded by steam is tested apart, since a
 * separate scan handles it and has to give the same results.
 */
#include "base/Random.h"
#include "elements/ElementStep.h"
#include "particles/NeighbourOrder.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

TEST(Steam, CondensesIntoDistilledWaterOrFreezesIntoRime)
{
    const struct
    {
        float kelvin;
        int becomes;
    } cases[] = {{300, DSTW}, {250, RIME}, {380, WTRV}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kelvin);
        Scene scene;
        SeedRandom(1);
        const int steam = scene.Place(WTRV, 100, 100);
        scene.Particle(steam).temp = c.kelvin;
        scene.Particle(steam).life = 5;

        // A particle changes state in the frames in which it exchanges heat, which is by chance.
        for (int frame = 0; frame < 100 && scene.Particle(steam).type == WTRV; frame++)
            scene.RunFrames(1);

        // The slot index is used and not the pixel, as the particle may have moved while the
        // frames ran.
        EXPECT_EQ(scene.Particle(steam).type, c.becomes);
        if (c.becomes != WTRV) {
            EXPECT_EQ(scene.Particle(steam).life, 0);
        }
    }
}

// Churn adds up the speeds of both particles without regard to sign or axis: 10 and -10 make 20,
// which is just enough, while 9.75 and -9.75 make 19.5, which is not.
TEST(Steam, ChurningSteamMakesLightning)
{
    for (const float speed : {20.0f, 19.5f}) {
        SCOPED_TRACE(speed);
        Scene scene;
        SeedRandom(1);
        const int steam = scene.Place(WTRV, 100, 100);
        const int other = scene.Place(WTRV, 101, 100);
        scene.Particle(steam).vx = speed / 2;
        scene.Particle(other).vy = -speed / 2;

        BehaveUntilChanged(scene, steam, 1000);

        EXPECT_EQ(scene.Particle(steam).type, speed >= 20 ? LIGH : WTRV);
    }
}

TEST(Steam, SteamAmongSteamMakesLightningWhicheverNeighbourChurnsIt)
{
    // Each of the eight neighbours in turn churns the steam, just enough or just too little.
    for (int k = 0; k < 8; k++) {
        for (const float speed : {20.0f, 19.5f}) {
            SCOPED_TRACE(testing::Message() << "neighbour " << k << ", churn " << speed);
            Scene scene;
            SeedRandom(1);
            const int steam = scene.Place(WTRV, 100, 100);
            int churning = -1;
            for (int n = 0; n < 8; n++) {
                const int other = scene.Place(WTRV, 100 + NeighbourDx[n], 100 + NeighbourDy[n]);
                if (n == k)
                    churning = other;
            }
            // One neighbour carries the whole churn and the other seven rest, so a scan that
            // skipped any of the eight positions would fail for that k.
            scene.Particle(churning).vy = speed;

            BehaveUntilChanged(scene, steam, 1000);

            EXPECT_EQ(scene.Particle(steam).type, speed >= 20 ? LIGH : WTRV);
        }
    }
}

TEST(Steam, CalmSteamAmongSteamFromBurningStillCools)
{
    Scene scene;
    const int steam = scene.Place(WTRV, 100, 100);
    for (int n = 0; n < 8; n++)
        scene.Place(WTRV, 100 + NeighbourDx[n], 100 + NeighbourDy[n]);
    scene.Particle(steam).ctype = FIRE;
    scene.Particle(steam).temp = 1500;
    // The counter is read before the call and compared as a difference, so what it held before
    // does not matter.
    const long calmScans = scene.sim.shortForms.ownKindScans[WTRV];

    Behave(scene, steam);

    // The scan among its own kind must not skip the cooling: one call takes 1500 K to 1498.5 K.
    EXPECT_FLOAT_EQ(scene.Particle(steam).temp, 1500 * 0.999f);
    EXPECT_EQ(scene.sim.shortForms.ownKindScans[WTRV], calmScans + 1);
}

TEST(Steam, SaltyLavaTurnsItIntoAcid)
{
    // What counts is the ctype of the lava, the element it is molten from: molten stone beside the
    // steam does nothing in 500 calls.
    for (const int molten : {SALT, STNE}) {
        SCOPED_TRACE(molten);
        Scene scene;
        SeedRandom(1);
        const int steam = scene.Place(WTRV, 100, 100);
        const int lava = scene.Place(LAVA, 101, 100);
        scene.Particle(lava).ctype = molten;

        BehaveUntilChanged(scene, steam, 500);

        EXPECT_EQ(scene.Particle(steam).type, molten == SALT ? ACID : WTRV);
    }
}

TEST(Steam, BurnsWarmRubidiumOnlyOutsideLegacyMode)
{
    // With legacyEnable set the same warm pair stays as it is through all 2000 calls.
    for (const int legacy : {0, 1}) {
        SCOPED_TRACE(legacy);
        Scene scene;
        SeedRandom(1);
        scene.sim.legacyEnable = legacy;
        const int steam = scene.Place(WTRV, 100, 100);
        scene.Place(RBDM, 101, 100);
        scene.Particle(steam).temp = 400;

        BehaveUntilChanged(scene, steam, 2000);

        EXPECT_EQ(scene.Particle(steam).type, legacy ? WTRV : FIRE);
        if (!legacy) {
            EXPECT_EQ(scene.Particle(steam).life, 4);
            // The flame keeps WATR in its ctype, so it still records what the steam came from.
            EXPECT_EQ(scene.Particle(steam).ctype, WATR);
        }
    }
}

TEST(Steam, SteamFromBurningCoolsFasterWhileVeryHot)
{
    const struct
    {
        int ctype;
        float kelvin;
        // Both conditions are needed: a ctype of FIRE and a temperature above 1273 K. The second
        // row lacks the first, and the third sits exactly on the limit and stays unchanged.
        float after;
    } cases[] = {{FIRE, 1500, 1500 * 0.999f}, {NONE, 1500, 1500}, {FIRE, 1273, 1273}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ctype << ", " << c.kelvin << " K");
        Scene scene;
        const int steam = scene.Place(WTRV, 100, 100);
        scene.Particle(steam).ctype = c.ctype;
        scene.Particle(steam).temp = c.kelvin;

        Behave(scene, steam);

        EXPECT_FLOAT_EQ(scene.Particle(steam).temp, c.after);
    }
}
