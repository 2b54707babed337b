/*
 * Tests the four shield levels: growth round a spark, rising a level, raising neighbours, budding
 * and breaking under pressure. A type of its own stands for each level, and life tells a fresh
 * shield from a resting one, with 7 given to those just raised or budded. The helpers put a spark
 * into the map by hand and call a behaviour once, so that a test controls exactly what the shield
 * sees. The pressure test instead runs a real frame.
 */
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "elements/solids/Element_SHLD1.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

// A spark that stays a spark while the shield looks at it: placed straight into the map.
int PlaceSpark(Scene& scene, int x, int y)
{
    // Metal is placed first and then rewritten as a spark, with metal kept in ctype as the
    // conductor beneath.
    const int i = scene.sim.PlaceParticle(-3, x, y, METL, -1);
    ParticleRecord& spark = scene.Particle(i);
    spark.type = SPRK;
    spark.ctype = METL;
    spark.life = 4;
    // A map entry holds the type along with the index, so it must be rewritten too; otherwise
    // neighbours reading the map would still find metal.
    scene.sim.particleMap[y][x] = MapEntry(i, SPRK);
    return i;
}

// Looks up the behaviour by the particle's current type, so a shield that has changed level
// follows its new rules on the next call. The position comes from the caller and must match the
// place where the particle was put.
int Behave(Scene& scene, int i, int x, int y)
{
    const ParticleUpdate self{scene.sim, i, x, y, 0, 0};
    return scene.sim.elementTable[scene.Particle(i).type].BehaviourFn(self);
}

} // namespace

TEST(Shield, ASparkGrowsShieldAroundItself)
{
    Scene scene;
    SeedRandom(1);
    const int shield = scene.Place(SHLD1, 100, 100);
    PlaceSpark(scene, 101, 100);
    EXPECT_EQ(Behave(scene, shield, 100, 100), 0);
    // The 3 x 3 square round the spark, but the two occupied pixels.
    EXPECT_GE(scene.Count(SHLD1) + scene.Count(SHLD2), 8);
    for (int x = 100; x <= 102; ++x)
        for (int y = 99; y <= 101; ++y)
            if (x != 101 || y != 100) {
                EXPECT_NE(scene.TypeAt(x, y), 0) << x << ", " << y;
            }
}

TEST(Shield, LevelsRiseOnSparksAtTheirOdds)
{
    const struct
    {
        int level, next;
        int chancesIn10000; // per spark
    } cases[] = {{SHLD1, SHLD2, 2750}, {SHLD2, SHLD3, 1250}, {SHLD3, SHLD4, 60}};
    // Each shield gets one spark and one call, so the share that rose estimates the odds directly.
    // With 1000 trials at 2750 in 10000, 275 are expected.
    for (const auto& c : cases) {
        SeedRandom(1);
        Scene scene;
        int raised = 0, trials = 0;
        // Shields far enough apart that no trial meets another's growth.
        for (int x = 10; x < SimWidth - 10; x += 6) {
            for (int y = 10; y < SimHeight - 10; y += 6) {
                const int shield = scene.Place(c.level, x, y);
                PlaceSpark(scene, x, y - 1);
                Behave(scene, shield, x, y);
                ++trials;
                if (scene.Particle(shield).type == c.next) {
                    ++raised;
                    EXPECT_EQ(scene.Particle(shield).life, 7);
                }
            }
        }
        const int expected = trials * c.chancesIn10000 / 10000;
        // The margin is a quarter of the expected number plus 5. The fixed part keeps the rare
        // third-level rise testable: where 6 are expected, a quarter alone would allow just 1.
        EXPECT_NEAR(raised, expected, expected / 4 + 5) << "level " << c.level;
    }
}

TEST(Shield, RestingShieldIgnoresSparks)
{
    Scene scene;
    const int shield = scene.Place(SHLD1, 100, 100);
    // Any spark is ignored while life is above zero; without this line the same scene would grow
    // shield.
    scene.Particle(shield).life = 3;
    PlaceSpark(scene, 101, 100);
    Behave(scene, shield, 100, 100);
    EXPECT_EQ(scene.Count(SHLD1), 1);
}

