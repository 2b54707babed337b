/*
 * Checks SaturateToInt against a plain reference over a list of awkward values, once as float and
 * once as double, and then against literal results. The reference settles NaN and values out of
 * range before it converts, because casting those to int is undefined. The literal cases guard
 * against a mistake shared by the reference and the function.
 */
#include "base/Numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// The saturation written as its rules read, the checks asked before the conversion.
int ReferenceSaturate(float value)
{
    // NaN is the one value that differs from itself.
    if (!(value == value))
        return 0;
    // The bound is 2^31 because a float cannot hold INT_MAX; the nearest float below 2^31 is
    // 2147483520.
    if (value >= 2147483648.0f)
        return INT_MAX;
    if (value <= -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(value);
}

int ReferenceSaturate(double value)
{
    if (!(value == value))
        return 0;
    if (value >= 2147483648.0)
        return INT_MAX;
    // One lower than the float bound: a double can hold -2147483648.5, which still truncates to
    // INT_MIN by the ordinary cast.
    if (value <= -2147483649.0)
        return INT_MIN;
    return static_cast<int>(value);
}

template <typename Float> void ExpectSaturatesAsItsRules()
{
    using Limits = std::numeric_limits<Float>;
    const Float twoTo31 = Float(2147483648.0);
    // The values near 2^31 differ between the two types: as a float 2147483647.0 becomes 2^31
    // itself and must saturate, as a double it stays exact and converts.
    const Float cases[] = {
        0,
        -Float(0),
        Float(0.5),
        Float(-0.5),
        Float(1.5),
        Float(-1.5),
        Float(2.5),
        Float(-2.5),
        Float(0.99999),
        Float(-0.99999),
        Float(123456.75),
        Float(-123456.75),
        Limits::denorm_min(),
        -Limits::denorm_min(),
        Limits::quiet_NaN(),
        -Limits::quiet_NaN(),
        Limits::signaling_NaN(),
        Limits::infinity(),
        -Limits::infinity(),
        Limits::max(),
        Limits::lowest(),
        twoTo31,
        -twoTo31,
        std::nextafter(twoTo31, Float(0)),
        std::nextafter(-twoTo31, Float(0)),
        std::nextafter(twoTo31, Limits::infinity()),
        std::nextafter(-twoTo31, -Limits::infinity()),
        Float(2147483647.0),
        Float(-2147483647.0),
        Float(-2147483648.5),
        Float(-2147483649.0),
        Float(2147483647.5),
        Float(4294967296.0),
        Float(-4294967296.0),
        Float(1e20),
        Float(-1e20),
    };
    for (const Float value : cases)
        EXPECT_EQ(SaturateToInt(value), ReferenceSaturate(value)) << value;
}

} // namespace

TEST(Numbers, SaturateToIntTruncatesAndSaturatesEveryKindOfFloat)
{
    ExpectSaturatesAsItsRules<float>();
    ExpectSaturatesAsItsRules<double>();
}

TEST(Numbers, SaturateToIntGivesTheIntRangeEndsAndZeroForNaN)
{
    EXPECT_EQ(SaturateToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(SaturateToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(SaturateToInt(3e9f), INT_MAX);
    EXPECT_EQ(SaturateToInt(-3e9f), INT_MIN);
    EXPECT_EQ(SaturateToInt(-2147483648.9), INT_MIN);
    // Truncation goes towards zero, so this stays one above INT_MIN.
    EXPECT_EQ(SaturateToInt(-2147483647.9), -2147483647);
    EXPECT_EQ(SaturateToInt(2147483647.9), INT_MAX);
    EXPECT_EQ(SaturateToInt(-0.7f), 0);
    // These results fit adding one half and truncating towards zero: -0.6 gives -0.1 and so 0,
    // where rounding to the nearest would give -1, and 2.5 gives 3.
    EXPECT_EQ(PixelOf(-0.5f), 0);
    EXPECT_EQ(PixelOf(-0.6f), 0);
    EXPECT_EQ(PixelOf(2.5f), 3);
}
