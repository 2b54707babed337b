/*
 * Rings one particle with eight catalysts, runs a single frame and reads the field back to see
 * whether the particle took on its result type. Both tests walk the same recipe table and use
 * PlaceRing in a fresh Scene for each case, one with the full ring and one with a pixel left out.
 */
#include "base/Random.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

// Index 0 is the corner (-1, -1), 4 the side (0, 1) and 7 the corner (1, 1); the tests name a gap
// by these indices.
constexpr int Ring[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

const struct Recipe
{
    int element;
    int catalyst;
    int result;
} recipes[] = {
    {GRAV, ETRD, GPMP}, {BRCK, ETRD, FRME},  {GLAS, ETRD, LCRY},  {GOLD, PUMP, DTEC}, {FILT, ETRD, HSWC},
    {LIFE, ETRD, WIRE}, {QRTZ, ETRD, INVIS}, {PQRT, ETRD, INVIS}, {VOID, ETRD, PVOD}, {WHOL, ETRD, PUMP},
};

// The element at (100, 100) with catalysts around it, all but those the mask leaves out; gravity is off so that
// powders stay in the ring, and the automaton waits so that a lone LIFE cell is not starved first.
int PlaceRing(Scene& scene, const Recipe& recipe, int leftOut)
{
    scene.sim.gravityMode = GravityNone;
    scene.sim.lifeStepInterval = 1000;
    const int centre = scene.Place(recipe.element, 100, 100);
    // A leftOut of -1 matches no index, so the ring is then complete.
    for (int k = 0; k < 8; k++)
        if (k != leftOut)
            scene.Place(recipe.catalyst, 100 + Ring[k][0], 100 + Ring[k][1]);
    return centre;
}

} // namespace

TEST(MaterialRecipes, EightCatalystsTurnTheParticleInItsSlotAndVanish)
{
    for (const Recipe& recipe : recipes) {
        Scene scene;
        SCOPED_TRACE(scene.sim.elementTable[recipe.element].Name);
        SeedRandom(1);
        const int centre = PlaceRing(scene, recipe, -1);
        ASSERT_GE(centre, 0);
        // Had the result been acquired beforehand, the same check after the frame would prove
        // nothing.
        ASSERT_FALSE(scene.sim.elementsAcquired[recipe.result]);

        scene.RunFrames(1);

        EXPECT_EQ(scene.At(100, 100), centre);
        EXPECT_EQ(scene.TypeAt(100, 100), recipe.result);
        for (const auto& offset : Ring)
            EXPECT_EQ(scene.TypeAt(100 + offset[0], 100 + offset[1]), NONE);
        // Counting over the field also catches a catalyst that was pushed out of the ring instead
        // of used up.
        EXPECT_EQ(scene.Count(recipe.catalyst), 0);
        EXPECT_TRUE(scene.sim.elementsAcquired[recipe.result]);
    }
}

TEST(MaterialRecipes, SevenCatalystsChangeNothing)
{
    for (const Recipe& recipe : recipes) {
        for (int leftOut : {0, 4, 7}) {
            Scene scene;
            SCOPED_TRACE(scene.sim.elementTable[recipe.element].Name);
            SCOPED_TRACE(leftOut);
            SeedRandom(1);
            const int centre = PlaceRing(scene, recipe, leftOut);

            scene.RunFrames(1);

            EXPECT_EQ(scene.TypeAt(100, 100), recipe.element);
            EXPECT_EQ(scene.At(100, 100), centre);
            // A ring that falls short must not use up part of its catalysts either.
            EXPECT_EQ(scene.Count(recipe.catalyst), 7);
        }
    }
}
