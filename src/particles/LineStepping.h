#pragma once

#include <cstdlib>
#include <utility>

// Whether a line also stamps the pixel it steps to on the minor axis, which makes it 4-connected.
enum class CornerStamp
{
    Never,
    UntilEnd, // only while the minor coordinate has not gone past the end's
    Always,   // even past the end, so a diagonal may get one pixel beyond its end
};

// Walks the line from (x1, y1) to (x2, y2) along its major axis from the end with the smaller major coordinate,
// calling stamp(x, y) at each pixel, and answers the result of the last stamp.
template <typename Stamp> int StepLine(int x1, int y1, int x2, int y2, CornerStamp corner, Stamp&& stamp)
{
    const bool steep = std::abs(x2 - x1) < std::abs(y2 - y1);
    int major1 = steep ? y1 : x1, minor1 = steep ? x1 : y1;
    int major2 = steep ? y2 : x2, minor2 = steep ? x2 : y2;
    if (major1 > major2) {
        std::swap(major1, major2);
        std::swap(minor1, minor2);
    }
    const int minorStep = minor1 < minor2 ? 1 : -1;
    const float slope =
        major1 == major2 ? 0.0f : static_cast<float>(std::abs(minor2 - minor1)) / static_cast<float>(major2 - major1);
    auto at = [&](int major, int minor) { return steep ? stamp(minor, major) : stamp(major, minor); };

    int result = 0;
    int minor = minor1;
    float error = 0.0f;
    for (int major = major1; major <= major2; major++) {
        result = at(major, minor);
        error += slope;
        if (error >= 0.5f) {
            minor += minorStep;
            const bool pastEnd = minorStep > 0 ? minor > minor2 : minor < minor2;
            if (corner == CornerStamp::Always || (corner == CornerStamp::UntilEnd && !pastEnd))
                result = at(major, minor);
            error -= 1.0f;
        }
    }
    return result;
}
