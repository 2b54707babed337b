/*
 * Checks the rules in Element::LegacyBehaviour, by which pressure and nearby particles change oil,
 * gas, water, ice and steam. The first three tests call the rules directly, so no air, heat or
 * movement step interferes, and rules that depend on chance are repeated and counted against
 * bounds. The last test runs a whole frame to show that legacyEnable decides whether the rules
 * apply.
 */
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

// Both neighbour counts are passed as 0 instead of being counted as Behave does, so this suits
// only rules that do not read them. The position must be the particle's own pixel.
int RunLegacyRules(Scene& scene, int i, int x, int y)
{
    const ParticleUpdate self{scene.sim, i, x, y, 0, 0};
    return Element::LegacyBehaviour(self);
}

} // namespace

TEST(LegacyBehaviour, PressureTurnsOilGasDieselAndSteamOnlyPastTheirThresholds)
{
    // Each limit is tried on both sides: oil stays at exactly -6.0 and turns at -6.5. These values
    // are exact in a float, so the row at the limit really sits on it.
    const struct
    {
        int type;
        float pressure;
        int expected;
    } cases[] = {
        {OIL, -6.5f, GAS},   {OIL, -6.0f, OIL},   {GAS, 6.5f, OIL},   {GAS, 6.0f, GAS},
        {DESL, 12.5f, FIRE}, {DESL, 12.0f, DESL}, {WTRV, 4.5f, DSTW}, {WTRV, 4.0f, WTRV},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "element " << c.type << " at pressure " << c.pressure);
        Scene scene;
        const int i = scene.Place(c.type, 100, 100);
        ASSERT_GE(i, 0);
        scene.SetPressure(100, 100, c.pressure);

        // The result is 0 whether or not the element changed, so only the particle's type tells.
        EXPECT_EQ(RunLegacyRules(scene, i, 100, 100), 0);
        EXPECT_EQ(scene.Particle(i).type, c.expected);
        EXPECT_EQ(scene.TypeAt(100, 100), c.expected);
        if (c.type == DESL && c.expected == FIRE) {
            // No seed is set in this test, so the life is checked as a range, 120 to 169.
            EXPECT_GE(scene.Particle(i).life, 120);
            EXPECT_LT(scene.Particle(i).life, 170);
        }
    }
}

// Each row puts one neighbour two pixels from the particle and counts, over many updates, how often the pair ends
// as the expected pair; the generator is seeded, so the counts are fixed, and the bounds only say what the odds are.
TEST(LegacyBehaviour, WaterIceAndSteamChangeByContactAtTheirOdds)
{
    // The bounds lie around trials times odds: 1 in 10 of 2000 is 200, 1 in 10 and then 1 in 4 of
    // 4000 is 100, 1 in 1000 of 20000 is 20. Stone must not react, so all 2000 trials have to end
    // unchanged.
    const struct
    {
        int type, neighbour;
        int becomes, neighbourBecomes;
        int trials, atLeast, atMost;
    } cases[] = {
        {WATR, FIRE, WTRV, FIRE, 2000, 150, 250},  // 1 in 10
        {DSTW, LAVA, WTRV, LAVA, 2000, 150, 250},  // 1 in 10
        {SLTW, FIRE, SALT, FIRE, 4000, 60, 140},   // 1 in 10, then 1 in 4
        {SLTW, LAVA, WTRV, LAVA, 4000, 240, 360},  // 1 in 10, then 3 in 4
        {ICEI, WATR, ICEI, ICEI, 20000, 6, 40},    // 1 in 1000
        {SNOW, DSTW, ICEI, ICEI, 20000, 6, 40},    // 1 in 1000, and not melting at once
        {SNOW, WATR, WATR, WATR, 20000, 240, 360}, // 15 in 1000
        {WTRV, SLTW, WATR, WATR, 20000, 6, 40},    // 1 in 1000
        {WTRV, ICEI, WATR, ICEI, 20000, 6, 40},    // 1 in 1000, the ice staying
        {WTRV, STNE, WTRV, STNE, 2000, 2000, 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "element " << c.type << " next to " << c.neighbour);
        Scene scene;
        const int i = scene.Place(c.type, 100, 100);
        const int n = scene.Place(c.neighbour, 102, 99);
        ASSERT_GE(i, 0);
        ASSERT_GE(n, 0);
        SeedRandom(11);
        int hits = 0;
        for (int trial = 0; trial < c.trials; ++trial) {
            RunLegacyRules(scene, i, 100, 100);
            if (scene.Particle(i).type == c.becomes && scene.Particle(n).type == c.neighbourBecomes)
                ++hits;
            // Both particles are turned back in their slots, hit or not, so each trial starts from
            // the same pair of elements.
            scene.sim.ConvertParticle(i, 100, 100, c.type);
            scene.sim.ConvertParticle(n, 102, 99, c.neighbour);
        }
        EXPECT_GE(hits, c.atLeast);
        EXPECT_LE(hits, c.atMost);
    }
}

TEST(LegacyBehaviour, EveryNeighbourWithinTwoPixelsCountsAndNoneFarther)
{
    // Water boils once in ten tries for every fire particle around it.
    const struct
    {
        // Only this many entries of dx and dy are used; the rest are zero and would land on the
        // water itself. The offset -2, 2 is a corner, so the reach is a square and not a circle.
        int fires;
        int dx[3], dy[3];
        int atLeast, atMost;
    } cases[] = {
        {1, {-2}, {2}, 150, 250},
        {3, {-2, 0, 2}, {-2, 2, 1}, 470, 590}, // 1 - 0.9^3 = 0.271
        {1, {3}, {0}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fires << " fires, first at " << c.dx[0] << ", " << c.dy[0]);
        Scene scene;
        const int i = scene.Place(WATR, 100, 100);
        for (int f = 0; f < c.fires; ++f)
            ASSERT_GE(scene.Place(FIRE, 100 + c.dx[f], 100 + c.dy[f]), 0);
        SeedRandom(3);
        int boiled = 0;
        for (int trial = 0; trial < 2000; ++trial) {
            RunLegacyRules(scene, i, 100, 100);
            boiled += scene.Particle(i).type == WTRV;
            scene.sim.ConvertParticle(i, 100, 100, WATR);
        }
        EXPECT_GE(boiled, c.atLeast);
        EXPECT_LE(boiled, c.atMost);
    }
}

TEST(LegacyBehaviour, RulesRunInRunningFramesOnlyInLegacyMode)
{
    for (const int legacy : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "legacy mode " << legacy);
        Scene scene;
        scene.sim.legacyEnable = legacy;
        // Every cell gets a pressure well past oil's limit of -6, because the air may change it in
        // the frame's preparation, before the rules run.
        for (int y = 0; y < SimHeight; y += CELL)
            for (int x = 0; x < SimWidth; x += CELL)
                scene.SetPressure(x, y, -10.0f);
        const int i = scene.Place(OIL, 300, 200);
        ASSERT_GE(i, 0);

        scene.RunFrames(1);

        EXPECT_EQ(scene.Particle(i).type, legacy ? GAS : OIL);
    }
}
