#pragma once

#include "base/Numbers.h"

// -1, 0 or 1 by the sign of v; 0 for zero of either sign and for NaN.
inline int FloatSign(float v)
{
    if (v < 0)
        return -1;
    if (v > 0)
        return 1;
    return 0;
}

// Maps lo..hi onto 0..255 for the display of air and heat; the quotient is rounded to single precision before it is
// truncated, as the displays expect. NaN gives 0.
inline int ScaleToByte(float v, float lo, float hi)
{
    if (lo > v)
        return 0;
    if (v > hi)
        return 255;
    const float scaled = (v - lo) * 255.0f / (hi - lo);
    return SaturateToInt(scaled);
}

// v clamped to lo..hi; a NaN comes back unchanged, so callers that store the result must expect one.
inline float LimitFloat(float v, float lo, float hi)
{
    if (lo > v)
        return lo;
    if (v >= hi)
        return hi;
    return v;
}

// buffer[i] &= mask[i % maskLength] over length bytes: masks arrays of any element type byte by byte.
void MaskBytes(void* buffer, const void* mask, int length, unsigned maskLength);

struct Float2
{
    float x, y;
};

// Row-major: the first row is (a, b), the second (c, d).
struct Float2x2
{
    float a, b, c, d;
};

inline Float2 MakeFloat2(float x, float y)
{
    return {x, y};
}

inline Float2x2 MakeFloat2x2(float a, float b, float c, float d)
{
    return {a, b, c, d};
}

inline Float2 AddFloat2(Float2 p, Float2 q)
{
    return {p.x + q.x, p.y + q.y};
}

inline Float2 SubtractFloat2(Float2 p, Float2 q)
{
    return {p.x - q.x, p.y - q.y};
}

inline Float2 ScaleFloat2(Float2 p, float s)
{
    return {p.x * s, p.y * s};
}

inline Float2x2 ScaleFloat2x2(Float2x2 m, float s)
{
    return {m.a * s, m.b * s, m.c * s, m.d * s};
}

inline Float2 MultiplyFloat2x2Float2(Float2x2 m, Float2 v)
{
    return {m.a * v.x + m.b * v.y, m.c * v.x + m.d * v.y};
}

inline Float2x2 MultiplyFloat2x2(Float2x2 m, Float2x2 n)
{
    return {m.a * n.a + m.b * n.c, m.a * n.b + m.b * n.d, m.c * n.a + m.d * n.c, m.c * n.b + m.d * n.d};
}
