#include "base/Random.h"
#include "elements/ElementStep.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

// A tray of diamond to hold a pool: the floor at the given row, walls two pixels high at both ends.
void Tray(Scene& scene, int left, int right, int floor)
{
    for (int x = left; x <= right; x++)
        scene.Place(DMND, x, floor);
    for (int y = floor - 12; y < floor; y++) {
        scene.Place(DMND, left, y);
        scene.Place(DMND, right, y);
    }
}

} // namespace

TEST(Water, DissolvesSaltIntoSaltWater)
{
    Scene scene;
    SeedRandom(1);
    Tray(scene, 90, 120, 200);
    for (int x = 91; x < 120; x++)
        scene.Place(SALT, x, 199);
    for (int y = 190; y < 199; y++)
        for (int x = 91; x < 120; x++)
            scene.Place(WATR, x, y);
    const int salt = scene.Count(SALT);

    scene.RunFrames(100);

    EXPECT_GT(scene.Count(SLTW), 0);
    EXPECT_LT(scene.Count(SALT), salt);
}

TEST(Water, PutsOutFire)
{
    Scene scene;
    SeedRandom(1);
    scene.sim.gravityMode = GravityNone;
    const int fire = scene.Place(FIRE, 100, 100);
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if (dx != 0 || dy != 0)
                scene.Place(WATR, 100 + dx, 100 + dy);
    ASSERT_GE(fire, 0);

    scene.RunFrames(1);

    EXPECT_EQ(scene.Count(FIRE), 0);
    EXPECT_GE(scene.Count(WATR), 7);
}

TEST(Water, FireThatWaterMadeBurnsOnInIt)
{
    Scene scene;
    scene.sim.gravityMode = GravityNone;
    const int fire = scene.Place(FIRE, 100, 100);
    scene.Particle(fire).ctype = WATR;
    const int water = scene.Place(WATR, 101, 100);

    for (int call = 0; call < 100; call++)
        Behave(scene, water);

    EXPECT_EQ(scene.Particle(fire).type, FIRE);
    EXPECT_EQ(scene.Particle(water).type, WATR);
}

TEST(Water, GoesUpWithAboutOneFireInThirty)
{
    Scene scene;
    SeedRandom(1);
    int pairs = 0;
    for (int x = 10; x < 600; x += 3, pairs++) {
        scene.Place(WATR, x, 100);
        scene.Place(FIRE, x, 101);
    }
    for (int x = 10; x < 600; x += 3)
        Behave(scene, scene.At(x, 100));

    EXPECT_EQ(scene.Count(FIRE), 0);
    const int gone = pairs - scene.Count(WATR);
    EXPECT_GT(gone, 0);
    EXPECT_LT(gone, pairs / 10);
}

TEST(Water, RubidiumBurnsInWarmWaterOrInLegacyMode)
{
    const struct
    {
        int legacy;
        float kelvin;
        bool burns;
    } cases[] = {{0, 280, false}, {1, 280, true}, {0, 290, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "legacy " << c.legacy << ", " << c.kelvin << " K");
        Scene scene;
        SeedRandom(1);
        scene.sim.legacyEnable = c.legacy;
        const int water = scene.Place(WATR, 100, 100);
        scene.Place(RBDM, 101, 100);
        scene.Particle(water).temp = c.kelvin;

        BehaveUntilChanged(scene, water, 2000);

        if (c.burns) {
            EXPECT_EQ(scene.Particle(water).type, FIRE);
            EXPECT_EQ(scene.Particle(water).life, 4);
            EXPECT_EQ(scene.Particle(water).ctype, WATR);
        } else {
            EXPECT_EQ(scene.Particle(water).type, WATR);
        }
    }
}

