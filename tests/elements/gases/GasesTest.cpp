/*
 * Runs single steps of gas particles and checks what they and their surroundings become. A test
 * builds its own Scene, places particles, sets temperature, pressure, life or marks by hand and
 * then calls Behave, which runs one particle's step without running a whole frame. Place returns a
 * slot index that still finds the particle after it has changed type, so the checks go through it.
 * Reactions that depend on chance are repeated up to a bound from a fixed seed. The last two tests
 * call the appearance function of the element record instead.
 */
#include "base/Random.h"
#include "elements/ElementStep.h"
#include "elements/gases/Element_H2.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace ElementId;

namespace {

constexpr int X = 100, Y = 100; // in cell (25, 25)
// A cell is 4 pixels wide, so pixel 100 falls in cell 25. The pressure and gravity grids are
// indexed by cell, row first.
constexpr int CellX = X / CELL, CellY = Y / CELL;

} // namespace

// One call moves a cell a thousandth of the way to its target: 5 + (3 - 5) / 1000 = 4.998 from
// above, 1 + (3 - 1) / 1000 = 1.002 from below. A cell that reads exactly 5 or 1 was not touched.
TEST(Boyle, PushesTheAirTowardsAHundredthOfItsTemperature)
{
    // Above the limit the own cell and those above and below keep their pressure; below it all seven move. The
    // upper-right and lower-left corners are left alone either way.
    const struct
    {
        float pressure;
        float expected[3][3]; // [dy + 1][dx + 1]
    } cases[] = {
        {5, {{4.998f, 5, 5}, {4.998f, 5, 4.998f}, {5, 5, 4.998f}}},
        {1, {{1.002f, 1.002f, 1}, {1.002f, 1.002f, 1.002f}, {1, 1.002f, 1.002f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressure);
        Scene scene;
        const int gas = scene.Place(BOYL, X, Y);
        scene.Particle(gas).temp = 300; // aims at 3.0
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++)
                scene.sim.pressure[CellY + dy][CellX + dx] = c.pressure;

        Behave(scene, gas);

        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++)
                EXPECT_FLOAT_EQ(scene.sim.pressure[CellY + dy][CellX + dx], c.expected[dy + 1][dx + 1])
                    << "cell " << dx << ", " << dy;
    }
}

TEST(Boyle, BurnsOxygenIntoWaterAndTurnsWaterToFog)
{
    Scene scene;
    SeedRandom(1);
    const int gas = scene.Place(BOYL, X, Y);
    scene.Place(O2, X + 1, Y);
    const int water = scene.Place(WATR, 200, Y);
    const int wet = scene.Place(BOYL, 201, Y);

    BehaveUntilChanged(scene, gas, 1000);
    // The water is what changes here, not the particle whose step runs, so the loop watches the
    // water's type.
    for (int call = 0; call < 1000 && scene.Particle(water).type == WATR; call++)
        Behave(scene, wet);

    EXPECT_EQ(scene.Particle(gas).type, WATR);
    EXPECT_EQ(scene.Count(O2), 0);
    // Burning leaves about 4 here. The calls before the gas burns already nudge the same cell a
    // little, so the check allows a margin.
    EXPECT_NEAR(scene.sim.PressureAt(X, Y), 4, 0.1);
    EXPECT_EQ(scene.Particle(water).type, FOG);
}

TEST(CausticGas, CarbonDioxideTurnsItIntoBoyleGas)
{
    Scene scene;
    const int gas = scene.Place(CAUS, X, Y);
    scene.Place(CO2, X + 2, Y - 2);

    EXPECT_EQ(Behave(scene, gas), 1);

    EXPECT_EQ(scene.Particle(gas).type, BOYL);
    EXPECT_EQ(scene.Count(CO2), 0);
}

