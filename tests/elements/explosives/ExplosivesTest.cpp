/*
 * Exercises the explosives by placing a few particles, running their rules and reading back what
 * the slots and the air then hold. One TNT test runs whole frames; the others call a behaviour
 * directly through Update, so nothing moves or cools between the call and the checks. Outcomes
 * that depend on chance are seeded and then checked as ranges, counts or repeated tries.
 */
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "elements/explosives/Element_C5.h"
#include "elements/explosives/Element_DEST.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

// Runs one behaviour once on particle i and passes on its result, which is 1 when a charge has
// gone off. The two neighbour counts are fixed at 8, as if the surroundings were open, whatever
// the scene holds.
int Update(Scene& scene, int i, BehaviourFunction behaviour)
{
    // The position is read afresh on each call, so repeated calls follow a particle that its own
    // behaviour has moved.
    const ParticleRecord& p = scene.sim.particles[i];
    return behaviour(ParticleUpdate{scene.sim, i, PixelOf(p.x), PixelOf(p.y), 8, 8});
}

} // namespace

TEST(TNT, ABlockLitAtACornerGoesOffAtOnce)
{
    Scene scene;
    SeedRandom(1);
    for (int x = 200; x < 220; ++x)
        for (int y = 200; y < 220; ++y)
            scene.Place(BANG, x, y);
    scene.Place(FIRE, 199, 199);

    scene.RunFrames(5);

    EXPECT_EQ(scene.Count(BANG), 0);
    EXPECT_GT(scene.Count(FIRE), 0);
    EXPECT_GT(scene.Count(SMKE), 0);
    EXPECT_GT(scene.Count(EMBR), 0);
}

TEST(TNT, LightsByHeatOrFlameAndFreezesIntoC5)
{
    // A tmp of 1 means lit and 0 means unlit. The pair 673 and 672 pins the temperature limit from
    // both sides, and the last case puts a flame and nitrogen next to the same charge to show
    // which one decides.
    const struct
    {
        const char* what;
        float temp;
        int neighbour, second;
        int becomes, tmp;
    } cases[] = {
        {"hot enough to light itself", 673, NONE, NONE, BANG, 1},
        {"just too cool", 672, NONE, NONE, BANG, 0},
        {"a spark lights it", 295, SPRK, NONE, BANG, 1},
        {"liquid nitrogen wins over a flame", 295, FIRE, LNTG, C5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        const int i = scene.Place(BANG, 100, 100);
        scene.Particle(i).temp = c.temp;
        // A spark needs a conductor to live in, so metal is laid first and then turned into SPRK.
        if (c.neighbour == SPRK) {
            scene.Place(METL, 101, 100);
            scene.sim.PlaceParticle(-1, 101, 100, SPRK, -1);
        } else if (c.neighbour != NONE) {
            scene.Place(c.neighbour, 101, 100);
        }
        if (c.second != NONE)
            scene.Place(c.second, 99, 100);

        Update(scene, i, scene.sim.ElementOf(BANG).BehaviourFn);

        EXPECT_EQ(scene.Particle(i).type, c.becomes);
        EXPECT_EQ(scene.Particle(i).tmp, c.tmp);
    }
}

// The lit state spreads through touching particles within a single update. The row covers x 100 to
// 109, and the particle at 120 lies beyond a gap, so it has to stay at 0.
TEST(TNT, LightingOneParticleLightsTheWholeCharge)
{
    Scene scene;
    for (int x = 100; x < 110; ++x)
        scene.Place(BANG, x, 100);
    const int apart = scene.Place(BANG, 120, 100);
    const int first = scene.At(100, 100);
    scene.Particle(first).tmp = 1;

    Update(scene, first, scene.sim.ElementOf(BANG).BehaviourFn);

    for (int x = 100; x < 110; ++x)
        EXPECT_EQ(scene.Particle(scene.At(x, 100)).tmp, 2);
    EXPECT_EQ(scene.Particle(apart).tmp, 0);
}

TEST(TNT, AnExplodingParticleLeavesHotFireSmokeOrEmbers)
{
    // Across many particles every outcome comes up; each has its temperature.
    Scene scene;
    SeedRandom(1);
    int outcomes[3] = {0, 0, 0};
    // The charges stand three pixels apart, in two rows of a hundred, so that they do not touch. A
    // tmp of 4 is the stage at which the next update explodes them.
    for (int k = 0; k < 200; ++k) {
        const int i = scene.Place(BANG, 10 + (k % 100) * 3, 50 + (k / 100) * 3);
        scene.Particle(i).tmp = 4;
        EXPECT_EQ(Update(scene, i, scene.sim.ElementOf(BANG).BehaviourFn), 1);
        const ParticleRecord& p = scene.Particle(i);
        // Fire and smoke share a counter because they come out at the same temperature.
        if (p.type == FIRE || p.type == SMKE) {
            EXPECT_NEAR(p.temp, 2521, 0.01);
            ++outcomes[0];
        } else if (p.type == EMBR) {
            EXPECT_NEAR(p.temp, 3355, 0.01);
            EXPECT_EQ(p.life, 50);
            ++outcomes[1];
        } else {
            // The third outcome is that the particle is used up and leaves an empty slot.
            EXPECT_EQ(p.type, NONE);
            ++outcomes[2];
        }
    }
    EXPECT_GT(outcomes[0], 0);
    EXPECT_GT(outcomes[1], 0);
    EXPECT_GT(outcomes[2], 0);
}

// The sand touching the bomb sets it off. The stone five pixels above and the diamonds four pixels
// below lie inside the blast, so only the material decides which of them remains.
TEST(Bomb, GoesOffOnContactAndSparesDiamond)
{
    Scene scene;
    const int bomb = scene.Place(BOMB, 100, 100);
    scene.Place(SAND, 101, 100);
    for (int x = 92; x <= 108; x += 4)
        scene.Place(DMND, x, 104);
    scene.Place(STNE, 100, 95);
    const int diamonds = scene.Count(DMND);

    EXPECT_EQ(Update(scene, bomb, scene.sim.ElementOf(BOMB).BehaviourFn), 1);

    EXPECT_EQ(scene.Particle(bomb).type, NONE);
    EXPECT_EQ(scene.Count(DMND), diamonds);
    EXPECT_EQ(scene.Count(SAND), 0);
    EXPECT_EQ(scene.Count(STNE), 0);
    // A flash inside, flying embers on the rim; the rim stops short of nine pixels.
    EXPECT_EQ(scene.Particle(scene.At(108, 100)).tmp, 2);
    EXPECT_EQ(scene.Particle(scene.At(100, 100)).tmp, 2);
    EXPECT_EQ(scene.TypeAt(109, 100), NONE);
    // The pixel (106, 106) is about 8.5 away from the centre, beyond the flash at distance 8 but
    // still inside nine, so it holds a flying ember.
    EXPECT_EQ(scene.Particle(scene.At(106, 106)).life, 50);
}

TEST(Bomb, RestsOnWhatItCannotHarmAndTurnsNitroIntoDestruction)
{
    const struct
    {
        int below, becomes;
    } cases[] = {{DMND, BOMB}, {CLNE, BOMB}, {EMBR, BOMB}, {BOMB, BOMB}, {NITR, DEST}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.below);
        Scene scene;
        const int bomb = scene.Place(BOMB, 100, 100);
        const int below = scene.Place(c.below, 100, 101);

        Update(scene, bomb, scene.sim.ElementOf(BOMB).BehaviourFn);

        EXPECT_EQ(scene.Particle(bomb).type, c.becomes);
        // With nitroglycerin the bomb's own slot becomes DEST and the neighbour is consumed; in
        // the other cases the bomb stays as it was.
        if (c.below == NITR) {
            EXPECT_EQ(scene.Particle(below).type, NONE);
        }
    }
}

