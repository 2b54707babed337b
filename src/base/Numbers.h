#pragma once

#include <climits>
#include <cmath>

// Particle fields can hold anything, since files set them: every float that becomes an int goes through here.
// NaN gives 0; values beyond the int range give its ends; everything else truncates towards zero.
inline int SaturateToInt(float value)
{
    if (!(value == value))
        return 0;
    if (value >= 2147483648.0f)
        return INT_MAX;
    if (value <= -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(value);
}

inline int SaturateToInt(double value)
{
    if (!(value == value))
        return 0;
    if (value >= 2147483648.0)
        return INT_MAX;
    if (value <= -2147483649.0)
        return INT_MIN;
    return static_cast<int>(value);
}

// A particle's pixel: the position rounded as (int)(v + 0.5), saturating.
inline int PixelOf(float position)
{
    return SaturateToInt(position + 0.5f);
}
