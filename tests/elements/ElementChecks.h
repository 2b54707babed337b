#pragma once

#include "elements/Appearance.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

// The look an element's appearance function gives a particle, from the values the renderer hands in, and whether
// the function let it be reused for the rest of the frame.
struct Drawn
{
    ParticleLook look;
    int cacheable;
};

inline Drawn Draw(Simulation& sim, const ParticleRecord& particle, int decorationsEnabled = 1,
                  bool blackDecorationsOnly = false)
{
    AppearanceContext context;
    context.sim = &sim;
    context.decorationsEnabled = decorationsEnabled;
    context.blackDecorationsOnly = blackDecorationsOnly;
    const int colour = sim.elementTable[particle.type].Colour;
    Drawn drawn;
    drawn.look.red = (colour >> 16) & 0xFF;
    drawn.look.green = (colour >> 8) & 0xFF;
    drawn.look.blue = colour & 0xFF;
    drawn.cacheable = sim.elementTable[particle.type].AppearanceFn(context, particle, 0, 0, drawn.look);
    return drawn;
}

// One update of the particle in slot i alone, so that what it did to its neighbours is not overlaid by their own
// moves in the same frame.
inline void UpdateOnly(Scene& scene, int i)
{
    scene.sim.StepParticles(i, i);
}

// A spark as the game makes one: a conductor of the element at the pixel, sparked. The spark's slot, or -1.
inline int PlaceSpark(Scene& scene, int conductor, int x, int y)
{
    if (scene.Place(conductor, x, y) < 0)
        return -1;
    return scene.sim.PlaceParticle(-1, x, y, ElementId::SPRK, -1);
}

// A recipe's scene: a particle of the element with its eight neighbours of the catalyst, or with one of them left
// empty. After a frame the element has either turned into the result with the ring gone, or nothing has changed.
struct RecipeRow
{
    const char* name;
    int element, catalyst, result;
};

inline void ExpectRecipe(const RecipeRow& row)
{
    constexpr int Ring[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    constexpr int X = 150, Y = 150;
    for (const int catalysts : {8, 7}) {
        SCOPED_TRACE(testing::Message() << row.name << " with " << catalysts << " catalysts");
        Scene scene;
        const int i = scene.Place(row.element, X, Y);
        ASSERT_GE(i, 0);
        for (int k = 0; k < catalysts; ++k)
            ASSERT_GE(scene.Place(row.catalyst, X + Ring[k][0], Y + Ring[k][1]), 0);

        scene.RunFrames(1);

        if (catalysts == 8) {
            EXPECT_EQ(scene.At(X, Y), i);
            EXPECT_EQ(scene.TypeAt(X, Y), row.result);
            EXPECT_EQ(scene.Count(row.catalyst), 0);
            EXPECT_TRUE(scene.sim.elementsAcquired[row.result]);
        } else {
            EXPECT_EQ(scene.TypeAt(X, Y), row.element);
            for (int k = 0; k < catalysts; ++k)
                EXPECT_EQ(scene.TypeAt(X + Ring[k][0], Y + Ring[k][1]), row.catalyst);
        }
    }
}
