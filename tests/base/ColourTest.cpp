/*
 * Pins the colour conversions to exact integer tables in each direction, then sends a grid of RGB
 * colours through HSV and back and allows a small loss. Hue is in whole degrees from 0 to 359; the
 * other numbers run from 0 to 255.
 */
#include "base/Colour.h"

#include <gtest/gtest.h>

// The hue factor lies just above 1/60, so the rising channel of hues 180 and 300 falls short of 255, and every
// channel is truncated rather than rounded.
TEST(Colour, HsvGivesTheExpectedRgb)
{
    // At hue 30 the rising green lands near 30 / 60 * 255 = 127.5 and is cut to 127.
    const struct
    {
        int h, s, v;
        int r, g, b;
    } cases[] = {
        {0, 255, 255, 255, 0, 0},     {60, 255, 255, 255, 255, 0}, {120, 255, 255, 0, 255, 0},
        {180, 255, 255, 0, 254, 255}, {240, 255, 255, 0, 0, 255},  {300, 255, 255, 255, 0, 254},
        {240, 255, 128, 0, 0, 128},   {0, 0, 200, 200, 200, 200},  {0, 0, 0, 0, 0, 0},
        {30, 255, 255, 255, 127, 0},
    };
    for (const auto& c : cases) {
        int r = -1, g = -1, b = -1;
        ConvertHsvToRgb(c.h, c.s, c.v, r, g, b);
        EXPECT_EQ(r, c.r) << "hue " << c.h << " s " << c.s << " v " << c.v;
        EXPECT_EQ(g, c.g) << "hue " << c.h << " s " << c.s << " v " << c.v;
        EXPECT_EQ(b, c.b) << "hue " << c.h << " s " << c.s << " v " << c.v;
    }
}

TEST(Colour, RgbGivesTheExpectedHsv)
{
    // Greys have no hue and black has no saturation either; both are expected as 0.
    const struct
    {
        int r, g, b;
        int h, s, v;
    } cases[] = {
        {255, 0, 0, 0, 255, 255}, {0, 255, 0, 120, 255, 255},  {0, 0, 255, 240, 255, 255}, {128, 128, 128, 0, 0, 128},
        {0, 0, 1, 240, 255, 1},   {255, 255, 0, 60, 255, 255}, {0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        int h = -1, s = -1, v = -1;
        ConvertRgbToHsv(c.r, c.g, c.b, h, s, v);
        EXPECT_EQ(h, c.h) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(s, c.s) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(v, c.v) << c.r << "," << c.g << "," << c.b;
    }
}

TEST(Colour, EveryColourComesBackNearItself)
{
    // The steps 15, 17 and 51 divide 255, so each channel reaches both its ends: 18 * 16 * 6 =
    // 1728 colours.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 51) {
                int h, s, v, r2, g2, b2;
                ConvertRgbToHsv(r, g, b, h, s, v);
                ASSERT_GE(h, 0);
                ASSERT_LE(h, 359);
                ConvertHsvToRgb(h, s, v, r2, g2, b2);
                // One degree of hue moves a channel by up to 255 / 60 = 4.25, so whole-number hues
                // alone cost a few steps on the way back.
                EXPECT_NEAR(r2, r, 6) << r << "," << g << "," << b;
                EXPECT_NEAR(g2, g, 6) << r << "," << g << "," << b;
                EXPECT_NEAR(b2, b, 6) << r << "," << g << "," << b;
            }
}