// Among caustic gas and acid the gas has nothing to act on, unless something lies anywhere in the square of radius
// two; just beyond it nothing is reached.
TEST(CausticGas, AmongGasAndAcidItStillReachesCarbonDioxideAnywhereWithinTwoPixels)
{
    for (int dx = -3; dx <= 3; dx++) {
        for (int dy = -3; dy <= 3; dy++) {
            if (dx == 0 && dy == 0)
                continue;
            SCOPED_TRACE(testing::Message() << "carbon dioxide at " << dx << ", " << dy);
            Scene scene;
            // Fills the square of radius two with a checkerboard, caustic gas where x + y is even,
            // which includes the acting centre. If the carbon dioxide belongs inside the square,
            // its pixel is left free for it.
            for (int x = -2; x <= 2; x++)
                for (int y = -2; y <= 2; y++)
                    if (x != dx || y != dy)
                        scene.Place((x + y) % 2 == 0 ? CAUS : ACID, X + x, Y + y);
            scene.Place(CO2, X + dx, Y + dy);
            const bool within = std::abs(dx) <= 2 && std::abs(dy) <= 2;

            EXPECT_EQ(Behave(scene, scene.At(X, Y)), within ? 1 : 0);

            EXPECT_EQ(scene.TypeAt(X, Y), within ? BOYL : CAUS);
            // The counter separates a scan that found nothing to act on from one that reacted: it
            // reads 1 only for carbon dioxide in the outer ring, three pixels away.
            EXPECT_EQ(scene.sim.shortForms.quietScans[CAUS], within ? 0 : 1);
        }
    }
}

// At life 50 the gas is weak: a failed attempt on the water uses the gas up, while a successful
// one removes the water and costs the gas one life. Each pair gets a single call, so the many
// pairs show both outcomes.
TEST(CausticGas, WeakGasEitherDissolvesOrIsUsedUp)
{
    Scene scene;
    SeedRandom(1);
    int pairs = 0;
    for (const int y : {100, 200}) {
        // Pairs start five pixels apart, beyond the gas's reach of two, so each is a trial of its
        // own. From 10 to 595 that makes 118 in a row and 236 in all.
        for (int x = 10; x < 600; x += 5, pairs++) {
            scene.Place(CAUS, x, y);
            scene.Place(WATR, x + 1, y); // Hardness 20
            scene.Particle(scene.At(x, y)).life = 50;
        }
    }

    for (const int y : {100, 200}) {
        for (int x = 10; x < 600; x += 5) {
            Behave(scene, scene.At(x, y));
            const int gas = scene.At(x, y);
            // At gives a negative index for an empty pixel, here one whose gas was used up.
            if (gas >= 0) {
                EXPECT_EQ(scene.Particle(gas).life, 49);
                EXPECT_EQ(scene.TypeAt(x + 1, y), NONE);
            } else {
                EXPECT_EQ(scene.TypeAt(x + 1, y), WATR);
            }
        }
    }
    // Gas that failed is gone, so the gas still there counts the successes. With 236 / 10 = 23 the
    // test accepts 1 to 22 of them.
    const int dissolved = scene.Count(CAUS);
    EXPECT_GT(dissolved, 0);
    EXPECT_LT(dissolved, pairs / 10);
}

TEST(CarbonDioxide, CarbonatesWaterAndGivesBackTheWaterItCarries)
{
    // A ctype of 5 stands for gas that carries water. Used up by the reaction, it leaves that
    // water in its own pixel, while gas with ctype 0 leaves nothing.
    for (const int ctype : {0, 5}) {
        SCOPED_TRACE(ctype);
        Scene scene;
        SeedRandom(1);
        const int gas = scene.Place(CO2, X, Y);
        const int water = scene.Place(WATR, X, Y + 1);
        scene.Particle(gas).ctype = ctype;

        for (int call = 0; call < 1000 && scene.Particle(water).type == WATR; call++)
            Behave(scene, gas);

        EXPECT_EQ(scene.Particle(water).type, CBNW);
        EXPECT_EQ(scene.Particle(gas).type, ctype == 5 ? WATR : NONE);
    }
}

TEST(CarbonDioxide, CarriedWaterDripsOutIntoAnEmptyPixel)
{
    Scene scene;
    SeedRandom(1);
    const int gas = scene.Place(CO2, X, Y);
    scene.Particle(gas).ctype = 5;

    // Dripping sets ctype back to 0, which ends the loop and leaves exactly one water particle to
    // count.
    for (int call = 0; call < 2000 && scene.Particle(gas).ctype == 5; call++)
        Behave(scene, gas);

    EXPECT_EQ(scene.Particle(gas).ctype, 0);
    EXPECT_EQ(scene.Count(WATR), 1);
}

