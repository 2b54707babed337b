/*
 * Drives plant, vine, wood and yeast through their reactions in small scenes and compares the
 * particles left behind. Most tests call the behaviour of one chosen particle over and over, so
 * its neighbours do not act for themselves; the breathing test also runs whole frames, because the
 * countdown belongs to the simulation. Reactions with odds are seeded and given a limit on calls,
 * and the checks after the loop tell success from running out. Colour tests set the temperature
 * and the remembered heat, then read the look without running a frame.
 */
#include "base/Random.h"
#include "elements/ElementStep.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

constexpr int X = 100, Y = 100;
// Offsets of the eight neighbours. The order matters where a test splits the ring in two by index.
constexpr int Ring[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

} // namespace

TEST(Plant, DrinksWaterIntoMorePlant)
{
    Scene scene;
    SeedRandom(1);
    const int plant = scene.Place(PLNT, X, Y);
    const int water = scene.Place(WATR, X + 1, Y);
    // A leftover life on the water shows that the change to plant clears it.
    scene.Particle(water).life = 7;

    for (int call = 0; call < 1000 && scene.Particle(water).type == WATR; call++)
        Behave(scene, plant);

    EXPECT_EQ(scene.Particle(water).type, PLNT);
    EXPECT_EQ(scene.Particle(water).life, 0);
}

TEST(Plant, BreathesOutOxygenWhenItsBreathRunsOut)
{
    Scene scene;
    SeedRandom(1);
    scene.sim.gravityMode = GravityNone;
    const int plant = scene.Place(PLNT, X, Y);
    const int smoke = scene.Place(SMKE, X, Y - 1);
    // The smoke needs a long life so that its disappearance can be put down to the plant.
    scene.Particle(smoke).life = 1000;

    for (int call = 0; call < 1000 && scene.Count(SMKE) > 0; call++)
        Behave(scene, plant);
    ASSERT_EQ(scene.Count(SMKE), 0);
    // The length of the breath is drawn at random, so the frame counts below are worked out from
    // the value read here. With 60, the first 57 frames leave 3 and the next one reaches 2.
    const int breath = scene.Particle(plant).life;
    EXPECT_GE(breath, 60);
    EXPECT_LE(breath, 119);

    // The simulation counts the breath down; at 2 the plant breathes out into every empty pixel around.
    scene.RunFrames(breath - 3);
    EXPECT_EQ(scene.Count(O2), 0);
    scene.RunFrames(1);
    // All eight neighbours are empty once the smoke is gone, so each gets one oxygen particle.
    EXPECT_EQ(scene.Count(O2), 8);
    EXPECT_EQ(scene.Particle(plant).life, 0);
}

// The two temperatures lie on either side of the 353.15 K limit, which itself counts as hot. The
// hot plant uses up the distilled water; the cooler one turns to fire with a life of 4 and leaves
// the water where it was.
TEST(Plant, HotDistilledWaterMakesYeastAndCoolerWaterBurnsIt)
{
    for (const float kelvin : {353.15f, 353.0f}) {
        SCOPED_TRACE(kelvin);
        Scene scene;
        SeedRandom(1);
        const int plant = scene.Place(PLNT, X, Y);
        scene.Place(DSTW, X, Y + 1);
        scene.Particle(plant).temp = kelvin;

        BehaveUntilChanged(scene, plant, 1000);

        if (kelvin >= 353.15f) {
            EXPECT_EQ(scene.Particle(plant).type, YEST);
            EXPECT_EQ(scene.Count(DSTW), 0);
        } else {
            EXPECT_EQ(scene.Particle(plant).type, FIRE);
            EXPECT_EQ(scene.Particle(plant).life, 4);
            EXPECT_EQ(scene.Count(DSTW), 1);
        }
    }
}

// A tmp of 1 marks plant that came from a vine. The run with 0 is the control: the same wood and
// the same seed must give no vine in 500 calls.
TEST(Plant, PlantGrownFromVineGrowsVinesAlongWood)
{
    for (const int tmp : {1, 0}) {
        SCOPED_TRACE(tmp);
        Scene scene;
        SeedRandom(1);
        const int plant = scene.Place(PLNT, X, Y);
        scene.Place(WOOD, X + 1, Y);
        scene.Particle(plant).tmp = tmp;
        scene.Particle(plant).temp = 300;

        for (int call = 0; call < 500 && scene.Count(VINE) == 0; call++)
            Behave(scene, plant);

        EXPECT_EQ(scene.Count(VINE), tmp == 1 ? 1 : 0);
        for (int i = 0; i <= scene.sim.lastParticleIndex; i++)
            if (scene.Particle(i).type == VINE) {
                // The new vine takes over the temperature of the plant, here 300 K.
                EXPECT_FLOAT_EQ(scene.Particle(i).temp, 300);
            }
    }
}

