/*
 * Checks how grains and stones react to their neighbours, to heat and to pressure, in small scenes
 * built by hand. A test places particles, sets the fields its case depends on, then steps one
 * particle through Behave or BehaveUntilChanged, or runs a frame at a held pressure for
 * weathering. Place returns a slot index, and the tests read the same slot afterwards because a
 * reaction changes the particle's type in place. Where a reaction may need many tries, the random
 * generator is seeded first and the calls are bounded, so a reaction that never comes fails the
 * test instead of hanging it.
 */
#include "base/Random.h"
#include "elements/ElementStep.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

TEST(Anar, ColdFlameTakesItOverAtAbsoluteZeroAndThinsTheAir)
{
    Scene scene;
    SeedRandom(1);
    const int anar = scene.Place(ANAR, 100, 100);
    const int flame = scene.Place(HFLM, 101, 100);
    scene.Particle(flame).temp = 50;

    // The limit doubles as the sign of failure: a count below 200 means that the type changed
    // before the calls ran out.
    const int calls = BehaveUntilChanged(scene, anar, 200);

    ASSERT_LT(calls, 200);
    const ParticleRecord& p = scene.Particle(anar);
    EXPECT_EQ(p.type, HFLM);
    EXPECT_EQ(p.temp, 0);
    EXPECT_GE(p.life, 50);
    EXPECT_LE(p.life, 199);
    // The flame began at 50 K, so the reaction has to chill both partners, not just the grain that
    // was taken over.
    EXPECT_EQ(scene.Particle(flame).temp, 0);
    EXPECT_FLOAT_EQ(scene.sim.PressureAt(100, 100), -0.5f);
}

TEST(Brec, OnlyChargedBrokenElectronicsHeatUnderPressure)
{
    // The gain is an eighth of the pressure: 20 / 8 = 2.5 and 40 / 8 = 5. A pressure of 10 is too
    // low to heat anything, and without charge even 20 does nothing.
    const struct
    {
        int life;
        float pressure;
        float gain; // per call
    } cases[] = {{0, 20, 0}, {5, 20, 2.5f}, {5, 10, 0}, {5, 40, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.life);
        SCOPED_TRACE(c.pressure);
        Scene scene;
        const int brec = scene.Place(BREC, 100, 100);
        scene.Particle(brec).life = c.life;
        scene.SetPressure(100, 100, c.pressure);

        for (int call = 0; call < 4; call++)
            Behave(scene, brec);

        EXPECT_EQ(scene.Particle(brec).type, BREC);
        // Four calls at a gain of 2.5 take the starting 295.15 K to 305.15 K, which shows that the
        // heating repeats and does not use up the grain.
        EXPECT_FLOAT_EQ(scene.Particle(brec).temp, 295.15f + 4 * c.gain);
    }
}

TEST(Brec, VeryHotAndCrushedItTurnsExotic)
{
    Scene scene;
    SeedRandom(1);
    const int brec = scene.Place(BREC, 100, 100);
    scene.Particle(brec).life = 5;
    scene.Particle(brec).temp = 9500;
    scene.SetPressure(100, 100, 40);

    ASSERT_LT(BehaveUntilChanged(scene, brec, 5000), 5000);

    EXPECT_EQ(scene.Particle(brec).type, EXOT);
    // The charge of 5 set above is replaced, so a life of 1000 can't be a leftover from before the
    // change.
    EXPECT_EQ(scene.Particle(brec).life, 1000);
}

TEST(Brmt, HotBrokenMetalAndBrokenElectronicsFuseIntoThermite)
{
    // The limit is 250 degrees Celsius, and it is exclusive: exactly 523.15 K must never react,
    // while 524 K must.
    for (const float kelvin : {523.15f, 524.0f}) {
        SCOPED_TRACE(kelvin);
        Scene scene;
        SeedRandom(3);
        const int brmt = scene.Place(BRMT, 100, 100);
        const int brec = scene.Place(BREC, 100, 101);
        scene.Particle(brmt).temp = kelvin;

        // Either partner may be the one that turns, so the loop watches the count of THRM rather
        // than the type of the particle it steps.
        for (int call = 0; call < 20000 && scene.Count(THRM) == 0; call++)
            Behave(scene, brmt);

        if (kelvin == 523.15f) {
            EXPECT_EQ(scene.Count(THRM), 0);
        } else {
            EXPECT_EQ(scene.Count(THRM), 1);
            EXPECT_EQ(scene.Count(BRMT) + scene.Count(BREC), 1);
            EXPECT_TRUE(scene.Particle(brmt).type == THRM || scene.Particle(brec).type == THRM);
        }
    }
}

