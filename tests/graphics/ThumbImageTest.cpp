/*
 * Checks a thumbnail that copies its pixels from the caller, shrinks them to fit given bounds and
 * carries an id and a date along. ShrinkToFit changes the sides and the pixels together, with -1
 * for a bound that does not apply. The tests cover the rounding of the sides, bounds that change
 * nothing, sizes that leave no picture, and ownership of the pixels across copies.
 */
#include "graphics/ThumbImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Red follows x and green follows y, both starting again at 256; blue and the top byte stay zero.
std::vector<uint32_t> Gradient(int width, int height)
{
    std::vector<uint32_t> words(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            words[static_cast<std::size_t>(y) * width + x] = static_cast<uint32_t>((x % 256) << 16 | (y % 256) << 8);
    return words;
}

} // namespace

TEST(ThumbImage, ShrinksToFitItsBoundsKeepingProportions)
{
    // The tighter bound sets the scale and the other side is rounded down. With a width of 100 and
    // no bound on height, 200 * 100 / 300 = 66.67 gives 66. For 300 by 100 the height decides, so
    // the width becomes 150.
    const struct
    {
        int width, height, maxWidth, maxHeight, newWidth, newHeight;
    } cases[] = {
        {300, 200, 150, 150, 150, 100}, {300, 200, -1, 50, 75, 50},     {300, 200, 100, -1, 100, 66},
        {200, 300, 150, 150, 100, 150}, {300, 200, 300, 100, 150, 100},
    };
    for (const auto& c : cases) {
        const std::vector<uint32_t> source = Gradient(c.width, c.height);
        ThumbImage thumb(7, 8, source.data(), c.width, c.height);
        thumb.ShrinkToFit(c.maxWidth, c.maxHeight);
        EXPECT_EQ(thumb.width, c.newWidth)
            << c.width << "x" << c.height << " into " << c.maxWidth << "," << c.maxHeight;
        EXPECT_EQ(thumb.height, c.newHeight)
            << c.width << "x" << c.height << " into " << c.maxWidth << "," << c.maxHeight;
        ASSERT_TRUE(thumb.HasPixels());
        EXPECT_EQ(thumb.pixels->size(), static_cast<std::size_t>(c.newWidth) * c.newHeight);
        // The id and date given to the constructor must survive the shrinking.
        EXPECT_EQ(thumb.saveId, 7);
        EXPECT_EQ(thumb.saveDate, 8);
    }
}

TEST(ThumbImage, ShrunkPixelsFollowTheSourceAndHaveAnEmptyTopByte)
{
    // One colour with a filled top byte: averaging cannot change the colour, so only the clearing
    // of that byte can make a difference.
    std::vector<uint32_t> source(40 * 20, 0xFFC08040u);
    ThumbImage thumb(1, 2, source.data(), 40, 20);
    thumb.ShrinkToFit(10, 10);
    ASSERT_TRUE(thumb.HasPixels());
    for (const uint32_t pixel : *thumb.pixels)
        EXPECT_EQ(pixel, 0x00C08040u);
}

TEST(ThumbImage, IsNeverEnlarged)
{
    const std::vector<uint32_t> source = Gradient(100, 80);
    ThumbImage thumb(1, 2, source.data(), 100, 80);
    thumb.ShrinkToFit(200, 200);
    // A bound equal to the present width is no reason to resample either; the pixels below must
    // match the source exactly.
    thumb.ShrinkToFit(100, -1);
    EXPECT_EQ(thumb.width, 100);
    EXPECT_EQ(thumb.height, 80);
    EXPECT_EQ(*thumb.pixels, source);
}

TEST(ThumbImage, ASideBelowOnePixelLeavesNoPicture)
{
    const std::vector<uint32_t> source = Gradient(300, 200);
    ThumbImage thumb(1, 2, source.data(), 300, 200);
    // A bound of zero is a real bound, unlike -1. Both sides become zero and the pixels are
    // dropped.
    thumb.ShrinkToFit(0, 100);
    EXPECT_FALSE(thumb.HasPixels());
    EXPECT_EQ(thumb.width, 0);
    EXPECT_EQ(thumb.height, 0);

    ThumbImage sliver(1, 2, source.data(), 300, 200);
    // The width of 1 is allowed, but the height of 200 / 300 rounds down to zero. The sides keep
    // these values although no picture is left.
    sliver.ShrinkToFit(1, -1);
    EXPECT_FALSE(sliver.HasPixels());
    EXPECT_EQ(sliver.width, 1);
    EXPECT_EQ(sliver.height, 0);
}

TEST(ThumbImage, OwnsItsPixelsAcrossCopies)
{
    std::vector<uint32_t> source = Gradient(4, 3);
    const std::vector<uint32_t> original = source;
    auto first = std::make_unique<ThumbImage>(5, 6, source.data(), 4, 3);
    // Wipes the caller's buffer, so a thumbnail that had only kept the pointer would now show
    // zeros.
    source.assign(source.size(), 0);
    const ThumbImage copy(*first);
    // The copy must own its pixels too, as the object it was made from is gone before they are
    // read.
    first.reset();
    EXPECT_EQ(copy.saveId, 5);
    EXPECT_EQ(copy.saveDate, 6);
    ASSERT_TRUE(copy.HasPixels());
    EXPECT_EQ(*copy.pixels, original);

    // Without source pixels the sides are still remembered, and copying must cope with the absent
    // picture.
    const ThumbImage empty(1, 2, nullptr, 30, 20);
    const ThumbImage emptyCopy(empty);
    EXPECT_FALSE(emptyCopy.HasPixels());
    EXPECT_EQ(emptyCopy.width, 30);
    EXPECT_EQ(emptyCopy.height, 20);
}