TEST(CarbonDioxide, BreaksDownIntoOxygenUnderExtremeHeatAndPressure)
{
    // The limit is exclusive: at exactly 200 the same heat does nothing.
    for (const float pressure : {250.0f, 200.0f}) {
        SCOPED_TRACE(pressure);
        Scene scene;
        SeedRandom(1);
        const int gas = scene.Place(CO2, X, Y);
        scene.Particle(gas).temp = 9800;
        scene.SetPressure(X, Y, pressure);

        BehaveUntilChanged(scene, gas, 200);

        if (pressure > 200) {
            EXPECT_EQ(scene.Particle(gas).type, O2);
            EXPECT_EQ(scene.Particle(gas).temp, MaxTemperature);
            EXPECT_EQ(scene.Count(NEUT), 1);
            EXPECT_FLOAT_EQ(scene.sim.PressureAt(X, Y), pressure + 100);
        } else {
            EXPECT_EQ(scene.Particle(gas).type, CO2);
        }
    }
}

TEST(Fog, FreezesIntoRimeOnSolidsOnlyWhileItsLifeIsOut)
{
    // The metal is what the fog freezes on, since cloners do not count, as the next test shows.
    // Life 5 has to outlast all 500 calls, which it does because Behave does not count life down.
    for (const int life : {0, 5}) {
        SCOPED_TRACE(life);
        Scene scene;
        SeedRandom(1);
        const int fog = scene.Place(FOG, X, Y);
        scene.Place(METL, X + 1, Y);
        scene.Place(CLNE, X - 1, Y);
        scene.Particle(fog).life = life;

        BehaveUntilChanged(scene, fog, 500);

        EXPECT_EQ(scene.Particle(fog).type, life == 0 ? RIME : FOG);
    }
}

TEST(Fog, ClonersNeverFreezeIt)
{
    Scene scene;
    SeedRandom(1);
    const int fog = scene.Place(FOG, X, Y);
    scene.Place(CLNE, X - 1, Y);
    scene.Place(PCLN, X + 1, Y);

    BehaveUntilChanged(scene, fog, 500);

    EXPECT_EQ(scene.Particle(fog).type, FOG);
}

TEST(Hydrogen, DieselUnderPressureBecomesWaterAndOil)
{
    // The pressure has to be above 8, not equal to it. The hydrogen itself becomes the oil, and
    // the diesel two pixels away becomes the water.
    for (const float pressure : {8.5f, 8.0f}) {
        SCOPED_TRACE(pressure);
        Scene scene;
        const int gas = scene.Place(H2, X, Y);
        const int diesel = scene.Place(DESL, X + 2, Y);
        scene.SetPressure(X, Y, pressure);

        Behave(scene, gas);

        EXPECT_EQ(scene.Particle(gas).type, pressure > 8 ? OIL : H2);
        EXPECT_EQ(scene.Particle(diesel).type, pressure > 8 ? WATR : DESL);
    }
}

TEST(Hydrogen, CatchesFireFromFlamesPlasmaAndLava)
{
    // Each source of fire has one row that lights the gas and one that must not: a pressure of 46
    // stops fire, the fusion mark in tmp stops plasma, and a ctype of BMTL stops lava.
    const struct
    {
        int neighbour;
        int ctype, tmp;
        float pressure;
        bool ignites;
    } cases[] = {
        {FIRE, 0, 0, 0, true}, {FIRE, 0, 0, 46, false},
        {PLSM, 0, 0, 0, true}, {PLSM, 0, Element_H2::FusionPlasma, 0, false},
        {LAVA, 0, 0, 0, true}, {LAVA, BMTL, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.neighbour << " at pressure " << c.pressure);
        Scene scene;
        SeedRandom(1);
        const int gas = scene.Place(H2, X, Y);
        const int other = scene.Place(c.neighbour, X + 1, Y + 1);
        scene.Particle(other).ctype = c.ctype;
        scene.Particle(other).tmp = c.tmp;
        scene.SetPressure(X, Y, c.pressure);

        Behave(scene, gas);

        EXPECT_EQ(scene.Particle(gas).type, c.ignites ? FIRE : H2);
        if (c.ignites) {
            EXPECT_TRUE(scene.Particle(gas).tmp & Element_H2::LitByHydrogen);
        }
    }
}

