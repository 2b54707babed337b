/*
 * Checks the reactions of salt water, snow, rime and sand with a neighbour placed beside them.
 * Each scene steps chosen particles directly with Behave, so the neighbours do not act on their
 * own and any change comes from the particle under test. Reactions that depend on chance are
 * repeated up to a limit after seeding, while the others must happen within one or two calls.
 */
#include "base/Random.h"
#include "elements/ElementStep.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

// The usual spot for the particle under test. A second experiment in the same scene goes to column
// 200, too far off to interfere.
constexpr int X = 100, Y = 100;

} // namespace

TEST(SaltWater, PutsOutFireExceptTheFireItMakesItself)
{
    // Fire left by water that burned rubidium carries WATR as its ctype, as the rubidium test
    // below checks. Salt water must spare that fire and put out fire with a ctype of 0.
    for (const int ctype : {0, WATR}) {
        SCOPED_TRACE(ctype);
        Scene scene;
        const int water = scene.Place(SLTW, X, Y);
        const int fire = scene.Place(FIRE, X + 1, Y);
        scene.Particle(fire).ctype = ctype;

        Behave(scene, water);

        EXPECT_EQ(scene.Count(FIRE), ctype == WATR ? 1 : 0);
    }
}

TEST(SaltWater, KillsPlantsAndDissolvesSalt)
{
    for (const int neighbour : {PLNT, SALT}) {
        SCOPED_TRACE(neighbour);
        Scene scene;
        SeedRandom(1);
        const int water = scene.Place(SLTW, X, Y);
        const int other = scene.Place(neighbour, X, Y - 1);

        // The loop watches the neighbour, because the salt water itself keeps its type in both
        // cases.
        for (int call = 0; call < 20000 && scene.Particle(other).type == neighbour; call++)
            Behave(scene, water);

        // Salt turns into more salt water, while the plant leaves an empty slot.
        EXPECT_EQ(scene.Particle(other).type, neighbour == SALT ? SLTW : NONE);
        EXPECT_EQ(scene.Particle(water).type, SLTW);
    }
}

TEST(SaltWater, BurnsRubidiumWhenWarmOrInLegacyMode)
{
    // 285.15 K is 12 degrees Celsius and is itself still too cold, while 286 K burns. Legacy mode
    // drops the temperature condition.
    const struct
    {
        int legacy;
        float kelvin;
        bool burns;
    } cases[] = {{0, 285.15f, false}, {1, 285.15f, true}, {0, 286, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "legacy " << c.legacy << ", " << c.kelvin << " K");
        Scene scene;
        SeedRandom(1);
        scene.sim.legacyEnable = c.legacy;
        const int water = scene.Place(SLTW, X, Y);
        scene.Place(LRBD, X + 1, Y);
        scene.Particle(water).temp = c.kelvin;

        BehaveUntilChanged(scene, water, 2000);

        EXPECT_EQ(scene.Particle(water).type, c.burns ? FIRE : SLTW);
        if (c.burns) {
            EXPECT_EQ(scene.Particle(water).life, 4);
            EXPECT_EQ(scene.Particle(water).ctype, WATR);
        }
    }
}

TEST(SaltWater, BrokenCoalMakesSoapInEveryTenthSlot)
{
    Scene scene;
    // Water and coal are placed in turn, so water k lands in slot 2k: the last one is in slot 20,
    // which reacts, and the one before it in slot 18, which does not.
    int water[11];
    for (int k = 0; k < 11; k++) {
        water[k] = scene.Place(SLTW, 20 + 10 * k, Y);
        scene.Place(BCOL, 20 + 10 * k, Y + 1);
    }
    ASSERT_EQ(water[10] % 10, 0);

    EXPECT_EQ(Behave(scene, water[9]), 0);
    EXPECT_EQ(Behave(scene, water[10]), 1);

    EXPECT_EQ(scene.Particle(water[9]).type, SLTW);
    EXPECT_EQ(scene.Particle(water[10]).type, SOAP);
    // Eleven grains of coal were placed and the one reaction used up one of them.
    EXPECT_EQ(scene.Count(BCOL), 10);
}