TEST(Clst, NitroglycerinBlowsUpTheClayAndItself)
{
    Scene scene;
    const int clay = scene.Place(CLST, 100, 100);
    // Two columns away and one row down, so this also shows that the clay looks beyond the pixels
    // touching it.
    const int nitro = scene.Place(NITR, 102, 101);

    Behave(scene, clay);

    EXPECT_EQ(scene.Particle(clay).type, BANG);
    EXPECT_EQ(scene.Particle(nitro).type, BANG);
}

// The scan goes on for what the grain has become: a fresh particle at its own temperature, with no velocity.
TEST(Clst, TheRestOfTheScanPullsTheParticleTheGrainBecame)
{
    // The nitroglycerin sits in the first corner of the scan and the second clay comes later, so
    // the grain has already changed when the pull is worked out. At the old 150 K the pull would
    // be 0.1 and would add to the old speed of 1; a result of 0.02 rules out both.
    Scene scene;
    const int clay = scene.Place(CLST, 100, 100);
    scene.Place(NITR, 98, 98);
    scene.Place(CLST, 102, 100);
    scene.Particle(clay).temp = 150;
    scene.Particle(clay).vx = 1;

    Behave(scene, clay);

    EXPECT_EQ(scene.Particle(clay).type, BANG);
    EXPECT_FLOAT_EQ(scene.Particle(clay).vx, 0.02f); // 295.15 K clay's pull from two pixels away
    EXPECT_FLOAT_EQ(scene.Particle(clay).vy, 0);
}

TEST(Clst, WaterWithinTwoPixelsTurnsClayIntoPasteAndIsUsedUp)
{
    Scene scene;
    SeedRandom(1);
    const int clay = scene.Place(CLST, 100, 100);
    // The far corner of the five by five square around the clay, the furthest a neighbour can be
    // and still count.
    scene.Place(WATR, 98, 102);

    ASSERT_LT(BehaveUntilChanged(scene, clay, 20000), 20000);

    EXPECT_EQ(scene.Particle(clay).type, PSTS);
    EXPECT_EQ(scene.Count(WATR), 0);
}

TEST(Clst, GrainsPullTogetherHarderWhenCold)
{
    // One temperature from each step of the pull. The other grain lies in the same row, so the
    // vertical speed has to stay zero.
    const struct
    {
        float kelvin;
        float pull; // vx gained towards a grain two pixels to the right
    } cases[] = {{150, 0.1f}, {250, 0.03f}, {300, 0.02f}, {400, 0.01f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kelvin);
        Scene scene;
        const int clay = scene.Place(CLST, 100, 100);
        scene.Place(CLST, 102, 100);
        scene.Particle(clay).temp = c.kelvin;

        // Called just once, since every further call would add the pull to vx again.
        Behave(scene, clay);

        EXPECT_FLOAT_EQ(scene.Particle(clay).vx, c.pull);
        EXPECT_FLOAT_EQ(scene.Particle(clay).vy, 0);
    }
}

TEST(Clst, ShadeFollowsTmp)
{
    // Each step of tmp is worth 16 and 5 is neutral: (0 - 5) * 16 = -80 and (6 - 5) * 16 = 16.
    const struct
    {
        int tmp;
        int grey; // each channel's change
    } cases[] = {{0, -80}, {5, 0}, {6, 16}};
    for (const auto& c : cases) {
        Scene scene;
        const int clay = scene.Place(CLST, 100, 100);
        scene.Particle(clay).tmp = c.tmp;
        const ParticleLook look = LookOf(scene, clay);
        EXPECT_EQ(look.red, 0xE4 + c.grey);
        EXPECT_EQ(look.green, 0xA4 + c.grey);
        EXPECT_EQ(look.blue, 0xA4 + c.grey);
    }
}

TEST(Frzz, AGrainFreezesOneWaterParticleAndIsUsedUp)
{
    Scene scene;
    SeedRandom(1);
    const int powder = scene.Place(FRZZ, 100, 100);
    scene.Place(WATR, 99, 100);
    scene.Place(WATR, 101, 100);

    // A result other than 0 means that the powder's slot no longer holds it, so the loop must not
    // step it again.
    int result = 0;
    for (int call = 0; call < 1000 && result == 0; call++)
        result = Behave(scene, powder);

    EXPECT_EQ(result, 1);
    EXPECT_EQ(scene.Count(FRZZ), 0);
    EXPECT_EQ(scene.Count(WATR), 1);
    ASSERT_EQ(scene.Count(FRZW), 1);
    // Which of the two waters freezes is left to chance, so the frozen one is looked up on either
    // side.
    const int frozen = scene.TypeAt(99, 100) == FRZW ? scene.At(99, 100) : scene.At(101, 100);
    EXPECT_EQ(scene.Particle(frozen).life, 100);
}

