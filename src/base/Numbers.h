#pragma once

#include <climits>
#include <cmath>
#include <emmintrin.h>

// Particle fields can hold anything, since files set them: every float that becomes an int goes through here.
// NaN gives 0; values beyond the int range give its ends; everything else truncates towards zero.
// The processor's truncating conversion answers INT_MIN for NaN and for every value it cannot hold, and is exact
// otherwise, so the checks are asked only when it answers INT_MIN: nearly every call costs the conversion alone.
inline int SaturateToInt(float value)
{
    const int truncated = _mm_cvttss_si32(_mm_set_ss(value));
    if (__builtin_expect(truncated != INT_MIN, 1))
        return truncated;
    if (!(value == value))
        return 0;
    return value > 0 ? INT_MAX : INT_MIN;
}

inline int SaturateToInt(double value)
{
    const int truncated = _mm_cvttsd_si32(_mm_set_sd(value));
    if (__builtin_expect(truncated != INT_MIN, 1))
        return truncated;
    if (!(value == value))
        return 0;
    return value > 0 ? INT_MAX : INT_MIN;
}

// A particle's pixel: the position rounded as (int)(v + 0.5), saturating.
inline int PixelOf(float position)
{
    return SaturateToInt(position + 0.5f);
}