// Salt water beside it turns water salty now and then; eight electrodes all round make it into DLAY and are used up,
// but seven with one more water beside do nothing.
TEST(Water, SaltWaterSpoilsItAndElectrodesAllRoundMakeItDelay)
{
    const struct
    {
        int neighbours; // how many of the eight pixels around, in scan order, hold the element
        int element;
        int becomes;
        int electrodesLeft;
    } cases[] = {{1, SLTW, SLTW, 0}, {8, ETRD, DLAY, 0}, {7, ETRD, WATR, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        Scene scene;
        SeedRandom(1);
        const int water = scene.Place(WATR, 100, 100);
        int placed = 0;
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
                if (dx != 0 || dy != 0) {
                    scene.Place(placed < c.neighbours ? c.element : WATR, 100 + dx, 100 + dy);
                    placed++;
                }

        BehaveUntilChanged(scene, water, 20000);

        EXPECT_EQ(scene.Particle(water).type, c.becomes);
        EXPECT_EQ(scene.Count(ETRD), c.electrodesLeft);
    }
}

TEST(DistilledWater, SaltSaltWaterAndTapWaterSpoilIt)
{
    const struct
    {
        int neighbour;
        int becomes;
    } cases[] = {{SALT, SLTW}, {SLTW, WATR}, {WATR, WATR}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.neighbour);
        Scene scene;
        SeedRandom(1);
        const int water = scene.Place(DSTW, 100, 100);
        scene.Place(c.neighbour, 101, 100);

        BehaveUntilChanged(scene, water, 5000);

        EXPECT_EQ(scene.Particle(water).type, c.becomes);
    }
}

TEST(DistilledWater, PutsOutEveryFire)
{
    Scene scene;
    const int water = scene.Place(DSTW, 100, 100);
    const int fire = scene.Place(FIRE, 101, 100);
    scene.Particle(fire).ctype = WATR;

    Behave(scene, water);

    EXPECT_EQ(scene.Count(FIRE), 0);
}

TEST(DistilledWater, BurnsRubidiumUnlessAlmostAtAbsoluteZero)
{
    for (const float kelvin : {11.0f, 13.0f}) {
        SCOPED_TRACE(kelvin);
        Scene scene;
        SeedRandom(1);
        const int water = scene.Place(DSTW, 100, 100);
        scene.Place(RBDM, 101, 100);
        scene.Particle(water).temp = kelvin;

        BehaveUntilChanged(scene, water, 2000);

        EXPECT_EQ(scene.Particle(water).type, kelvin > 12 ? FIRE : DSTW);
        if (kelvin > 12) {
            EXPECT_EQ(scene.Particle(water).life, 4);
        }
    }
}

TEST(CarbonatedWater, LetsItsGasGoUnderLowPressureOnly)
{
    Scene scene;
    SeedRandom(1);
    const int low = scene.Place(CBNW, 100, 100);
    const int high = scene.Place(CBNW, 200, 100);

    RunFrameAtPressure(scene, 100, 100, -1);

    EXPECT_EQ(scene.Particle(low).type, CO2);
    EXPECT_EQ(scene.Particle(low).ctype, 5);
    EXPECT_FLOAT_EQ(scene.sim.PressureAt(100, 100), -0.5f);

    scene.SetPressure(200, 100, 3.5f);
    for (int call = 0; call < 2000; call++)
        Behave(scene, high);
    EXPECT_EQ(scene.Particle(high).type, CBNW);
}

TEST(CarbonatedWater, PassesItsCountdownOnAndFizzesWhenItRunsOut)
{
    Scene scene;
    SeedRandom(1);
    const int first = scene.Place(CBNW, 100, 100);
    const int second = scene.Place(CBNW, 101, 100);
    scene.Particle(first).tmp = 3;

    Behave(scene, first);

    EXPECT_EQ(scene.Particle(first).tmp, 2);
    EXPECT_EQ(scene.Particle(second).tmp, 3); // one more, since the giver has the lower slot

    int calls = 0;
    while (scene.Particle(first).type == CBNW && calls < 10) {
        Behave(scene, first);
        calls++;
    }
    EXPECT_EQ(scene.Particle(first).type, CO2);
    EXPECT_LE(calls, 3);
}