TEST(Hydrogen, AndOxygenTogetherMakeTheHottestFlame)
{
    Scene scene;
    const int gas = scene.Place(H2, X, Y);
    const int fire = scene.Place(FIRE, X + 1, Y);
    const int other = scene.Place(H2, 200, Y);
    const int oxygenFire = scene.Place(FIRE, 201, Y);
    scene.Particle(oxygenFire).tmp = Element_H2::LitByOxygen;

    Behave(scene, gas);
    Behave(scene, other);

    // Hydrogen alone brings a flame to 2473.15 K. If the flame already carries the mark of oxygen
    // it reaches 3473 K, and the new mark joins the old one instead of replacing it.
    EXPECT_FLOAT_EQ(scene.Particle(fire).temp, 2473.15f);
    EXPECT_EQ(scene.Particle(fire).tmp, Element_H2::LitByHydrogen);
    EXPECT_FLOAT_EQ(scene.Particle(oxygenFire).temp, 3473);
    EXPECT_EQ(scene.Particle(oxygenFire).tmp, Element_H2::LitByHydrogen | Element_H2::LitByOxygen);
}

TEST(Hydrogen, FusesIntoNobleGasUnderHeatAndPressure)
{
    Scene scene;
    SeedRandom(1);
    const int gas = scene.Place(H2, X, Y);
    scene.Particle(gas).temp = 2300;
    scene.SetPressure(X, Y, 51);

    BehaveUntilChanged(scene, gas, 200);

    const ParticleRecord& p = scene.Particle(gas);
    EXPECT_EQ(p.type, NBLE);
    EXPECT_EQ(p.tmp, 1);
    // The heat gained is a draw from 750 up to just below 1250, hence a range, while the pressure
    // rises by a fixed 30, from 51 to 81.
    EXPECT_GE(p.temp, 2300 + 750);
    EXPECT_LT(p.temp, 2300 + 1250);
    EXPECT_EQ(scene.Count(NEUT), 1);
    EXPECT_EQ(scene.Count(PHOT), 1);
    EXPECT_FLOAT_EQ(scene.sim.PressureAt(X, Y), 81);
    // Plasma need not appear, but any that does must carry the mark that keeps it from lighting
    // hydrogen.
    for (int i = 0; i <= scene.sim.lastParticleIndex; i++)
        if (scene.Particle(i).type == PLSM) {
            EXPECT_TRUE(scene.Particle(i).tmp & Element_H2::FusionPlasma);
        }
}

TEST(NobleGas, DustTurnsItIntoAntimatter)
{
    Scene scene;
    const int gas = scene.Place(NBLE, X, Y);
    scene.Place(DUST, X - 1, Y + 1);

    EXPECT_EQ(Behave(scene, gas), 1);

    EXPECT_EQ(scene.Particle(gas).type, ANAR);
    EXPECT_EQ(scene.Count(DUST), 0);
}

TEST(NobleGas, MarksEveryFrameOfExtremeHeatAndPressureAndFusesIntoCarbonDioxide)
{
    Scene scene;
    SeedRandom(1);
    const int gas = scene.Place(NBLE, X, Y);
    scene.Particle(gas).temp = 5300;
    scene.SetPressure(X, Y, 101);

    int calls = 0;
    while (scene.Particle(gas).type == NBLE && calls < 200) {
        Behave(scene, gas);
        calls++;
        // The call that fuses the gas changes its type, so the mark is checked only after calls
        // that left it noble gas. If it never fuses, the bound ends the loop and the type check
        // below fails.
        if (scene.Particle(gas).type == NBLE) {
            EXPECT_EQ(scene.Particle(gas).tmp & 1, 1);
        }
    }

    EXPECT_EQ(scene.Particle(gas).type, CO2);
    EXPECT_GE(scene.Particle(gas).temp, 5300 + 1750);
    EXPECT_FLOAT_EQ(scene.sim.PressureAt(X, Y), 151);
}

