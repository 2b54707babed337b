/*
 * Checks how a sponge takes up, holds, shares and loses water, with its life field as the amount
 * held. Each test builds a fresh scene, sets life, temperature or pressure by hand, lets Behave or
 * LookOf act on the sponge, and reads back fields and particle counts. Tests whose outcome may
 * hang on random draws seed the generator first, so that a run can be repeated.
 */
#include "base/Random.h"
#include "elements/ElementStep.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

using namespace ElementId;

namespace {

constexpr int X = 100, Y = 100;

} // namespace

TEST(Sponge, SoaksUpOneUnitFromEachWaterNeighbourAtFirst)
{
    Scene scene;
    SeedRandom(1);
    const int sponge = scene.Place(SPNG, X, Y);
    scene.Place(WATR, X - 1, Y);
    scene.Place(DSTW, X + 1, Y);
    scene.Place(FRZW, X, Y + 1);

    Behave(scene, sponge);

    EXPECT_EQ(scene.Particle(sponge).life, 3);
    EXPECT_EQ(scene.Count(WATR) + scene.Count(DSTW) + scene.Count(FRZW), 0);
}

TEST(Sponge, AlsoTakesUpSaltWaterPasteAndSodaWater)
{
    const struct
    {
        int liquid;
        int leaves;
    } cases[] = {{SLTW, NONE}, {PSTE, CLST}, {CBNW, CO2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.liquid);
        Scene scene;
        SeedRandom(1);
        const int sponge = scene.Place(SPNG, X, Y);
        scene.Place(c.liquid, X + 1, Y);

        int calls = 0;
        // Uptake of these liquids may need several calls. Stopping at the first unit keeps life at
        // exactly 1, and the cap of 1000 turns a sponge that never soaks into a failed check
        // instead of an endless loop.
        while (scene.Particle(sponge).life == 0 && calls < 1000) {
            Behave(scene, sponge);
            calls++;
        }

        EXPECT_EQ(scene.Particle(sponge).life, 1);
        // Salt water may leave its salt behind or nothing at all, so its table entry is not
        // compared directly.
        if (c.liquid == SLTW)
            EXPECT_TRUE(scene.TypeAt(X + 1, Y) == NONE || scene.TypeAt(X + 1, Y) == SALT);
        else
            EXPECT_EQ(scene.TypeAt(X + 1, Y), c.leaves);
    }
}

