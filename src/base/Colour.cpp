/*
 * Converts colours by splitting the hue circle into six sectors of 60 degrees, working in
 * fractions and truncating back to integers.
 */
#include "base/Colour.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Single-precision constants just above 1/255 and 1/60; the results depend on their exact values.
constexpr float ByteScale = 0.003921569f;
// Being just above 1/60, it puts a hue of exactly 60 in the second sector, not at the end of the
// first.
constexpr float DegreeScale = 0.016666668f;

int ChannelOf(double component)
{
    return SaturateToInt(component * 255);
}

} // namespace

void ConvertHsvToRgb(int h, int s, int v, int& r, int& g, int& b)
{
    const double sector = h * static_cast<double>(DegreeScale);
    const double value = v * static_cast<double>(ByteScale);
    const double saturation = s * static_cast<double>(ByteScale);
    const double chroma = value * saturation;
    const double middle = chroma * (1 - std::fabs(std::fmod(sector, 2.0) - 1));
    const int c = ChannelOf(chroma);
    const int x = ChannelOf(middle);
    if (sector < 1) {
        r = c, g = x, b = 0;
    } else if (sector < 2) {
        r = x, g = c, b = 0;
    } else if (sector < 3) {
        r = 0, g = c, b = x;
    } else if (sector < 4) {
        r = 0, g = x, b = c;
    } else if (sector < 5) {
        r = x, g = 0, b = c;
    } else if (sector < 6) {
        r = c, g = 0, b = x;
    }
    // The grey part lifts all three channels equally; with saturation 0 the chroma is 0 and each
    // channel becomes this value alone.
    const int grey = SaturateToInt((value - chroma) * 255);
    r += grey;
    g += grey;
    b += grey;
}

void ConvertRgbToHsv(int r, int g, int b, int& h, int& s, int& v)
{
    const float red = r * ByteScale;
    const float green = g * ByteScale;
    const float blue = b * ByteScale;
    const float low = std::min({red, green, blue});
    const float high = std::max({red, green, blue});
    // Equal channels leave here, black included, before the divisions by high and by low - high
    // could meet a zero.
    if (low == high) {
        h = 0;
        s = 0;
        v = SaturateToInt(255.0 * low);
        return;
    }
    float base;
    float offset;
    // The lowest channel selects a third of the circle. Blue is tested before green so that pure
    // red, where both are lowest, gets 1 + 1 / -1 = 0; the green case would give 5 + 1 = 6, a hue
    // of 360.
    if (red == low) {
        base = 3, offset = green - blue;
    } else if (blue == low) {
        base = 1, offset = red - green;
    } else {
        base = 5, offset = blue - red;
    }
    const float hue = base + offset / (low - high);
    const float saturation = (high - low) / high;
    h = SaturateToInt(60.0 * hue);
    s = SaturateToInt(255.0 * saturation);
    v = SaturateToInt(255.0 * high);
}
