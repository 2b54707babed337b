/*
 * Covers the eraser's menu icon and the holes that change the gravity map. The icon is drawn at
 * its normal size and compared row by row with a picture in text, then drawn at sizes too small
 * for the cross. The hole tests run a few frames and read the mass gathered in the cell that
 * contains the hole.
 */
#include "elements/ElementChecks.h"
#include "elements/special/Element_NONE.h"
#include "graphics/ImageBuffer.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <string>

using namespace ElementId;

TEST(Eraser, MenuIconIsARedCrossOnBlack)
{
    const auto icon = Element_NONE::MenuIcon(0, 26, 14);
    ASSERT_EQ(icon->width, 26);
    ASSERT_EQ(icon->height, 14);
    // Two strokes two pixels thick, crossing in columns 9 to 17 of rows 3 to 10.
    // clang-format off
    const char* const expected[14] = {
        "..........................",
        "..........................",
        "..........................",
        ".........##.....##........",
        "..........##...##.........",
        "...........##.##..........",
        "............###...........",
        "............###...........",
        "...........##.##..........",
        "..........##...##.........",
        ".........##.....##........",
        "..........................",
        "..........................",
        "..........................",
    };
    // clang-format on
    for (int y = 0; y < 14; ++y) {
        std::string row;
        for (int x = 0; x < 26; ++x) {
            const uint32_t pixel = icon->pixels[y * 26 + x];
            EXPECT_TRUE(pixel == 0 || pixel == 0xFE0000u);
            // Turning pixels into characters makes a failed row print as a readable picture next
            // to the expected one.
            row += pixel ? '#' : '.';
        }
        EXPECT_EQ(row, expected[y]) << "row " << y;
    }

    // Every size must give an image of just that size. Below 12 columns it must also stay all
    // black; for 26 by 2 only the size is checked.
    for (const auto& size : {std::pair{11, 14}, std::pair{26, 2}, std::pair{0, 0}}) {
        const auto small = Element_NONE::MenuIcon(0, size.first, size.second);
        ASSERT_EQ(small->width, size.first);
        ASSERT_EQ(small->height, size.second);
        if (size.first < 12) {
            for (const uint32_t pixel : small->pixels)
                EXPECT_EQ(pixel, 0u);
        }
    }
}

TEST(BlackHole, AddsToTheGravityMassOfItsCellEveryFrame)
{
    // The expected mass fits tmp / 1000 held between 0.1 and 51.2: 2000 gives 2.0, 60000 stops at
    // 51.2, and 0, 10 and -300 all come out as 0.1.
    const struct
    {
        int tmp;
        float mass;
    } cases[] = {{0, 0.1f}, {2000, 2.0f}, {10, 0.1f}, {60000, 51.2f}, {-300, 0.1f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tmp);
        Scene scene;
        const int hole = scene.Place(NBHL, 100, 100);
        scene.Particle(hole).tmp = c.tmp;
        // Two frames show that the mass adds up instead of being set anew: with tmp at 2000 the
        // cell ends at 4.0.
        scene.RunFrames(2);
        EXPECT_FLOAT_EQ(scene.sim.massMap[100 / CELL][100 / CELL], 2 * c.mass);
    }
}

TEST(WhiteHole, TakesFromTheGravityMassOfItsCellEveryFrame)
{
    Scene scene;
    scene.Place(NWHL, 100, 100);
    // Both holes lie in the same cell, so their shares of -0.1 sum to -0.2 in one frame.
    scene.Place(NWHL, 101, 100);
    scene.RunFrames(1);
    EXPECT_FLOAT_EQ(scene.sim.massMap[100 / CELL][100 / CELL], -0.2f);
}

TEST(Holes, Recipes)
{
    ExpectRecipe({"vacuum", BHOL, ETRD, DCEL});
    ExpectRecipe({"black hole with diamond", NBHL, DMND, VOID});
    ExpectRecipe({"black hole with electrodes", NBHL, ETRD, BHOL});
    ExpectRecipe({"white hole", NWHL, ETRD, WHOL});
}