TEST(Sponge, DripsWhenFullSqueezedOrHot)
{
    // One call lets out at most one unit into each of the eight free neighbours: 50 becomes 42 and
    // 10 becomes 2. A smaller amount stops at 0 and never goes negative. Pressure counts by size
    // whatever its sign, and exactly 3 is not yet enough.
    const struct
    {
        const char* name;
        int life;
        float pressure, kelvin;
        int lifeAfter;
    } cases[] = {
        {"full", 50, 0, 295.15f, 42},
        {"squeezed", 10, 3.5f, 295.15f, 2},
        {"pulled", 10, -3.5f, 295.15f, 2},
        {"at 3", 10, 3, 295.15f, 10},
        {"hot", 5, 0, 380, 0},
        {"nearly dry", 1, 3.5f, 295.15f, 0},
        {"any amount", INT_MAX, 0, 295.15f, INT_MAX - 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        const int sponge = scene.Place(SPNG, X, Y);
        scene.Particle(sponge).life = c.life;
        scene.Particle(sponge).temp = c.kelvin;
        scene.SetPressure(X, Y, c.pressure);

        Behave(scene, sponge);

        EXPECT_EQ(scene.Particle(sponge).life, c.lifeAfter);
        EXPECT_EQ(scene.Count(WATR), c.life - c.lifeAfter);
    }
}

TEST(Sponge, AtBoilingItGivesOffSteamAndCools)
{
    Scene scene;
    const int sponge = scene.Place(SPNG, X, Y);
    scene.Particle(sponge).life = 3;
    scene.Particle(sponge).temp = 374;

    Behave(scene, sponge);

    EXPECT_EQ(scene.Particle(sponge).life, 0);
    EXPECT_EQ(scene.Count(WTRV), 3);
    EXPECT_FLOAT_EQ(scene.Particle(sponge).temp, 374 - 3 * 20);
    // Each puff takes the sponge's temperature before that puff cools it by 20. The first, at the
    // upper left, has 374; the third, two steps down the same column, has 374 - 2 * 20 = 334.
    EXPECT_FLOAT_EQ(scene.Particle(scene.At(X - 1, Y - 1)).temp, 374);
    EXPECT_FLOAT_EQ(scene.Particle(scene.At(X - 1, Y + 1)).temp, 334);
}

TEST(Sponge, EvensOutWithTheSpongesAround)
{
    Scene scene;
    SeedRandom(1);
    const int wet = scene.Place(SPNG, X, Y);
    // Two columns and one row away, so the exchange has to reach past the adjacent pixels. The
    // total of 43 is odd, hence a final difference of 1 must be allowed.
    const int dry = scene.Place(SPNG, X + 2, Y + 1);
    scene.Particle(wet).life = 41;
    scene.Particle(dry).life = 2;

    for (int call = 0; call < 200; call++) {
        Behave(scene, wet);
        Behave(scene, dry);
    }

    EXPECT_EQ(scene.Particle(wet).life + scene.Particle(dry).life, 43);
    EXPECT_LE(std::abs(scene.Particle(wet).life - scene.Particle(dry).life), 1);
}

TEST(Sponge, DampsFireAndLosesWaterToItAsSteam)
{
    Scene scene;
    const int sponge = scene.Place(SPNG, X, Y);
    const int fire = scene.Place(FIRE, X - 1, Y);
    const int weak = scene.Place(FIRE, X + 1, Y);
    // The diamond only takes up a pixel: eight neighbours less two fires and one diamond leave
    // five for steam. The third lost at once, 10 of 30, does not cool the sponge; only the five
    // puffs do.
    scene.Place(DMND, X, Y - 1);
    scene.Particle(sponge).life = 30;
    scene.Particle(fire).life = 130;
    scene.Particle(weak).life = 3;

    Behave(scene, sponge);

    EXPECT_EQ(scene.Particle(fire).life, 128);
    EXPECT_EQ(scene.Particle(weak).life, 2);
    // A third goes at once; then steam fills the five empty pixels.
    EXPECT_EQ(scene.Count(WTRV), 5);
    EXPECT_EQ(scene.Particle(sponge).life, 30 - 10 - 5);
    EXPECT_FLOAT_EQ(scene.Particle(sponge).temp, 295.15f - 5 * 20);
}

TEST(Sponge, DarkensAsItFills)
{
    // Each unit takes 15 off every channel, down to floors of 50, 50 and 20. With 10 units red is
    // 255 - 150 = 105, while green would be 40 and stops at 50. A negative amount brightens with
    // no upper limit here, so red reaches 405.
    const struct
    {
        int life;
        int red, green, blue;
    } cases[] = {{0, 0xFF, 0xBE, 0x30}, {10, 105, 50, 20}, {50, 50, 50, 20}, {-10, 0xFF + 150, 0xBE + 150, 0x30 + 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.life);
        Scene scene;
        const int sponge = scene.Place(SPNG, X, Y);
        scene.Particle(sponge).life = c.life;

        const ParticleLook look = LookOf(scene, sponge);

        EXPECT_EQ(look.red, c.red);
        EXPECT_EQ(look.green, c.green);
        EXPECT_EQ(look.blue, c.blue);
    }
}

TEST(Sponge, ANonsensicalAmountIsSafeToSoakWith)
{
    for (const int life : {INT_MIN, -2, -3, -1000000}) {
        SCOPED_TRACE(life);
        Scene scene;
        SeedRandom(1);
        const int sponge = scene.Place(SPNG, X, Y);
        scene.Place(WATR, X + 1, Y);
        scene.Particle(sponge).life = life;

        Behave(scene, sponge);

        // Both no uptake and one unit pass. The bound life + 1 cannot overflow, as the values
        // tried are all negative.
        EXPECT_GE(scene.Particle(sponge).life, life);
        EXPECT_LE(scene.Particle(sponge).life, life + 1);
    }
}
