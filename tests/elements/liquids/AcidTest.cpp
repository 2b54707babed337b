/*
 * Checks how acid spends its strength, which is kept in its life: on dissolving neighbours, on
 * failing to, and on sharing with other acid. Further tests cover the neighbours it reacts with
 * instead of dissolving and the tint its strength gives it. Behave drives the acid particle alone,
 * so the neighbours change only through what the acid does to them.
 */
#include "base/Random.h"
#include "elements/ElementStep.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

TEST(Acid, DissolvesItsNeighboursAndWarmsUp)
{
    Scene scene;
    SeedRandom(1);
    const int acid = scene.Place(ACID, 100, 100);
    scene.Place(WATR, 101, 100); // Hardness 20
    const float kelvin = scene.Particle(acid).temp;

    for (int call = 0; call < 1000 && scene.Count(WATR) > 0; call++)
        Behave(scene, acid);

    EXPECT_EQ(scene.Count(WATR), 0);
    EXPECT_EQ(scene.Particle(acid).life, 74);
    // The heat gained depends on the hardness of what was dissolved. One water particle is
    // dissolved once, so the gain is (60 - 20) * 7 = 280 K.
    EXPECT_FLOAT_EQ(scene.Particle(acid).temp, kelvin + (60 - 20) * 7);
}

TEST(Acid, WeakAcidIsUsedUpWhereItFailsToBite)
{
    // 50 is the highest life at which a failed attempt uses the acid up; at 51 it survives the
    // same failure.
    for (const int life : {50, 51}) {
        SCOPED_TRACE(life);
        Scene scene;
        SeedRandom(1);
        const int acid = scene.Place(ACID, 100, 100);
        scene.Place(GLAS, 101, 100); // Hardness 0: never dissolved
        scene.Particle(acid).life = life;

        const int result = Behave(scene, acid);

        EXPECT_EQ(result, life <= 50 ? 1 : 0);
        EXPECT_EQ(scene.Count(ACID), life <= 50 ? 0 : 1);
        EXPECT_EQ(scene.Count(GLAS), 1);
    }
}

TEST(Acid, GlassBetweenShieldsWhatLiesBehindIt)
{
    Scene scene;
    SeedRandom(1);
    const int acid = scene.Place(ACID, 100, 100);
    scene.Place(GLAS, 101, 100);
    scene.Place(WATR, 102, 100);
    // Just above the weak limit, the acid survives every failure on the glass, so all 500 calls
    // really test the shielding.
    scene.Particle(acid).life = 51;

    for (int call = 0; call < 500; call++)
        Behave(scene, acid);

    EXPECT_EQ(scene.Count(WATR), 1);
    EXPECT_EQ(scene.Particle(acid).type, ACID);
    EXPECT_EQ(scene.Particle(acid).life, 51);
}

TEST(Acid, ExplosivesBurstIntoFlameWithIt)
{
    for (const int explosive : {NITR, PLEX, GUNP, RBDM, LRBD}) {
        SCOPED_TRACE(explosive);
        Scene scene;
        const int acid = scene.Place(ACID, 100, 100);
        // The offset of two and one pixels shows that explosives need not touch the acid.
        const int other = scene.Place(explosive, 102, 101);

        Behave(scene, acid);

        for (const int i : {acid, other}) {
            EXPECT_EQ(scene.Particle(i).type, FIRE);
            EXPECT_EQ(scene.Particle(i).life, 4);
        }
    }
}

TEST(Acid, SoapNeutralisesItIntoNitroglycerin)
{
    Scene scene;
    const int acid = scene.Place(ACID, 100, 100);
    scene.Place(SOAP, 101, 101);
    // Life 40 would let a failed attempt use the acid up, yet soap turns it into something else in
    // one call.
    scene.Particle(acid).life = 40;

    EXPECT_EQ(Behave(scene, acid), 1);

    EXPECT_EQ(scene.Particle(acid).type, NITR);
    EXPECT_FLOAT_EQ(scene.Particle(acid).temp, scene.sim.elementTable[NITR].Temperature + 10);
    EXPECT_EQ(scene.Count(SOAP), 0);
}

TEST(Acid, SteamTurnsItIntoCausticGas)
{
    Scene scene;
    SeedRandom(1);
    const int acid = scene.Place(ACID, 100, 100);
    scene.Place(WTRV, 100, 102);

    BehaveUntilChanged(scene, acid, 5000);

    EXPECT_EQ(scene.Particle(acid).type, CAUS);
    EXPECT_GE(scene.Particle(acid).life, 25);
    EXPECT_LE(scene.Particle(acid).life, 74);
    EXPECT_EQ(scene.Count(WTRV), 0);
}

TEST(Acid, StrengthPassesFromTheRicherToThePoorer)
{
    const struct
    {
        int mine, theirs;
        // Only the acting acid gives, and only while it has more: 70 and 60 settle at 65 each, 61
        // and 60 swap the odd unit once and stop, and a poorer acid takes nothing. The sum stays
        // the same.
        int mineAfter, theirsAfter;
    } cases[] = {{70, 60, 65, 65}, {61, 60, 60, 61}, {60, 70, 60, 70}, {75, 75, 75, 75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mine << " and " << c.theirs);
        Scene scene;
        SeedRandom(1);
        const int acid = scene.Place(ACID, 100, 100);
        const int other = scene.Place(ACID, 101, 100);
        scene.Particle(acid).life = c.mine;
        scene.Particle(other).life = c.theirs;

        for (int call = 0; call < 100; call++)
            Behave(scene, acid);

        EXPECT_EQ(scene.Particle(acid).life, c.mineAfter);
        EXPECT_EQ(scene.Particle(other).life, c.theirsAfter);
    }
}

TEST(Acid, GlowsWithItsStrength)
{
    const struct
    {
        int life;
        // The tint is three times the life above 49, with life capped at 75 and the result at
        // least 1: 60 gives 11 * 3 = 33. The last row is the smallest int, from which 49 cannot be
        // subtracted without overflow, so the life must be limited first.
        int tint; // added to red four times, to green once, to blue twice
    } cases[] = {{75, 78}, {100, 78}, {60, 33}, {50, 3}, {49, 1}, {0, 1}, {-2147483647 - 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.life);
        Scene scene;
        const int acid = scene.Place(ACID, 100, 100);
        scene.Particle(acid).life = c.life;

        const ParticleLook look = LookOf(scene, acid);

        // The channels are not limited to 255 at this stage: at full strength red is 237 + 312 =
        // 549.
        EXPECT_EQ(look.red, 0xED + 4 * c.tint);
        EXPECT_EQ(look.green, 0x55 + c.tint);
        EXPECT_EQ(look.blue, 0xFF + 2 * c.tint);
        EXPECT_TRUE(look.flags & LookBlur);
    }
}
