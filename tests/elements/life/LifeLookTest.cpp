/*
 * Gives one LIFE particle a series of types and states and checks the colour its look gets for
 * each, along with plain drawing at full alpha.
 */
#include "elements/ElementStep.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

TEST(LifeLook, EachTypeInItsColourAndTheFadingTypesByState)
{
    const struct
    {
        int ctype;
        int tmp;
        int colour;
    } cases[] = {
        {0, 1, 0x0CAC00},  {1, 1, 0xFF0000},  {18, 1, 0x0C3C00},
        {19, 1, 0xFFFF00}, {19, 2, 0xFF8000}, {19, 0, 0xFF0000},
        {19, 3, 0xFF0000}, {20, 2, 0x006432}, {20, 1, 0x00FF5A},
        {21, 1, 0x0000E6}, {21, 2, 0x0000BE}, {21, 3, 0x000096},
        {21, 4, 0x000080}, {21, 5, 0x000046}, {22, 2, 0x006400},
        {22, 1, 0x00FF00}, {23, 1, 0x969600}, {23, 2, 0xFFFF00},
        {30, 1, 0x0CAC00}, {-1, 1, 0x0CAC00}, // no such type: the element's own colour
    };
    // The same particle serves every row, so each look has to follow the ctype and tmp just
    // written.
    Scene scene;
    scene.sim.lifeStepInterval = 1000;
    const int cell = scene.Place(LIFE, 100, 100, 0);
    ASSERT_GE(cell, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.ctype << " state " << c.tmp);
        scene.Particle(cell).ctype = c.ctype;
        scene.Particle(cell).tmp = c.tmp;
        const ParticleLook look = LookOf(scene, cell);
        // Colours are written as 0xRRGGBB: 0x006432 splits into red 0, green 0x64 = 100 and blue
        // 0x32 = 50.
        EXPECT_EQ(look.red, c.colour >> 16);
        EXPECT_EQ(look.green, (c.colour >> 8) & 0xFF);
        EXPECT_EQ(look.blue, c.colour & 0xFF);
        EXPECT_EQ(look.flags, LookPlain);
        EXPECT_EQ(look.alpha, 255);
    }
}
