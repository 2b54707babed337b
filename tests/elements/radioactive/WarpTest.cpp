/*
 * Checks how a warp particle trades places with its neighbours, what stored energy does to it and
 * that it is not drawn. Its steps are called directly, and a box of one material ensures that
 * nothing else lies within two pixels of it. The seed is fixed before the steps that move or
 * energise it, so that their random draws repeat.
 */
#include "base/Random.h"
#include "elements/ElementStep.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

// A warp particle in a 5 x 5 box of the material.
int WarpInBox(Scene& scene, int material)
{
    const int warp = scene.Place(WARP, 100, 100);
    for (int dx = -2; dx <= 2; dx++)
        for (int dy = -2; dy <= 2; dy++)
            if (dx || dy)
                scene.Place(material, 100 + dx, 100 + dy);
    return warp;
}

} // namespace

TEST(Warp, NeverDisplacesDiamondOrCloners)
{
    for (const int material : {DMND, CLNE, WARP}) {
        Scene scene;
        SeedRandom(1);
        const int warp = WarpInBox(scene, material);
        // A trade would raise life, so finding the old value afterwards shows that none took
        // place.
        const int life = scene.Particle(warp).life;
        for (int call = 0; call < 50; call++) {
            // Each of its five attempts draws two numbers, though none of them can succeed.
            const long long draws = RandomDrawsMade();
            EXPECT_EQ(Behave(scene, warp), 0);
            EXPECT_EQ(RandomDrawsMade() - draws, 10);
        }
        EXPECT_EQ(scene.At(100, 100), warp);
        EXPECT_EQ(scene.Particle(warp).life, life);
    }
}

TEST(Warp, TradesPlacesWithWhatItFindsAndLivesFourFramesLongerEachTime)
{
    Scene scene;
    SeedRandom(1);
    const int warp = WarpInBox(scene, SAND);
    const int life = scene.Particle(warp).life;

    EXPECT_EQ(Behave(scene, warp), 0);

    // Exactly 4 means one trade in this call, although up to five attempts are made; two trades
    // would give 8.
    EXPECT_EQ(scene.Particle(warp).life, life + 4);
    const int wx = PixelOf(scene.Particle(warp).x);
    const int wy = PixelOf(scene.Particle(warp).y);
    // Joining the coordinates into one number makes this fail only when neither has changed; a
    // move along a single axis is enough.
    EXPECT_NE(wx * 1000 + wy, 100 * 1000 + 100);
    EXPECT_EQ(scene.At(wx, wy), warp);
    const int sand = scene.At(100, 100);
    ASSERT_GE(sand, 0);
    EXPECT_EQ(scene.Particle(sand).type, SAND);
    EXPECT_EQ(scene.Particle(sand).x, 100);
    EXPECT_EQ(scene.Particle(sand).y, 100);
    EXPECT_GE(scene.Particle(sand).vx, -1.5f);
    EXPECT_LE(scene.Particle(sand).vx, 1.5f);
    EXPECT_GE(scene.Particle(sand).vy, -2);
    EXPECT_LE(scene.Particle(sand).vy, 1);
    EXPECT_EQ(scene.Count(SAND), 24);
}

TEST(Warp, EnergisedWarpIsHotAndPushesTheAir)
{
    // The threshold for heat and electrons lies between 2000 and 3000, the one for pressure
    // between 3000 and 10000. At 10000 the 200 calls add up to a pressure of 400.
    const struct
    {
        int energy;
        float pressure; // gained per call
        bool hot;
    } cases[] = {{10000, 2, true}, {3000, 0, true}, {2000, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.energy);
        Scene scene;
        SeedRandom(1);
        const int warp = scene.Place(WARP, 100, 100);
        scene.Particle(warp).tmp2 = c.energy;
        for (int call = 0; call < 200; call++)
            Behave(scene, warp);
        EXPECT_FLOAT_EQ(scene.sim.PressureAt(100, 100), 200 * c.pressure);
        EXPECT_EQ(scene.Particle(warp).temp, c.hot ? 10000 : 295.15f);
        if (c.hot)
            EXPECT_GT(scene.Count(ELEC), 0);
        else
            EXPECT_EQ(scene.Count(ELEC), 0);
    }
}

TEST(Warp, IsNeverSeen)
{
    Scene scene;
    const int warp = scene.Place(WARP, 100, 100);
    const ParticleLook look = LookOf(scene, warp);
    EXPECT_EQ(look.alpha, 0);
    EXPECT_EQ(look.red | look.green | look.blue, 0);
    EXPECT_EQ(look.flags & PixelLooks, 0);
}
