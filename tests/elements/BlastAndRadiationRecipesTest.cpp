#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

constexpr int Offsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

constexpr struct
{
    int element, catalyst, result;
} Recipes[] = {
    {PHOT, ETRD, ARAY}, {BOMB, GPMP, GBMB}, {DEST, PUMP, DMG}, {EXOT, LIFE, TRON}, {EXOT, ETRD, CONV},
};

constexpr int X = 100, Y = 100;

// The element with the given number of catalysts around it; its slot.
int Surround(Scene& scene, int element, int catalyst, int catalysts)
{
    const int i = scene.Place(element, X, Y);
    for (int k = 0; k < catalysts; ++k)
        scene.Place(catalyst, X + Offsets[k][0], Y + Offsets[k][1]);
    return i;
}

// Runs the middle particle's behaviour, as the update loop does, until it is no longer of its element or the
// tries run out. Some elements act at random before their recipe, so one call is not always enough; the Game-of-Life
// step is kept out of it, since it would rearrange a ring of LIFE before the recipe is checked.
void RunBehaviour(Scene& scene, int i, int element)
{
    for (int tries = 0; tries < 20 && scene.sim.particles[i].type == element; ++tries)
        scene.sim.ElementOf(element).BehaviourFn(ParticleUpdate{scene.sim, i, X, Y, 0, 0});
}

} // namespace

TEST(BlastAndRadiationRecipes, EightCatalystsTurnTheMiddleParticleAndVanish)
{
    for (const auto& recipe : Recipes) {
        Scene scene;
        SCOPED_TRACE(scene.sim.ElementOf(recipe.result).Name);
        SeedRandom(1);
        const int i = Surround(scene, recipe.element, recipe.catalyst, 8);
        ASSERT_GE(i, 0);

        RunBehaviour(scene, i, recipe.element);

        EXPECT_EQ(scene.At(X, Y), i);
        EXPECT_EQ(scene.TypeAt(X, Y), recipe.result);
        for (const auto& offset : Offsets)
            EXPECT_EQ(scene.TypeAt(X + offset[0], Y + offset[1]), NONE);
    }
}

TEST(BlastAndRadiationRecipes, SevenCatalystsAreNotEnough)
{
    for (const auto& recipe : Recipes) {
        Scene scene;
        SCOPED_TRACE(scene.sim.ElementOf(recipe.result).Name);
        SeedRandom(1);
        const int i = Surround(scene, recipe.element, recipe.catalyst, 7);

        RunBehaviour(scene, i, recipe.element);

        EXPECT_EQ(scene.Count(recipe.result), 0);
    }
}
