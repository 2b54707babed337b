#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <climits>

using namespace ElementId;

namespace {

int Update(Scene& scene, int i)
{
    const ParticleRecord& p = scene.sim.particles[i];
    return scene.sim.ElementOf(p.type).BehaviourFn(ParticleUpdate{scene.sim, i, PixelOf(p.x), PixelOf(p.y), 0, 0});
}

int Radiation(const Scene& scene)
{
    return scene.Count(PHOT) + scene.Count(NEUT) + scene.Count(ELEC);
}

} // namespace

TEST(Singularity, EatsAllButDiamondAndMergesWithItsKind)
{
    Scene scene;
    SeedRandom(1);
    const int hole = scene.Place(SING, 100, 100);
    scene.Particle(hole).life = 100;
    const int diamond = scene.Place(DMND, 99, 100);
    const int stone = scene.Place(STNE, 101, 100);
    const int big = scene.Place(SING, 100, 101);
    scene.Particle(big).life = 120;
    const int small = scene.Place(SING, 100, 99);
    scene.Particle(small).life = 10;

    for (int k = 0; k < 50; ++k)
        Update(scene, hole);

    const ParticleRecord& p = scene.Particle(hole);
    EXPECT_EQ(scene.Particle(diamond).type, DMND);
    EXPECT_EQ(scene.Particle(stone).type, NONE);
    EXPECT_EQ(scene.Particle(big).type, NONE);
    EXPECT_EQ(scene.Particle(small).type, NONE);
    EXPECT_EQ(p.tmp, 2); // the stone and the small singularity count as eaten
    EXPECT_EQ(p.life, 100 + 120 + 3 + 3);
}

TEST(Singularity, SucksTheAirTowardsMinusItsMass)
{
    Scene scene;
    const int hole = scene.Place(SING, 100, 100); // cell (25, 25)
    scene.Particle(hole).life = 50;
    scene.sim.pressure[25][25] = -60; // its own column only rises while below minus its mass
    scene.sim.pressure[25][26] = -60; // its sides follow either way

    Update(scene, hole);

    EXPECT_FLOAT_EQ(scene.sim.pressure[25][25], -59);
    EXPECT_FLOAT_EQ(scene.sim.pressure[24][25], 0);
    EXPECT_FLOAT_EQ(scene.sim.pressure[25][26], -59);
    EXPECT_FLOAT_EQ(scene.sim.pressure[25][24], -5);
    EXPECT_FLOAT_EQ(scene.sim.pressure[24][26], 0); // the corners above right and below left are left alone
}

// Every cell of the block around the singularity's own, from above and from below minus its mass: its own column
// only rises, the cells right, below right, left and above left always follow, the other two corners stay.
TEST(Singularity, PullsEachCellOfItsBlockByItsOwnRule)
{
    enum Rule
    {
        OnlyRises,
        Follows,
        Stays
    };
    // By row above, own and below, then column left, own and right.
    const Rule rules[3][3] = {{Follows, OnlyRises, Stays}, {Follows, OnlyRises, Follows}, {Stays, OnlyRises, Follows}};
    for (const float start : {0.0f, -60.0f}) {
        SCOPED_TRACE(start);
        Scene scene;
        const int hole = scene.Place(SING, 100, 100); // cell (25, 25)
        scene.Particle(hole).life = 50;
        for (int row = 24; row <= 26; row++)
            for (int column = 24; column <= 26; column++)
                scene.sim.pressure[row][column] = start;

        Update(scene, hole);

        for (int row = 24; row <= 26; row++)
            for (int column = 24; column <= 26; column++) {
                SCOPED_TRACE(testing::Message() << "cell " << row << ", " << column);
                const Rule rule = rules[row - 24][column - 24];
                const bool pulled = rule == Follows || (rule == OnlyRises && start < -50);
                EXPECT_FLOAT_EQ(scene.sim.pressure[row][column], pulled ? start + (-50 - start) * 0.1f : start);
            }
    }
}

TEST(Singularity, BurstsIntoRadiationByWhatItAte)
{
    const struct
    {
        int eaten, radiation;
    } cases[] = {{7, 0}, {100, 452}, {255, 3019}, {-100, 452}, {INT_MIN, 3019}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eaten);
        Scene scene;
        SeedRandom(1);
        const int hole = scene.Place(SING, 100, 100);
        scene.Particle(hole).life = 0;
        scene.Particle(hole).tmp = c.eaten;

        EXPECT_EQ(Update(scene, hole), 1);

        EXPECT_EQ(scene.Count(SING), 0);
        EXPECT_EQ(Radiation(scene), c.radiation);
        EXPECT_FLOAT_EQ(scene.sim.pressure[24][24], static_cast<float>(c.eaten));
    }
}

TEST(Singularity, ABurstStopsWhenThereIsNoRoomLeft)
{
    Scene scene;
    const int hole = scene.Place(SING, 100, 100);
    scene.Particle(hole).life = 0;
    scene.Particle(hole).tmp = 255;
    scene.sim.freeListHead = -1;

    EXPECT_EQ(Update(scene, hole), 1);

    EXPECT_EQ(Radiation(scene), 0);
}