TEST(Oxygen, FeedsFireAndBecomesFlame)
{
    Scene scene;
    const int gas = scene.Place(O2, X, Y);
    const int fire = scene.Place(FIRE, X + 2, Y);
    scene.Particle(fire).tmp = Element_H2::LitByHydrogen;

    Behave(scene, gas);

    EXPECT_EQ(scene.Particle(gas).type, FIRE);
    EXPECT_TRUE(scene.Particle(gas).tmp & Element_H2::LitByOxygen);
    // This is the same end state as when hydrogen meets a flame marked by oxygen, so the order in
    // which the two gases feed a flame does not matter.
    EXPECT_FLOAT_EQ(scene.Particle(fire).temp, 3473);
    EXPECT_EQ(scene.Particle(fire).tmp, Element_H2::LitByHydrogen | Element_H2::LitByOxygen);
}

TEST(Oxygen, FusesOnlyWhereNewtonianGravityPullsHard)
{
    for (const float pull : {0.0f, 25.0f}) {
        SCOPED_TRACE(pull);
        Scene scene;
        SeedRandom(1);
        const int gas = scene.Place(O2, X, Y);
        scene.Particle(gas).temp = 9980;
        scene.SetPressure(X, Y, 251);
        // Heat and pressure are the same in both cases; only the pull in the gas's own cell
        // differs.
        scene.sim.gravityX[CellY][CellX] = pull;

        BehaveUntilChanged(scene, gas, 200);

        EXPECT_EQ(scene.Particle(gas).type, pull > 0 ? BRMT : O2);
        if (pull > 0) {
            EXPECT_EQ(scene.Count(GRVT), 1);
            EXPECT_EQ(scene.sim.PressureAt(X, Y), MaxPressure);
        }
    }
}

TEST(Smoke, IsDrawnAsAGreyHaze)
{
    Scene scene;
    const int smoke = scene.Place(SMKE, X, Y);
    const Element& record = scene.sim.elementTable[SMKE];
    ParticleLook look;
    const int cacheable = record.AppearanceFn(AppearanceContext{}, scene.Particle(smoke), X, Y, look);

    EXPECT_EQ(cacheable, 1);
    EXPECT_EQ(look.flags, LookFireBlend);
    EXPECT_EQ(look.red, 55);
    EXPECT_EQ(look.fireAlpha, 75);
    EXPECT_EQ(look.fireBlue, 55);
}

TEST(Plasma, BurnsAsFireAndTakesItsColourFromItsLife)
{
    Scene scene;
    const int plasma = scene.Place(PLSM, X, Y);
    const Element& record = scene.sim.elementTable[PLSM];
    EXPECT_NE(record.BehaviourFn, nullptr);
    // Plasma shares the step of fire. The null check before this keeps two absent functions from
    // passing as a match.
    EXPECT_EQ(record.BehaviourFn, scene.sim.elementTable[FIRE].BehaviourFn);

    AppearanceContext context;
    // Red rises and blue falls with the index, so both channels tell which entry was read.
    for (int k = 0; k < 200; k++)
        context.plasmaGradient[k] = {static_cast<uint8_t>(k), 1, static_cast<uint8_t>(199 - k)};
    const struct
    {
        // Life is held to 0 to 199, the range of the gradient: -5 reads entry 0, and 200 as well
        // as the largest int read entry 199.
        int life, entry;
    } cases[] = {{0, 0}, {-5, 0}, {120, 120}, {199, 199}, {200, 199}, {2147483647, 199}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.life);
        scene.Particle(plasma).life = c.life;
        ParticleLook look;

        EXPECT_EQ(record.AppearanceFn(context, scene.Particle(plasma), X, Y, look), 0);

        EXPECT_EQ(look.red, c.entry);
        EXPECT_EQ(look.blue, 199 - c.entry);
        EXPECT_EQ(look.fireRed, c.entry);
        EXPECT_EQ(look.fireAlpha, 255);
        EXPECT_EQ(look.flags, LookGlow | LookAdd | LookFireAdd);
    }
}
