/*
 * Checks three ways of resizing an image held as rows of 0xRRGGBB words: picking the nearest
 * pixel, smooth filtering, and shrinking by averages. The exact results are worked out by hand for
 * tiny images. For the smooth filter the tests mostly rely on properties that hold whatever its
 * weights are: ramps stay straight, flat colours stay flat and channels do not mix. Refused sizes
 * come back as an empty vector from the nearest scaler and as an empty optional from the smooth
 * one.
 */
#include "graphics/Resize.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Takes red, green or blue for a shift of 16, 8 or 0. The result is signed, so callers can
// subtract levels without wrapping round.
int Channel(uint32_t pixel, int shift)
{
    return static_cast<int>((pixel >> shift) & 0xFF);
}

} // namespace

TEST(ScaleImageNearest, RepeatsOrPicksSourcePixels)
{
    const uint32_t square[] = {0x111111, 0x222222, 0x333333, 0x444444};
    // Doubling both sides turns each source pixel into a 2 x 2 block.
    EXPECT_EQ(ScaleImageNearest(square, 2, 2, 4, 4),
              (std::vector<uint32_t>{0x111111, 0x111111, 0x222222, 0x222222, 0x111111, 0x111111, 0x222222, 0x222222,
                                     0x333333, 0x333333, 0x444444, 0x444444, 0x333333, 0x333333, 0x444444, 0x444444}));
    // Shrinking to one pixel picks the top left one and mixes nothing.
    EXPECT_EQ(ScaleImageNearest(square, 2, 2, 1, 1), (std::vector<uint32_t>{0x111111}));
    EXPECT_TRUE(ScaleImageNearest(square, 2, 2, 0, 3).empty());
}

TEST(ScaleImageSmooth, RefusesEmptySizes)
{
    const uint32_t pixel = 0xFFFFFF;
    // Source width and height, then the new width and height; each row breaks just one of them.
    const int sizes[][4] = {{0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 0, 1}, {1, 1, 1, 0}, {1, 1, -3, 2}};
    for (const auto& s : sizes)
        EXPECT_FALSE(ScaleImageSmooth(&pixel, s[0], s[1], s[2], s[3]));
}

TEST(ScaleImageSmooth, SamplesARampAtTheCentresOfTheNewPixels)
{
    // Away from the edges a symmetric filter keeps a ramp straight, so each new pixel shows the ramp at its centre.
    constexpr int width = 64, newWidth = 160;
    // Two equal rows, so the vertical pass has nothing to change. The highest level is 4 * 63 =
    // 252, which still fits the green byte.
    std::vector<uint32_t> ramp(width * 2);
    for (int x = 0; x < width; x++)
        ramp[x] = ramp[width + x] = static_cast<uint32_t>(4 * x) << 8;
    const auto scaled = ScaleImageSmooth(ramp.data(), width, 2, newWidth, 3);
    ASSERT_TRUE(scaled);
    // Thirty new pixels are 12 source pixels, enough to keep clear of the edges, where the filter
    // lacks neighbours on one side and bends the ramp.
    for (int i = 30; i < newWidth - 30; i++) {
        // Maps the middle of a new pixel to source coordinates, in which pixel centres are whole
        // numbers. For i = 80 this is 80.5 * 64 / 160 - 0.5 = 31.7, a level of 126.8.
        const double centre = (i + 0.5) * width / newWidth - 0.5;
        for (int row = 0; row < 3; row++)
            ASSERT_NEAR(Channel((*scaled)[row * newWidth + i], 8), 4 * centre, 1.0) << i;
    }
}

TEST(ScaleImageSmooth, AFlatColourStaysFlatAtAnySize)
{
    // Shrinking, enlarging and one of each. The exact comparison below holds only if the weights
    // add up to one at each position, the edges included.
    const int sizes[][2] = {{1, 1}, {3, 40}, {97, 5}, {200, 150}};
    const std::vector<uint32_t> flat(10 * 6, 0x3C80F0);
    for (const auto& s : sizes) {
        const auto scaled = ScaleImageSmooth(flat.data(), 10, 6, s[0], s[1]);
        ASSERT_TRUE(scaled);
        ASSERT_EQ(scaled->size(), static_cast<std::size_t>(s[0]) * s[1]);
        for (const uint32_t pixel : *scaled)
            ASSERT_EQ(pixel, 0x3C80F0u) << s[0] << " x " << s[1];
    }
}

TEST(ScaleImageSmooth, HalvingBlackAndWhiteGivesGrey)
{
    const uint32_t pair[] = {0x000000, 0xFFFFFF};
    const auto grey = ScaleImageSmooth(pair, 2, 1, 1, 1);
    ASSERT_TRUE(grey);
    ASSERT_EQ(grey->size(), 1u);
    // The mean of 0 and 255 is 127.5, so 127 and 128 are both accepted.
    for (const int shift : {16, 8, 0})
        EXPECT_NEAR(Channel(grey->front(), shift), 127.5, 0.5);
}

TEST(ScaleImageSmooth, ChannelsAreResampledApartAndStayInRange)
{
    // Red and blue swap at a vertical edge, green stops at a horizontal one. The edges ring under the filter; the
    // values are clamped, red and blue stay complements, and pixels far from the edges keep their colour.
    constexpr int side = 32, scaledSide = 64;
    std::vector<uint32_t> edges(side * side);
    for (int y = 0; y < side; y++)
        for (int x = 0; x < side; x++)
            edges[y * side + x] = (x < side / 2 ? 0xFF0000u : 0x0000FFu) | (y < side / 2 ? 0x00FF00u : 0u);
    const auto scaled = ScaleImageSmooth(edges.data(), side, side, scaledSide, scaledSide);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->front(), 0xFFFF00u);
    EXPECT_EQ(scaled->back(), 0x0000FFu);
    for (const uint32_t pixel : *scaled) {
        // An overshoot in red that was not clamped would spill into this byte.
        ASSERT_EQ(pixel >> 24, 0u);
        // The two channels are rounded separately, so their sum may be off by one.
        ASSERT_NEAR(Channel(pixel, 16) + Channel(pixel, 0), 255, 1);
    }
}

TEST(ShrinkImageAverage, AveragesOnlyLitPixels)
{
    int width = 0, height = 0;
    const uint32_t row[] = {0, 0x0000FF, 0x000001};
    // Black pixels do not count: the first pair gives 0xFF, not half of it. Three pixels at a
    // factor of 2 make two, the last one averaged from the single pixel left.
    EXPECT_EQ(ShrinkImageAverage(row, 3, 1, width, height, 2), (std::vector<uint32_t>{0x0000FF, 0x000001}));
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 1);

    const uint32_t block[] = {0x100000, 0x200000, 0, 0x000003};
    // Three of the four pixels are lit. Red is (16 + 32 + 0) / 3 = 16 and blue is 3 / 3 = 1, so
    // unlit channels of a lit pixel do count.
    EXPECT_EQ(ShrinkImageAverage(block, 2, 2, width, height, 2), (std::vector<uint32_t>{0x100001}));
}