// Among eight carbonated water alone the scan only passes countdowns on: the first neighbour with one gives it to the
// water, which gives it on to those after it without one, each a step apart by slot order. The neighbours before the
// water in scan order come before it in slot order too. Whether the scan is walked or passed over, it ends alike.
TEST(CarbonatedWater, AmongItsOwnKindItPassesTheFirstCountdownItMeetsOn)
{
    constexpr int X = 100, Y = 100;
    constexpr int Ring[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    const struct
    {
        int own;                   // the water's countdown
        int giver;                 // the neighbour (in scan order) with a countdown, -1 none
        int countdown;             // its countdown
        int grain;                 // the neighbour that is sand instead, -1 none
        int ownAfter;              // the water's countdown after its behaviour
        int firstAfter, lastAfter; // those of the first and the last neighbour
    } cases[] = {
        {0, -1, 0, -1, 0, 0, 0},    {0, 5, 7, -1, 6, 0, 7}, {0, 2, 9, -1, 9, 0, 10}, {4, -1, 0, -1, 3, 3, 4},
        {0, 0, -3, -1, -3, -3, -2}, {6, 6, 2, -1, 5, 5, 6}, {0, 5, 7, 3, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "own " << c.own << " giver " << c.giver << " grain " << c.grain);
        ParticleRecord after[2][9];
        long passedOver[2];
        for (const bool shortcuts : {false, true}) {
            Scene scene;
            scene.sim.deriveShortForms = shortcuts;
            int slots[8];
            int water = -1;
            for (int k = 0; k < 8; k++) {
                if (k == 4)
                    water = scene.Place(CBNW, X, Y);
                slots[k] = scene.Place(k == c.grain ? SAND : CBNW, X + Ring[k][0], Y + Ring[k][1]);
                scene.Particle(slots[k]).tmp = k == c.giver ? c.countdown : 0;
            }
            scene.Particle(water).tmp = c.own;
            scene.Particle(water).tmp2 = 20;
            SeedRandom(2);

            EXPECT_EQ(Behave(scene, water), 0);

            after[shortcuts][8] = scene.Particle(water);
            for (int k = 0; k < 8; k++)
                after[shortcuts][k] = scene.Particle(slots[k]);
            passedOver[shortcuts] = scene.sim.shortForms.ownKindScans[CBNW];
        }
        for (int k = 0; k < 9; k++) {
            EXPECT_EQ(after[true][k].type, after[false][k].type);
            EXPECT_EQ(after[true][k].tmp, after[false][k].tmp);
        }
        // Sand may start a countdown of its own, by a draw.
        if (c.grain < 0) {
            EXPECT_EQ(after[false][8].tmp, c.ownAfter);
            EXPECT_EQ(after[false][0].tmp, c.firstAfter);
            EXPECT_EQ(after[false][7].tmp, c.lastAfter);
        }
        EXPECT_EQ(passedOver[false], 0);
        EXPECT_EQ(passedOver[true], c.grain < 0 ? 1 : 0);
    }
}

TEST(CarbonatedWater, ShadeDriftsAroundTwenty)
{
    const struct
    {
        int shade;
        int red, green, blue;
    } cases[] = {{20, 0x20, 0x30, 0xD0}, {30, 0x20 + 10, 0x30 + 20, 0xD0 + 80}, {10, 0x20 - 10, 0x30 - 20, 0xD0 - 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shade);
        Scene scene;
        const int water = scene.Place(CBNW, 100, 100);
        scene.Particle(water).tmp2 = c.shade;

        const ParticleLook look = LookOf(scene, water);

        EXPECT_EQ(look.red, c.red);
        EXPECT_EQ(look.green, c.green);
        EXPECT_EQ(look.blue, c.blue);
    }
}