TEST(Plant, FourLifeCellsAndFourOfAnotherElementMakeAFigure)
{
    const struct
    {
        int other;
        int figure;
    } cases[] = {{DUST, STKM}, {EXOT, STKM2}, {GRAV, FIGH}, {WATR, PLNT}};
    // Ring indices 0 to 3 get life cells and 4 to 7 the other element, so there are exactly four
    // of each. Water is the control that makes no figure. When a figure forms, the eight
    // ingredients are used up and the ring is empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.other);
        Scene scene;
        const int plant = scene.Place(PLNT, X, Y);
        for (int k = 0; k < 8; k++)
            scene.Place(k < 4 ? LIFE : c.other, X + Ring[k][0], Y + Ring[k][1]);

        Behave(scene, plant);

        EXPECT_EQ(scene.Particle(plant).type, c.figure);
        if (c.figure != PLNT) {
            for (const auto& offset : Ring)
                EXPECT_EQ(scene.TypeAt(X + offset[0], Y + offset[1]), NONE);
        }
    }
}

// The first call stores the heat, so the colour stays scorched after the temperature drops to 300
// K. Having been at 400 K adds 20 to red and blue and takes 50 from green; at 2000 K the shifts
// stop at 58, 70 and 102. A heated value of 0 skips the heating call.
TEST(Plant, StaysBrownOnceHeatedAndBluesWhenFrozen)
{
    const struct
    {
        float heated, now;
        int red, green, blue;
    } cases[] = {
        {0, 295.15f, 0x0C, 0xAC, 0x00},
        {400, 300, 0x0C + 20, 0xAC - 50, 20},
        {2000, 300, 0x0C + 58, 0xAC - 102, 70},
        {0, 253, 0x0C, 0xAC + 5, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heated << " then " << c.now);
        Scene scene;
        const int plant = scene.Place(PLNT, X, Y);
        if (c.heated != 0) {
            scene.Particle(plant).temp = c.heated;
            Behave(scene, plant);
        }
        scene.Particle(plant).temp = c.now;

        const ParticleLook look = LookOf(scene, plant);

        EXPECT_EQ(look.red, c.red);
        EXPECT_EQ(look.green, c.green);
        EXPECT_EQ(look.blue, c.blue);
    }
}

TEST(Vine, GrowsOneStepAndLeavesPlantBehind)
{
    Scene scene;
    SeedRandom(1);
    int vines[40];
    // Ten pixels between vines leave room for a shoot beside each without it touching the next
    // vine.
    for (int k = 0; k < 40; k++) {
        vines[k] = scene.Place(VINE, 20 + 10 * k, Y);
        scene.Particle(vines[k]).temp = 310;
    }

    for (const int vine : vines)
        BehaveUntilChanged(scene, vine, 100);

    for (const int vine : vines)
        EXPECT_EQ(scene.Particle(vine).type, PLNT);
    // Most of them grew a shoot before they turned; one in fifteen turns without growing.
    const int shoots = scene.Count(VINE);
    EXPECT_GT(shoots, 30);
    EXPECT_LT(shoots, 40);
    for (int i = 0; i <= scene.sim.lastParticleIndex; i++) {
        if (scene.Particle(i).type == VINE) {
            EXPECT_FLOAT_EQ(scene.Particle(i).temp, 310);
            // The shoot carries the mark that lets the plant it becomes grow vines along wood.
            EXPECT_EQ(scene.Particle(i).tmp, 1);
        }
    }
}

TEST(Vine, TitaniumMakesItAShield)
{
    Scene scene;
    SeedRandom(1);
    const int vine = scene.Place(VINE, X, Y);
    for (const auto& offset : Ring)
        scene.Place(TTAN, X + offset[0], Y + offset[1]);

    BehaveUntilChanged(scene, vine, 100);

    EXPECT_EQ(scene.Particle(vine).type, SHLD1);
    // One of the eight titanium particles is used up in making the shield.
    EXPECT_EQ(scene.Count(TTAN), 7);
}

