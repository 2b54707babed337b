#include "graphics/ImageBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>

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
    const ImageBuffer image(-4, 5);
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(image.pixels.empty());
}