TEST(Grav, ColourCyclesWithMotionAndTheFrameCounter)
{
    // At rest each channel is 20, and motion adds to that in proportion to speed. At tick 0 a vx
    // of 1 adds 60, 0, 60 and a vy of 1 adds 0, 60, 60, so both together make 80, 80, 140. The
    // tick shifts these shares: at 45 the same vx adds 15, 45, 15.
    const struct
    {
        int tick;
        float vx, vy;
        int red, green, blue;
    } cases[] = {
        {0, 0, 0, 20, 20, 20},  {0, 1, 0, 80, 20, 80},  {0, 0, 1, 20, 80, 80},    {0, -1, 0, 80, 80, 20},
        {0, 0, -1, 50, 20, 50}, {45, 1, 0, 35, 65, 35}, {0, 0.5f, 0, 50, 20, 50}, {0, 1, 1, 80, 80, 140},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tick " << c.tick << " v " << c.vx << ", " << c.vy);
        Scene scene;
        const int grav = scene.Place(GRAV, 100, 100);
        scene.sim.tickCount = c.tick;
        scene.Particle(grav).vx = c.vx;
        scene.Particle(grav).vy = c.vy;
        const ParticleLook look = LookOf(scene, grav);
        EXPECT_EQ(look.red, c.red);
        EXPECT_EQ(look.green, c.green);
        EXPECT_EQ(look.blue, c.blue);
    }
}

namespace {

// A stone in the given slot (filled up to it with diamond far away), with a neighbour below it.
int StoneInSlot(Scene& scene, int slot, int neighbour)
{
    // A fresh scene hands out slots in order from 0, so this many diamonds put the stone in
    // exactly the slot asked for. The scene must be empty when this is called.
    for (int k = 0; k < slot; k++)
        scene.Place(DMND, 10 + k, 300);
    const int stone = scene.Place(STNE, 100, 100);
    scene.Place(neighbour, 100, 101);
    return stone;
}

} // namespace

TEST(Stne, WaterWeathersOnlyEveryTwentiethHotStoneIntoSaltAndEveryTenthSqueezedOneIntoSand)
{
    // Slots 0 and 20 divide by twenty and give salt when hot; 10 divides by ten alone and needs
    // pressure. Slot 20, both hot and squeezed, shows that salt wins over sand, and a pressure of
    // exactly 2 is not yet enough.
    const struct
    {
        int slot;
        float kelvin;
        float pressure;
        int becomes;
    } cases[] = {
        {0, 340, 0, SALT},  {20, 340, 0, SALT}, {10, 340, 0, STNE}, {1, 340, 0, STNE},
        {10, 300, 3, SAND}, {20, 340, 3, SALT}, {5, 300, 3, STNE},  {10, 300, 2, STNE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " at " << c.kelvin << " K, pressure " << c.pressure);
        Scene scene;
        scene.sim.gravityMode = GravityNone;
        const int stone = StoneInSlot(scene, c.slot, WATR);
        ASSERT_EQ(stone, c.slot);
        // Water as warm as the stone, so that heat exchange leaves the stone where it is.
        scene.Particle(stone).temp = c.kelvin;
        scene.Particle(scene.At(100, 101)).temp = c.kelvin;

        RunFrameAtPressure(scene, 100, 100, c.pressure);

        EXPECT_EQ(scene.TypeAt(100, 100), c.becomes);
        // The slot is the same as before, so the stone was converted where it lay, not removed and
        // replaced.
        EXPECT_EQ(scene.At(100, 100), stone);
    }
}

TEST(Stne, StoneWithDustAndSaltMakesClayAndTakesOneGrainOfEach)
{
    Scene scene;
    const int stone = scene.Place(STNE, 100, 100);
    // One dust comes before the stone in scan order and the other after it, so the grain that
    // survives tells which was taken.
    scene.Place(DUST, 99, 99);
    scene.Place(DUST, 101, 101);
    scene.Place(SALT, 100, 101);

    EXPECT_EQ(Behave(scene, stone), 1);

    EXPECT_EQ(scene.Particle(stone).type, CLST);
    EXPECT_EQ(scene.Count(SALT), 0);
    EXPECT_EQ(scene.Count(DUST), 1);
    EXPECT_EQ(scene.TypeAt(99, 99), DUST); // the last dust met is the one used
}

TEST(Stne, DustOrSaltAloneLeavesStone)
{
    // Each ingredient is tried without the other, and a result of 0 confirms that the stone was
    // left as it was.
    for (const int grain : {DUST, SALT}) {
        Scene scene;
        const int stone = scene.Place(STNE, 100, 100);
        scene.Place(grain, 100, 101);
        EXPECT_EQ(Behave(scene, stone), 0);
        EXPECT_EQ(scene.Particle(stone).type, STNE);
    }
}