TEST(Snow, SaltMeltsItIntoSaltWater)
{
    // Both partners must end as salt water, so a grain of salt dissolves along with the snow it
    // melts.
    for (const int salt : {SALT, SLTW}) {
        SCOPED_TRACE(salt);
        Scene scene;
        SeedRandom(1);
        const int snow = scene.Place(SNOW, X, Y);
        const int other = scene.Place(salt, X, Y + 1);

        BehaveUntilChanged(scene, snow, 5000);

        EXPECT_EQ(scene.Particle(snow).type, SLTW);
        EXPECT_EQ(scene.Particle(other).type, SLTW);
    }
}

TEST(Snow, SnowFromFreezeWaterGoesOnCooling)
{
    for (const int ctype : {FRZW, WATR}) {
        SCOPED_TRACE(ctype);
        Scene scene;
        const int snow = scene.Place(SNOW, X, Y);
        scene.Particle(snow).ctype = ctype;
        // Close enough to absolute zero that two calls have to stop at exactly 0 instead of going
        // below it.
        scene.Particle(snow).temp = 1.5f;

        Behave(scene, snow);
        Behave(scene, snow);

        EXPECT_FLOAT_EQ(scene.Particle(snow).temp, ctype == FRZW ? 0 : 1.5f);
    }
}

TEST(Rime, SparksAndFogTurnItIntoFog)
{
    Scene scene;
    SeedRandom(1);
    const int sparked = scene.Place(RIME, X, Y);
    const int metal = scene.Place(METL, X + 1, Y);
    // Placing a spark on metal turns the metal itself into SPRK in its own slot, which the next
    // check makes sure of.
    ASSERT_GE(scene.sim.PlaceParticle(-1, X + 1, Y, SPRK, -1), 0);
    ASSERT_EQ(scene.Particle(metal).type, SPRK);
    const int fogged = scene.Place(RIME, 200, Y);
    const int fog = scene.Place(FOG, 201, Y);
    // This spent fog comes before the live one in scan order. The rime ends with a life of 30, so
    // it took its life from the live fog and not the 0 from here.
    const int spent = scene.Place(FOG, 200, Y + 1);
    scene.Particle(fog).life = 30;
    scene.Particle(spent).life = 0;

    Behave(scene, sparked);
    Behave(scene, fogged);

    EXPECT_EQ(scene.Particle(sparked).type, FOG);
    // Fog made by a spark has no life to copy, so it draws one of the fifty values from 60 to 109.
    EXPECT_GE(scene.Particle(sparked).life, 60);
    EXPECT_LE(scene.Particle(sparked).life, 109);
    EXPECT_EQ(scene.Particle(fogged).type, FOG);
    EXPECT_EQ(scene.Particle(fogged).life, 30);
}

TEST(Sand, WaterAndDustTogetherMakeGooOfOneOfEach)
{
    Scene scene;
    const int sand = scene.Place(SAND, X, Y);
    const int firstDust = scene.Place(DUST, X - 1, Y - 1);
    scene.Place(DUST, X + 1, Y - 1);
    const int firstWater = scene.Place(WATR, X - 1, Y + 1);
    scene.Place(WATR, X + 1, Y + 1);
    // A control with water but no dust, which must stay sand.
    const int onlyWater = scene.Place(SAND, 200, Y);
    scene.Place(WATR, 201, Y);

    EXPECT_EQ(Behave(scene, sand), 1);
    EXPECT_EQ(Behave(scene, onlyWater), 0);

    EXPECT_EQ(scene.Particle(sand).type, GOO);
    // The last of each in scan order goes.
    EXPECT_EQ(scene.Particle(firstDust).type, DUST);
    EXPECT_EQ(scene.Particle(firstWater).type, WATR);
    EXPECT_EQ(scene.Count(DUST), 1);
    // Three waters were placed and one was used; the two left include the one beside the control.
    EXPECT_EQ(scene.Count(WATR), 2);
    EXPECT_EQ(scene.Particle(onlyWater).type, SAND);
}