TEST(C5, ColdSetsItOffIntoColdFlame)
{
    Scene scene;
    SeedRandom(1);
    const int charge = scene.Place(C5, 100, 100);
    for (int y = 98; y <= 102; ++y)
        scene.Place(HFLM, 102, y);

    // Five cold flames give it a fair chance each frame; within a few frames it goes.
    for (int frame = 0; frame < 20 && scene.Particle(charge).type == C5; ++frame)
        Update(scene, charge, &Element_C5::Behaviour);

    // The charge keeps its slot when it goes off, so the same index now holds the cold flame.
    const ParticleRecord& p = scene.Particle(charge);
    EXPECT_EQ(p.type, HFLM);
    EXPECT_FLOAT_EQ(p.temp, 0);
    EXPECT_GE(p.life, 50);
    EXPECT_LT(p.life, 200);
    EXPECT_GT(scene.sim.PressureAt(100, 100), 1.4f);
}

// A heat switch at 50 K is cold enough to look like a trigger, but with life 0 it is off and must
// not count. Ignition is a matter of chance, hence fifty updates rather than one.
TEST(C5, WarmNeighboursOrAnIdleHeatSwitchDoNotSetItOff)
{
    Scene scene;
    const int charge = scene.Place(C5, 100, 100);
    scene.Place(STNE, 101, 100);
    const int heatSwitch = scene.Place(HSWC, 99, 100);
    scene.Particle(heatSwitch).temp = 50;
    scene.Particle(heatSwitch).life = 0;

    for (int frame = 0; frame < 50; ++frame)
        Update(scene, charge, &Element_C5::Behaviour);

    EXPECT_EQ(scene.Particle(charge).type, C5);
}

TEST(DEST, BreaksThroughAndHeatsWhatItStrikes)
{
    Scene scene;
    SeedRandom(1);
    const int bomb = scene.Place(DEST, 100, 100);
    for (int x = 98; x <= 102; ++x)
        for (int y = 98; y <= 102; ++y)
            if (x != 100 || y != 100)
                scene.Place(STNE, x, y);

    // Each update strikes at random, so thirty of them make a hit on the 24 surrounding stones
    // practically certain.
    for (int k = 0; k < 30; ++k)
        Update(scene, bomb, &Element_DEST::Behaviour);

    const ParticleRecord& p = scene.Particle(bomb);
    EXPECT_EQ(p.type, DEST);
    EXPECT_FLOAT_EQ(p.temp, 9999);
    EXPECT_GE(p.life, 1);
    EXPECT_LE(p.life, 49);
    EXPECT_LT(scene.Count(STNE), 24);
}

TEST(DEST, StrikingPlutoniumMakesNeutrons)
{
    Scene scene;
    SeedRandom(1);
    const int bomb = scene.Place(DEST, 100, 100);
    for (int x = 98; x <= 102; ++x)
        for (int y = 98; y <= 102; ++y)
            if (x != 100 || y != 100)
                scene.Place(PLUT, x, y);

    for (int k = 0; k < 30; ++k)
        Update(scene, bomb, &Element_DEST::Behaviour);

    EXPECT_GT(scene.Count(NEUT), 0);
}
