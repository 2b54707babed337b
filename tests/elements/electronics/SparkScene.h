#pragma once

#include "support/Scene.h"

#include <gtest/gtest.h>

// A conductor of the given element at the pixel, sparked as a player's spark would spark it: SPRK with the
// conductor in its ctype and life 4. Its slot.
inline int PlaceSpark(Scene& scene, int conductor, int x, int y)
{
    const int i = scene.Place(conductor, x, y);
    EXPECT_GE(i, 0);
    EXPECT_EQ(scene.sim.PlaceParticle(-1, x, y, ElementId::SPRK, -1), i);
    return i;
}

// A spark with any conductor and life, made in place; the life counts down once before the spark's next update.
inline int PlaceSparkWithLife(Scene& scene, int conductor, int life, int x, int y)
{
    const int i = scene.Place(ElementId::DMND, x, y);
    EXPECT_GE(i, 0);
    scene.sim.ConvertParticle(i, x, y, ElementId::SPRK);
    scene.Particle(i).ctype = conductor;
    scene.Particle(i).life = life;
    return i;
}

// The element at the pixel is a spark on the given conductor.
inline bool SparkedAs(const Scene& scene, int x, int y, int conductor)
{
    const int i = scene.At(x, y);
    return i >= 0 && scene.sim.particles[i].type == ElementId::SPRK && scene.sim.particles[i].ctype == conductor;
}