TEST(Vine, ThePlantItBecomesRemembersItsHeat)
{
    Scene scene;
    SeedRandom(1);
    const int vine = scene.Place(VINE, X, Y);
    scene.Particle(vine).temp = 400;

    BehaveUntilChanged(scene, vine, 100);

    EXPECT_EQ(scene.Particle(vine).type, PLNT);
    // The heat goes into tmp2, the field from which the plant's scorched colour is taken.
    EXPECT_EQ(scene.Particle(vine).tmp2, 400);
}

TEST(Wood, CharsIntoCoalInEveryTenthSlotWhenVeryHot)
{
    Scene scene;
    int wood[11];
    for (int k = 0; k < 11; k++) {
        wood[k] = scene.Place(WOOD, 20 + 10 * k, Y);
        scene.Particle(wood[k]).temp = 900;
    }
    // The test relies on the fresh scene handing out slots in order, so that wood[10] lands in a
    // slot divisible by ten. If placement changed, this would stop the test before it gave a
    // misleading result.
    ASSERT_EQ(wood[10] % 10, 0);

    Behave(scene, wood[9]);
    Behave(scene, wood[10]);

    EXPECT_EQ(scene.Particle(wood[9]).type, WOOD);
    // Wood that does not char still records the heat it has reached.
    EXPECT_EQ(scene.Particle(wood[9]).tmp, 900);
    EXPECT_EQ(scene.Particle(wood[10]).type, COAL);
}

TEST(Wood, GunpowderMakesItIgnitionCord)
{
    Scene scene;
    const int wood = scene.Place(WOOD, X, Y);
    scene.Place(GUNP, X + 1, Y + 1);

    // The reaction has no odds: one call is enough, and it reports the change by returning 1.
    EXPECT_EQ(Behave(scene, wood), 1);

    EXPECT_EQ(scene.Particle(wood).type, IGNT);
    EXPECT_EQ(scene.Count(GUNP), 0);
}

// Wood keeps its hottest temperature in tmp. The second row is cool now but was at 1000 K, and it
// shows the scorch; the third has no stored heat, and its present 500 K darkens it alone. Cold
// wood loses red and gains green and blue.
TEST(Wood, ShowsScorchAndFrost)
{
    const struct
    {
        float kelvin;
        int hottest;
        int red, green, blue;
    } cases[] = {
        {295.15f, 0, 0xC0, 0xA0, 0x40},
        {295.15f, 1000, 0xC0 - 172, 0xA0 - 140, 0x40 - 30},
        {500, 0, 0xC0 - 33, 0xA0 - 25, 0x40 - 5},
        {200, 0, 0xC0 - 14, 0xA0 + 18, 0x40 + 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kelvin << ", hottest " << c.hottest);
        Scene scene;
        const int wood = scene.Place(WOOD, X, Y);
        scene.Particle(wood).temp = c.kelvin;
        scene.Particle(wood).tmp = c.hottest;

        const ParticleLook look = LookOf(scene, wood);

        EXPECT_EQ(look.red, c.red);
        EXPECT_EQ(look.green, c.green);
        EXPECT_EQ(look.blue, c.blue);
    }
}

// Growth needs a temperature strictly between 303 and 317 K. Only the first yeast is called, so it
// can fill no more than its eight neighbours, which makes nine in all. The other two temperatures
// check both sides of the range.
TEST(Yeast, GrowsOnlyWhenWarm)
{
    for (const float kelvin : {310.0f, 320.0f, 300.0f}) {
        SCOPED_TRACE(kelvin);
        Scene scene;
        SeedRandom(1);
        const int yeast = scene.Place(YEST, X, Y);
        scene.Particle(yeast).temp = kelvin;

        for (int call = 0; call < 100; call++)
            Behave(scene, yeast);

        if (kelvin > 303 && kelvin < 317)
            EXPECT_EQ(scene.Count(YEST), 9);
        else
            EXPECT_EQ(scene.Count(YEST), 1);
    }
}

TEST(Yeast, DeadYeastKillsItOutsideLegacyMode)
{
    for (const int legacy : {0, 1}) {
        SCOPED_TRACE(legacy);
        Scene scene;
        SeedRandom(1);
        scene.sim.legacyEnable = legacy;
        const int yeast = scene.Place(YEST, X, Y);
        scene.Place(DYST, X + 1, Y);

        BehaveUntilChanged(scene, yeast, 200);

        // Legacy mode switches the killing off, so 200 calls beside dead yeast must leave the
        // yeast alive.
        EXPECT_EQ(scene.Particle(yeast).type, legacy ? YEST : DYST);
    }
}
