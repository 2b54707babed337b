/*
 * Checks how an ImageBuffer is built, copied and rescaled. The scaling tests run with smooth both
 * on and off where the two must agree on the resulting size, and the size table also covers the
 * one case where they differ.
 */
#include "graphics/ImageBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

TEST(ImageBuffer, StartsBlackWithOnePixelPerCell)
{
    const ImageBuffer image(7, 3);
    EXPECT_EQ(image.width, 7);
    EXPECT_EQ(image.height, 3);
    ASSERT_EQ(image.pixels.size(), 21u);
    EXPECT_TRUE(std::all_of(image.pixels.begin(), image.pixels.end(), [](uint32_t p) { return p == 0; }));
}

TEST(ImageBuffer, NegativeSizesMakeAnEmptyImage)
{
    // A negative side is taken as 0.
    const ImageBuffer image(-4, 5);
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(image.pixels.empty());
}

TEST(ImageBuffer, HoldsACopyOfTheGivenPixels)
{
    uint32_t words[] = {0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112};
    ImageBuffer image(words, 3, 2);
    // Changing the source after construction, and the image after copying, shows that each holds
    // its own pixels.
    words[0] = 0;
    const ImageBuffer copy(image);
    image.pixels[1] = 0;
    EXPECT_EQ(copy.pixels, (std::vector<uint32_t>{0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112}));
}

TEST(ImageBuffer, ScaleToFollowsTheAspectRatioWhereAsked)
{
    // The source is 100 x 50. A side of -1 is derived from the other: 41 wide gives 20.5, cut to
    // 20, but 1 wide gives 0.5, raised to 1. With keepRatio the result fits inside the given box,
    // so 100 x 10 becomes 20 x 10.
    const struct
    {
        int width, height;
        bool keepRatio;
        int expectedWidth, expectedHeight;
    } cases[] = {
        {40, -1, false, 40, 20}, {-1, 10, false, 20, 10}, {-1, -1, false, 100, 50}, {40, 40, true, 40, 20},
        {40, 40, false, 40, 40}, {100, 10, true, 20, 10}, {1, -1, false, 1, 1},     {-1, 1, true, 2, 1},
        {0, 30, false, 0, 30},   {41, -1, true, 41, 20},  {-1, 21, true, 42, 21},
    };
    for (const bool smooth : {false, true}) {
        for (const auto& c : cases) {
            ImageBuffer image(100, 50);
            image.ScaleTo(c.width, c.height, smooth, c.keepRatio);
            // Smooth scaling leaves the image as it was when a side would be 0, while nearest
            // scaling accepts that and ends with no pixels.
            const bool refused = smooth && (c.expectedWidth == 0 || c.expectedHeight == 0);
            SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (smooth ? " smooth" : " nearest"));
            EXPECT_EQ(image.width, refused ? 100 : c.expectedWidth);
            EXPECT_EQ(image.height, refused ? 50 : c.expectedHeight);
            EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height);
        }
    }
}

TEST(ImageBuffer, DerivedSidesAreRoundedToSinglePrecisionBeforeTheyAreCut)
{
    // 1 / 49 * 98 is 1.9999999999999998 in double, 2 once rounded to a float.
    for (const bool smooth : {false, true}) {
        ImageBuffer tall(49, 98);
        tall.ScaleTo(1, -1, smooth, false);
        EXPECT_EQ(tall.height, 2);
        ImageBuffer wide(98, 49);
        wide.ScaleTo(-1, 1, smooth, false);
        EXPECT_EQ(wide.width, 2);
        ImageBuffer fitted(98, 49);
        // The height limits this one, so the width is derived as in the case above; cut without
        // the rounding it would be 1.
        fitted.ScaleTo(50, 1, smooth, true);
        EXPECT_EQ(fitted.width, 2);
    }
}

TEST(ImageBuffer, AnEmptyImageIsNotRescaled)
{
    for (const bool smooth : {false, true}) {
        // A width of 0 gives no ratio to derive a side from, so each call must leave both sides
        // alone.
        ImageBuffer image(0, 8);
        image.ScaleTo(16, -1, smooth, false);
        image.ScaleTo(-1, 16, smooth, true);
        image.ScaleBy(2.0f, smooth);
        EXPECT_EQ(image.width, 0);
        EXPECT_EQ(image.height, 8);
    }
}

TEST(ImageBuffer, ScaleByKeepsTheRatioAndTheColours)
{
    // With a single colour, any weighted average must return that same colour, so a rounding loss
    // in the smooth path would show.
    std::vector<uint32_t> words(6 * 3, 0x336699);
    ImageBuffer image(words.data(), 6, 3);
    image.ScaleBy(0.5f, true); // 3 x 1 at first, then narrowed to the ratio
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 1);
    EXPECT_TRUE(std::all_of(image.pixels.begin(), image.pixels.end(), [](uint32_t p) { return p == 0x336699; }));
}
