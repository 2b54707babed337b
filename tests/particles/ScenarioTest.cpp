/*
 * Runs whole simulations for many frames instead of checking single calls. One test plays a mixed
 * scene repeatedly and compares copies of its final state byte by byte. The other crowds scenes
 * with random elements, overwrites many of their fields and checks that maps, slots and types
 * still agree afterwards. Both seed the generator before the Scene is constructed, so that a run
 * can be repeated from its seed.
 */
#include "base/Numbers.h"
#include "base/Random.h"
#include "elements/ElementIds.h"
#include "particles/NewtonianGravity.h"
#include "particles/SimulationTables.h"
#include "support/Scene.h"
#include "support/SimulationChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Blocks of many kinds of matter side by side, with a fire and a spark to set things going.
void BuildMixedScene(Scene& scene)
{
    using namespace ElementId;
    const int blocks[] = {SAND, WATR, OIL,  GUNP, WOOD, PLNT, ICEI, LAVA, SALT,
                          NITR, DUST, METL, FIRE, GAS,  STNE, ACID, SNOW};
    int left = 30;
    for (const int type : blocks) {
        for (int y = 150; y < 190; ++y)
            for (int x = left; x < left + 24; ++x)
                scene.Place(type, x, y);
        // Blocks are 24 pixels wide and start 32 apart, which leaves eight empty columns between
        // neighbours.
        left += 32;
    }
    // The stone row reaches past both ends of the blocks above it: the last of the 17 starts at 30
    // + 16 * 32 = 542 and ends at 565.
    for (int x = 30; x < 580; ++x)
        scene.Place(STNE, x, 300);
    // METL is entry 11 of the list, counted from 0, so its block starts at 30 + 352 = 382.
    // Reordering the list without changing this factor would put the spark on another material.
    const int metalLeft = 30 + 32 * 11;
    scene.Place(SPRK, metalLeft + 5, 170);
    scene.SetPressure(100, 100, 20);
    scene.SetAmbientHeat(300, 120, 2000);
}

std::vector<ParticleRecord> ParticlesOf(const Scene& scene)
{
    return std::vector<ParticleRecord>(std::begin(scene.sim.particles), std::end(scene.sim.particles));
}

// The whole visible state after the given frames of the mixed scene from a seed.
struct Outcome
{
    std::vector<ParticleRecord> start;
    std::vector<ParticleRecord> end;
    std::vector<int> particleMap;
    std::vector<float> pressure;
};

Outcome RunMixedScene(unsigned seed, int frames)
{
    // Seeding has to come before the scene is made, so that random numbers drawn while building it
    // repeat as well as those drawn during the frames.
    SeedRandom(seed);
    Scene scene;
    BuildMixedScene(scene);
    Outcome outcome;
    outcome.start = ParticlesOf(scene);
    scene.RunFrames(frames);
    outcome.end = ParticlesOf(scene);
    // The rows of the map lie one after another in memory, so one range covers the whole field.
    // The outcome needs its own copies because the Scene ends with this function.
    outcome.particleMap.assign(&scene.sim.particleMap[0][0], &scene.sim.particleMap[0][0] + SimWidth * SimHeight);
    outcome.pressure.assign(&scene.sim.pressure[0][0], &scene.sim.pressure[0][0] + CellColumns * CellRows);
    return outcome;
}

bool SameBytes(const auto& a, const auto& b)
{
    // The sizes are compared first, so that memcmp cannot read past the shorter vector. Comparing
    // bytes is stricter than comparing floats: 0.0 and -0.0 differ, while equal NaN patterns
    // match.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0;
}

} // namespace

