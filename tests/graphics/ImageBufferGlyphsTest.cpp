/*
 * Checks the three ways an ImageBuffer draws a glyph: setting replaces the pixels, while blending
 * and adding mix with them by the PixelOps rules that the canvas uses.
 */
#include "graphics/Font.h"
#include "graphics/ImageBuffer.h"
#include "graphics/PixelOps.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr uint32_t Grey = 0x808080;

ImageBuffer GreyImage(int width, int height)
{
    ImageBuffer image(width, height);
    image.pixels.assign(image.pixels.size(), Grey);
    return image;
}

TEST(ImageBufferGlyphs, SettingAGlyphOverwritesItsWholeBox)
{
    ImageBuffer image = GreyImage(12, 12);
    // The space is 5 wide, so the result is 1 + 5, and the box covers columns 1 to 5 and rows 1 to
    // 10.
    EXPECT_EQ(image.SetGlyph(1, 1, ' ', 255, 255, 255, 255), 6);
    for (int y = 0; y < 12; y++)
        for (int x = 0; x < 12; x++) {
            const bool inside = x >= 1 && x < 6 && y >= 1 && y < 11;
            EXPECT_EQ(image.pixels[y * 12 + x], inside ? 0u : Grey) << x << "," << y;
        }

    image = GreyImage(12, 12);
    image.SetGlyph(0, 0, 'B', 200, 100, 50, 255);
    for (int row = 0; row < Font::GlyphHeight; row++)
        for (int column = 0; column < Font::GlyphWidth('B'); column++) {
            // The colour is scaled by the level and the old pixel plays no part. The shift divides
            // by 256, so even a full cell loses a little: 200 * 255 >> 8 is 199.
            const int h = 255 * Font::GlyphLevel('B', column, row) / 3;
            EXPECT_EQ(image.pixels[row * 12 + column], PixelOps::PackColour(200 * h >> 8, 100 * h >> 8, 50 * h >> 8));
        }
}

TEST(ImageBufferGlyphs, BlendingAndAddingFollowTheCanvasRulesAndSkipCellsOffTheImage)
{
    for (const bool add : {false, true}) {
        ImageBuffer image = GreyImage(4, 3);
        // The image shows only columns 2 to 5 and rows 5 to 7 of the glyph, but the result is
        // still -2 + 8.
        const int result =
            add ? image.AddGlyph(-2, -5, 'M', 10, 220, 30, 140) : image.BlendGlyph(-2, -5, 'M', 10, 220, 30, 140);
        EXPECT_EQ(result, 6);
        for (int y = 0; y < 3; y++)
            for (int x = 0; x < 4; x++) {
                const int alpha = 140 * Font::GlyphLevel('M', x + 2, y + 5) / 3;
                const uint32_t want = x + 2 < 8 ? (add ? PixelOps::Add(Grey, 10, 220, 30, alpha)
                                                       : PixelOps::Blend(Grey, 10, 220, 30, alpha))
                                                : Grey;
                EXPECT_EQ(image.pixels[y * 4 + x], want) << add << " " << x << "," << y;
            }
    }
    // An image without pixels draws nothing and still returns the advance.
    ImageBuffer empty(0, 0);
    EXPECT_EQ(empty.SetGlyph(0, 0, 'A', 1, 2, 3, 4), 6);
}

} // namespace
