/*
 * Pins the edge behaviour of the small maths helpers: scaling into a byte, clamping, signs,
 * masking bytes, and two-dimensional vectors and matrices. Exact comparison of floats is sound
 * here because the inputs are small or pass through unchanged. NaN, infinities and negative zero
 * get cases of their own, as ordinary comparisons treat them unlike other numbers.
 */
#include "base/Maths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();
} // namespace

TEST(Maths, ScaleToByteCoversTheRangeAndClampsOutsideIt)
{
    // The result is cut, not rounded: 4 in 0..8 gives 127.5 and so 127, and the float just below 8
    // still gives 254. In the empty range the value equals both ends, yet the answer is 0.
    const struct
    {
        float v, lo, hi;
        int byte;
    } cases[] = {
        {0, 0, 8, 0},          {8, 0, 8, 255},     {std::nextafter(8.0f, 0.0f), 0, 8, 254},
        {4, 0, 8, 127},        {-1, 0, 8, 0},      {9, 0, 8, 255},
        {Infinity, 0, 8, 255}, {180, 0, 359, 127}, {NaN, 0, 8, 0},
        {3, 3, 3, 0}, // an empty range
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaleToByte(c.v, c.lo, c.hi), c.byte) << c.v << " in " << c.lo << ".." << c.hi;
}

TEST(Maths, LimitFloatClampsButLetsNaNThrough)
{
    EXPECT_EQ(LimitFloat(-5, 0, 9999), 0);
    EXPECT_EQ(LimitFloat(9999, 0, 9999), 9999);
    EXPECT_EQ(LimitFloat(12000, 0, 9999), 9999);
    EXPECT_EQ(LimitFloat(273.15f, 0, 9999), 273.15f);
    EXPECT_EQ(LimitFloat(-Infinity, 0.1f, 51.2f), 0.1f);
    // NaN equals nothing, itself included, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(LimitFloat(NaN, 0, 9999)));
}

TEST(Maths, FloatSignIsZeroForBothZerosAndNaN)
{
    EXPECT_EQ(FloatSign(-3.5f), -1);
    EXPECT_EQ(FloatSign(1e-30f), 1);
    EXPECT_EQ(FloatSign(0.0f), 0);
    EXPECT_EQ(FloatSign(-0.0f), 0);
    EXPECT_EQ(FloatSign(NaN), 0);
    EXPECT_EQ(FloatSign(-Infinity), -1);
}

TEST(Maths, MaskBytesRepeatsTheMaskOverTheBuffer)
{
    unsigned char bytes[5] = {0xFF, 0xFF, 0xFF, 0x0F, 0xF0};
    const unsigned char mask[2] = {0x3C, 0x00};
    // The mask starts over at bytes 2 and 4, so the last byte is 0xF0 & 0x3C = 0x30.
    MaskBytes(bytes, mask, 5, 2);
    const unsigned char expected[5] = {0x3C, 0x00, 0x3C, 0x00, 0x30};
    EXPECT_EQ(std::memcmp(bytes, expected, 5), 0);
}

TEST(Maths, MaskBytesKeepsOrZeroesFloats)
{
    float values[2] = {-12.5f, 3.25f};
    // Four bytes of ones keep the first float bit for bit; four zero bytes turn the second into
    // 0.0.
    const unsigned char mask[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    MaskBytes(values, mask, sizeof values, sizeof mask);
    EXPECT_EQ(values[0], -12.5f);
    EXPECT_EQ(values[1], 0.0f);
    // -0.0 also compares equal to 0.0, so the cleared sign bit needs a check of its own.
    EXPECT_FALSE(std::signbit(values[1]));
}

TEST(Maths, MatricesTurnAndScaleVectors)
{
    const Float2x2 quarterTurn = MakeFloat2x2(0, -1, 1, 0);
    // The matrix is written row by row: x = 0 * 3 - 1 * 4 = -4 and y = 1 * 3 + 0 * 4 = 3.
    const Float2 turned = MultiplyFloat2x2Float2(quarterTurn, MakeFloat2(3, 4));
    EXPECT_EQ(turned.x, -4);
    EXPECT_EQ(turned.y, 3);

    const Float2x2 halfTurn = MultiplyFloat2x2(quarterTurn, quarterTurn);
    EXPECT_EQ(halfTurn.a, -1);
    EXPECT_EQ(halfTurn.b, 0);
    EXPECT_EQ(halfTurn.c, 0);
    EXPECT_EQ(halfTurn.d, -1);

    // Not commutative: the order of the product is the one written.
    const Float2x2 m = MakeFloat2x2(1, 2, 3, 4);
    const Float2x2 n = MakeFloat2x2(0, 1, 1, 0);
    // n on the right swaps the columns of m, giving 2, 1, 4, 3; on the left it would swap the
    // rows, giving 3, 4, 1, 2.
    const Float2x2 mn = MultiplyFloat2x2(m, n);
    EXPECT_EQ(mn.a, 2);
    EXPECT_EQ(mn.b, 1);
    EXPECT_EQ(mn.c, 4);
    EXPECT_EQ(mn.d, 3);

    const Float2x2 doubled = ScaleFloat2x2(m, 2);
    EXPECT_EQ(doubled.d, 8);
    // Both coordinates come to 2: (1 + 5 - 2) / 2 and (2 + 5 - 3) / 2.
    const Float2 moved =
        ScaleFloat2(SubtractFloat2(AddFloat2(MakeFloat2(1, 2), MakeFloat2(5, 5)), MakeFloat2(2, 3)), 0.5f);
    EXPECT_EQ(moved.x, 2);
    EXPECT_EQ(moved.y, 2);
}