TEST(Scenario, TheSameSeedGivesTheSameStateAfter200Frames)
{
    const Outcome first = RunMixedScene(1234, 200);
    const Outcome second = RunMixedScene(1234, 200);
    // Equal results would prove little if nothing ever moved, so the test stops here when the
    // scene is unchanged.
    ASSERT_FALSE(SameBytes(first.start, first.end)) << "the scene should have changed";
    EXPECT_TRUE(SameBytes(first.end, second.end));
    EXPECT_TRUE(SameBytes(first.particleMap, second.particleMap));
    EXPECT_TRUE(SameBytes(first.pressure, second.pressure));

    const Outcome other = RunMixedScene(99, 200);
    EXPECT_FALSE(SameBytes(first.end, other.end)) << "another seed should give another outcome";
}

TEST(Scenario, RandomElementsWithExtremeFieldsRunCleanInEveryEdgeMode)
{
    const struct
    {
        int edgeMode;
        int gravityMode;
        int legacy;
        int ambientHeat;
        bool newtonianGravity;
    } runs[] = {
        {EdgeVoid, GravityDown, 0, 1, false}, {EdgeSolid, GravityRadial, 0, 0, true},
        {EdgeLoop, GravityNone, 0, 1, false}, {EdgeLoop, GravityRadial, 1, 0, true},
        {EdgeVoid, 7, 0, 0, false}, // a gravity mode no menu offers, as a file may hold
    };
    unsigned seed = 1;
    for (const auto& run : runs) {
        SCOPED_TRACE(testing::Message() << "edge mode " << run.edgeMode << ", gravity mode " << run.gravityMode
                                        << ", legacy " << run.legacy << ", Newtonian gravity " << run.newtonianGravity);
        // The simulation and the filler start from the same number, which then goes up by one.
        // Each run therefore gets other contents, but the same ones every time the test is
        // executed.
        SeedRandom(seed);
        FieldFiller fill(seed++);
        Scene scene;
        Simulation& sim = scene.sim;
        sim.ApplyEdgeMode(run.edgeMode);
        sim.gravityMode = run.gravityMode;
        sim.legacyEnable = run.legacy;
        sim.aheat_enable = run.ambientHeat;
        if (run.newtonianGravity)
            sim.newtonianGravity->StartWorker();

        // Real particles first, so that the bookkeeping of their elements exists, then most of their fields
        // overwritten; the first frame rebuilds the maps from what the fields say. Most of them crowd a box, so that
        // their behaviours meet neighbours; the rest are strewn to the edges.
        std::vector<int> placed;
        for (int k = 0; k < 10000; ++k) {
            const bool crowded = k < 8000;
            const int x = crowded ? 200 + fill.Below(160) : fill.Below(SimWidth);
            const int y = crowded ? 120 + fill.Below(80) : fill.Below(SimHeight);
            // Adding 1 keeps type 0, which marks an empty slot, out of the draw. A negative result
            // means that nothing was placed, so the list of slots can end up shorter than the
            // number of attempts.
            const int i = scene.Place(1 + fill.Below(ElementId::CRMC), x, y);
            if (i >= 0)
                placed.push_back(i);
        }
        // Only some of the particles are overwritten, so extreme fields meet ordinary ones in the
        // same crowd.
        for (const int i : placed)
            if (fill.Percent() < 60)
                Scramble(sim.particles[i], fill);
        ScrambleCells(sim, fill);

        scene.RunFrames(40);
        // Only the preparation runs here, without the rest of a frame, so the maps are compared
        // before particles can move on.
        sim.PrepareFrame();
        EXPECT_GE(sim.lastParticleIndex, 0);
        EXPECT_LT(sim.lastParticleIndex, MaxParticles);
        ExpectMapsAgreeWithParticles(sim);
        // The last index is itself a slot that may be in use, hence the inclusive bound.
        for (int i = 0; i <= sim.lastParticleIndex; ++i) {
            const int type = sim.particles[i].type;
            // This has to stop the test on failure, because the type is used as an index into the
            // element table just below.
            ASSERT_TRUE(type >= 0 && type < ElementId::TableSize) << "slot " << i << " type " << type;
            if (type) {
                EXPECT_TRUE(sim.elementTable[type].Available) << "slot " << i << " type " << type;
            }
        }
    }
}
