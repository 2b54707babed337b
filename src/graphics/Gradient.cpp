/*
 * Turns colour stops into a run of r, g, b bytes. MakeGradient cuts both spans to the shorter
 * length, sorts the stops and walks the steps with a pair of neighbouring stops that moves only
 * forward, which is why the sort must come first. Mix blends that pair one channel at a time.
 */
#include "graphics/Gradient.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

void SortStops(std::span<uint32_t> colours, std::span<float> positions)
{
    for (std::size_t pass = 0; pass + 1 < positions.size(); pass++) {
        for (std::size_t k = 0; k + 1 < positions.size() - pass; k++) {
            // The strict test leaves equal positions unswapped, which keeps their order.
            if (positions[k] > positions[k + 1]) {
                std::swap(positions[k], positions[k + 1]);
                std::swap(colours[k], colours[k + 1]);
            }
        }
    }
}

uint8_t Mix(uint32_t lower, uint32_t upper, int shift, float f)
{
    const float value =
        static_cast<float>((upper >> shift) & 0xFF) * f + static_cast<float>((lower >> shift) & 0xFF) * (1.0f - f);
    return static_cast<uint8_t>(std::clamp(SaturateToInt(value), 0, 255));
}

} // namespace

std::vector<uint8_t> MakeGradient(std::span<uint32_t> colours, std::span<float> positions, int steps)
{
    const std::size_t stops = std::min(colours.size(), positions.size());
    colours = colours.first(stops);
    positions = positions.first(stops);
    if (steps <= 0)
        return {};
    std::vector<uint8_t> result(static_cast<std::size_t>(steps) * 3, 0);
    if (stops == 0)
        return result;
    SortStops(colours, positions);
    // A single stop is a gradient of one colour.
    std::size_t lower = 0, upper = stops > 1 ? 1 : 0;
    for (int j = 0; j < steps; j++) {
        // Four steps give 0, 0.25, 0.5 and 0.75, so a stop at 1 is approached but not reached.
        const float t = (1.0f / static_cast<float>(steps)) * static_cast<float>(j);
        // The pair moves at most one stop per step, so t may lie past upper; capping f at 1 then
        // holds upper's colour.
        if (t > positions[upper] && upper + 1 < stops) {
            lower++;
            upper++;
        }
        const float span = positions[upper] - positions[lower];
        // Stops at one position meet in a hard edge.
        float f = span != 0.0f ? (t - positions[lower]) / span : (t >= positions[lower] ? 1.0f : 0.0f);
        if (f > 1.0f)
            f = 1.0f;
        for (int c = 0; c < 3; c++)
            result[static_cast<std::size_t>(j) * 3 + c] = Mix(colours[lower], colours[upper], 16 - 8 * c, f);
    }
    return result;
}
