#include "base/Random.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

constexpr int Ring[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
constexpr int X = 100, Y = 100;

const struct Recipe
{
    int element;
    int catalyst;
    int result;
    // Of the whole ring, where the catalysts' own temperature would change the element's state; 0 leaves every
    // particle at its element's.
    float kelvin = 0;
} recipes[] = {
    {WATR, ETRD, DLAY},  {ACID, ETRD, BTRY},      {MERC, ETRD, PSTN},      {SPNG, ETRD, STOR},
    {PLNT, ETRD, LIFE},  {VIRS, ETRD, BCLN, 345}, {VRSG, ETRD, BCLN, 795}, {VRSS, ETRD, CLNE},
    {CBNW, BIZRS, LOLZ}, {GLOW, BIZRS, LOVE},     {SMKE, BIZRS, MORT},     {SAND, EXOT, EQVE},
};

// The element with catalysts all around it but at the ring position left out (-1 for none). Without gravity the
// liquids and powders stay put, and the automaton waits so that a new LIFE cell is seen before it starves.
int PlaceRing(Scene& scene, const Recipe& recipe, int leftOut)
{
    scene.sim.gravityMode = GravityNone;
    scene.sim.lifeStepInterval = 1000;
    const int centre = scene.Place(recipe.element, X, Y);
    for (int k = 0; k < 8; k++) {
        if (k == leftOut)
            continue;
        const int catalyst = scene.Place(recipe.catalyst, X + Ring[k][0], Y + Ring[k][1]);
        if (recipe.kelvin != 0 && catalyst >= 0)
            scene.Particle(catalyst).temp = recipe.kelvin;
    }
    if (recipe.kelvin != 0 && centre >= 0)
        scene.Particle(centre).temp = recipe.kelvin;
    return centre;
}

} // namespace

TEST(FluidAndPlantRecipes, EightCatalystsTurnTheParticleInItsSlotAndVanish)
{
    for (const Recipe& recipe : recipes) {
        Scene scene;
        SCOPED_TRACE(scene.sim.elementTable[recipe.element].Name);
        SeedRandom(1);
        const int centre = PlaceRing(scene, recipe, -1);
        ASSERT_GE(centre, 0);
        ASSERT_EQ(scene.Count(recipe.catalyst), 8);
        ASSERT_FALSE(scene.sim.elementsAcquired[recipe.result]);

        scene.RunFrames(1);

        EXPECT_EQ(scene.At(X, Y), centre);
        EXPECT_EQ(scene.TypeAt(X, Y), recipe.result);
        for (const auto& offset : Ring)
            EXPECT_EQ(scene.TypeAt(X + offset[0], Y + offset[1]), NONE);
        EXPECT_EQ(scene.Count(recipe.catalyst), 0);
        EXPECT_TRUE(scene.sim.elementsAcquired[recipe.result]);
    }
}

TEST(FluidAndPlantRecipes, SevenCatalystsChangeNothing)
{
    for (const Recipe& recipe : recipes) {
        for (const int leftOut : {0, 4, 7}) {
            Scene scene;
            SCOPED_TRACE(scene.sim.elementTable[recipe.element].Name);
            SCOPED_TRACE(leftOut);
            SeedRandom(1);
            const int centre = PlaceRing(scene, recipe, leftOut);

            scene.RunFrames(1);

            EXPECT_EQ(scene.Particle(centre).type, recipe.element);
            EXPECT_EQ(scene.Count(recipe.result), 0);
            EXPECT_EQ(scene.Count(recipe.catalyst), 7);
        }
    }
}