// Each level here raises only the kind listed for it: the fourth lifts the second but leaves the
// first alone. A life of 3 is already too stale for the third level to act.
TEST(Shield, HigherLevelsRaiseTheirNeighboursWhileFresh)
{
    const struct
    {
        int level, neighbour, raisedTo;
        int life;
        bool raises;
    } cases[] = {
        {SHLD3, SHLD1, SHLD2, 7, true},
        {SHLD3, SHLD1, SHLD2, 3, false},
        {SHLD4, SHLD2, SHLD3, 5, true},
        {SHLD4, SHLD1, SHLD1, 7, false},
    };
    for (const auto& c : cases) {
        Scene scene;
        const int shield = scene.Place(c.level, 100, 100);
        scene.Particle(shield).life = c.life;
        // The neighbour goes in before the glass. The loop below passes over its pixel too, and
        // the checks on n rely on the neighbour staying there.
        const int n = scene.Place(c.neighbour, 101, 100);
        // No empty neighbours, so that nothing buds.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy)
                    scene.Place(GLAS, 100 + dx, 100 + dy);
        Behave(scene, shield, 100, 100);
        EXPECT_EQ(scene.Particle(n).type, c.raises ? c.raisedTo : c.neighbour) << c.level << " life " << c.life;
        if (c.raises) {
            EXPECT_EQ(scene.Particle(n).life, 7);
        }
    }
}

// The fill has no odds, so one call gives all eight and no seed is needed. The second scene leaves
// life as placed and must grow nothing.
TEST(Shield, AFreshSecondLevelFillsItsEmptyNeighbours)
{
    Scene scene;
    const int shield = scene.Place(SHLD2, 100, 100);
    scene.Particle(shield).life = 7;
    Behave(scene, shield, 100, 100);
    EXPECT_EQ(scene.Count(SHLD1), 8);

    Scene resting;
    const int idle = resting.Place(SHLD2, 100, 100);
    Behave(resting, idle, 100, 100);
    EXPECT_EQ(resting.Count(SHLD1), 0);
}

TEST(Shield, FourthLevelBudsAndDropsBack)
{
    Scene scene;
    SeedRandom(1);
    const int shield = scene.Place(SHLD4, 100, 100);
    int frames = 0;
    // The bud comes rarely, hence the high limit. The loop stops on the call in which the level
    // drops, so exactly one bud is present.
    while (scene.Particle(shield).type == SHLD4 && frames < 20000) {
        Behave(scene, shield, 100, 100);
        ++frames;
    }
    // It falls two levels, not one.
    EXPECT_EQ(scene.Particle(shield).type, SHLD2);
    ASSERT_EQ(scene.Count(SHLD1), 1);
    for (int i = 0; i <= scene.sim.lastParticleIndex; ++i)
        if (scene.Particle(i).type == SHLD1) {
            EXPECT_EQ(scene.Particle(i).life, 7);
        }
}

TEST(Shield, EachLevelBreaksAtItsPressure)
{
    const struct
    {
        int level;
        float holds, breaks;
    } cases[] = {{SHLD1, 6.5f, 7.5f}, {SHLD2, 14.5f, 15.5f}, {SHLD3, 24.5f, 25.5f}, {SHLD4, 39.5f, 40.5f}};
    for (const auto& c : cases) {
        for (const float pressure : {c.holds, c.breaks}) {
            Scene scene;
            scene.Place(c.level, 100, 100);
            // A frame also moves the air, so a whole block of cells gets the same pressure; a
            // single raised cell would lose its pressure to its surroundings.
            for (int y = 80; y <= 120; y += CELL)
                for (int x = 80; x <= 120; x += CELL)
                    scene.SetPressure(x, y, pressure);
            scene.RunFrames(1);
            // Type 0 means that the broken shield is gone and has left nothing in its pixel.
            EXPECT_EQ(scene.TypeAt(100, 100), pressure == c.holds ? c.level : 0) << c.level << " at " << pressure;
        }
    }
}
