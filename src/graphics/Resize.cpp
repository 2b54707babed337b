/*
 * Resamples images held as rows of packed 32-bit pixels, either by copying the nearest pixel, by
 * filtering smoothly or by averaging blocks. The smooth path checks its sizes, computes the filter
 * weights of both axes once, then takes each 8-bit channel across the rows and afterwards down the
 * columns. Nearest copying keeps all 32 bits of a pixel, while the smooth path leaves the top byte
 * zero.
 */
#include "graphics/Resize.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <new>
#include <numbers>
#include <stdexcept>

std::vector<uint32_t> ScaleImageNearest(const uint32_t* source, int width, int height, int newWidth, int newHeight)
{
    if (newWidth <= 0 || newHeight <= 0)
        return {};
    std::vector<uint32_t> result(static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight));
    for (int j = 0; j < newHeight; j++) {
        // Multiplying before dividing, in 64 bits, keeps the fraction without overflow. Growing 3
        // rows to 5 sends row 4 to 4 * 3 / 5 = 2, the last source row.
        const int64_t sourceY = static_cast<int64_t>(j) * height / newHeight;
        for (int i = 0; i < newWidth; i++) {
            const int64_t sourceX = static_cast<int64_t>(i) * width / newWidth;
            result[static_cast<std::size_t>(j) * newWidth + i] = source[sourceY * width + sourceX];
        }
    }
    return result;
}

namespace {

constexpr double KernelSupport = 12.0;
// Squeezes the kernel, so that without shrinking it reaches 12 * 0.75 = 9 source samples to each
// side.
constexpr double FilterScale = 0.75;
constexpr double NegligibleWeight = 0.0000125;

double Sinc(double x)
{
    // The limit at zero, where the division below would be 0 / 0.
    if (x == 0.0)
        return 1.0;
    const double angle = std::numbers::pi * x;
    return std::sin(angle) / angle;
}

double Lanczos(double x)
{
    if (std::fabs(x) >= KernelSupport)
        return 0.0;
    const double value = Sinc(x) * Sinc(x / KernelSupport);
    // Flushes tiny weights to exact zero, including the rounding residue where the sine should
    // vanish at whole numbers.
    return std::fabs(value) < NegligibleWeight ? 0.0 : value;
}

// The source taps of one axis: destination sample i reads weights[offsets[i] ..] at the source indices
// first[i], first[i] + 1, ... (clamped to the edge), count[i] of them.
struct AxisWeights
{
    std::vector<int> first;
    std::vector<std::size_t> offsets;
    std::vector<int> count;
    std::vector<float> weights;
};

// Computes the taps once per axis, since they depend only on the two sizes and serve every line
// and channel. Both sizes must be positive.
AxisWeights WeighAxis(int oldSize, int newSize)
{
    const double scale = static_cast<double>(newSize) / oldSize;
    // When shrinking, the kernel widens over the source so that every sample contributes; when
    // enlarging it keeps its width. Going from 100 to 50 gives 0.5 and a support of 9 / 0.5 = 18
    // samples.
    const double narrowing = std::min(1.0, scale);
    const double support = KernelSupport * FilterScale / narrowing;
    AxisWeights axis;
    axis.first.resize(newSize);
    axis.offsets.resize(newSize);
    axis.count.resize(newSize);
    std::vector<double> raw;
    for (int i = 0; i < newSize; i++) {
        // Aligns pixel centres rather than corners. From 100 to 50, sample 0 is centred at 0.5 /
        // 0.5 - 0.5 = 0.5, midway between source samples 0 and 1, and its taps run from -17 to 18.
        const double centre = (i + 0.5) / scale - 0.5;
        // May be negative, and last may pass the end; ResampleLines clamps the indices when it
        // reads.
        const int first = static_cast<int>(std::ceil(centre - support));
        const int last = static_cast<int>(std::floor(centre + support));
        raw.clear();
        double sum = 0.0;
        for (int j = first; j <= last; j++) {
            const double weight = Lanczos((j - centre) * narrowing / FilterScale);
            raw.push_back(weight);
            sum += weight;
        }
        axis.first[i] = first;
        // Must be taken before this sample's weights are appended, as it marks where they begin.
        axis.offsets[i] = axis.weights.size();
        axis.count[i] = static_cast<int>(raw.size());
        // Dividing by the sum makes the weights add up to 1, so a flat area keeps its brightness.
        for (const double weight : raw)
            axis.weights.push_back(static_cast<float>(sum != 0.0 ? weight / sum : 0.0));
    }
    return axis;
}

// Resamples `lines` lines of `oldSize` samples each: sample k of line n is read at n * sourceLineStep +
// k * sourceSampleStep, and new sample i is written at n * targetLineStep + i * targetSampleStep.
void ResampleLines(const float* source, float* target, const AxisWeights& axis, int oldSize, int lines,
                   std::size_t sourceLineStep, std::size_t sourceSampleStep, std::size_t targetLineStep,
                   std::size_t targetSampleStep)
{
    const int newSize = static_cast<int>(axis.first.size());
    for (int n = 0; n < lines; n++) {
        const float* line = source + n * sourceLineStep;
        for (int i = 0; i < newSize; i++) {
            const float* weight = axis.weights.data() + axis.offsets[i];
            float value = 0.0f;
            for (int t = 0; t < axis.count[i]; t++) {
                const int k = std::clamp(axis.first[i] + t, 0, oldSize - 1);
                value += weight[t] * line[k * sourceSampleStep];
            }
            // The kernel has negative lobes, so a sharp edge can overshoot the range. The first
            // pass is limited here too, before the second reads it.
            target[n * targetLineStep + i * targetSampleStep] = std::clamp(value, 0.0f, 1.0f);
        }
    }
}

std::vector<uint32_t> ResizeChannels(const uint32_t* source, int width, int height, int newWidth, int newHeight)
{
    const std::size_t oldCount = static_cast<std::size_t>(width) * height;
    const std::size_t wideCount = static_cast<std::size_t>(newWidth) * height;
    const std::size_t newCount = static_cast<std::size_t>(newWidth) * newHeight;
    const AxisWeights across = WeighAxis(width, newWidth);
    const AxisWeights down = WeighAxis(height, newHeight);
    std::vector<float> plane(oldCount), wide(wideCount), scaled(newCount);
    std::vector<uint32_t> result(newCount, 0u);
    // Bits 24 to 31 are never read, so they stay zero in the result.
    for (const int shift : {16, 8, 0}) {
        for (std::size_t p = 0; p < oldCount; p++)
            plane[p] = static_cast<float>((source[p] >> shift) & 0xFF) / 255.0f;
        // The rows are the lines here: samples lie 1 apart, and the lines go from width to
        // newWidth long while their number stays height.
        ResampleLines(plane.data(), wide.data(), across, width, height, width, 1, newWidth, 1);
        // The columns are the lines now: they start 1 apart and their samples lie newWidth apart,
        // which turns the same routine vertical.
        ResampleLines(wide.data(), scaled.data(), down, height, newWidth, 1, newWidth, 1, newWidth);
        for (std::size_t p = 0; p < newCount; p++) {
            // Adding 0.5 makes the truncating cast round to nearest: 0.5 becomes 127.5 + 0.5 =
            // 128.
            const int channel = std::clamp(static_cast<int>(scaled[p] * 255.0f + 0.5f), 0, 255);
            result[p] |= static_cast<uint32_t>(channel) << shift;
        }
    }
    return result;
}

} // namespace

std::optional<std::vector<uint32_t>> ScaleImageSmooth(const uint32_t* source, int width, int height, int newWidth,
                                                      int newHeight)
{
    // Must come before ResizeChannels, which divides by the sizes and casts them to unsigned
    // counts.
    if (width <= 0 || height <= 0 || newWidth <= 0 || newHeight <= 0)
        return std::nullopt;
    // A vector throws length_error when asked for more than its maximum size and bad_alloc when
    // the allocation fails; both end as an empty optional.
    try {
        return ResizeChannels(source, width, height, newWidth, newHeight);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    std::fputs("Out of memory!\n", stdout);
    std::fflush(stdout);
    return std::nullopt;
}

std::vector<uint32_t> ShrinkImageAverage(const uint32_t* source, int width, int height, int& newWidth, int& newHeight,
                                         int factor)
{
    if (factor <= 0 || width <= 0 || height <= 0) {
        newWidth = 0;
        newHeight = 0;
        return {};
    }
    // Rounds up so that leftover pixels get a block of their own: 10 pixels by a factor of 4 give
    // 3 blocks, the last 2 wide.
    newWidth = (width + factor - 1) / factor;
    newHeight = (height + factor - 1) / factor;
    std::vector<uint32_t> result(static_cast<std::size_t>(newWidth) * newHeight, 0u);
    for (int by = 0; by < newHeight; by++) {
        for (int bx = 0; bx < newWidth; bx++) {
            uint64_t sum[3] = {0, 0, 0};
            uint32_t only = 0;
            uint64_t counted = 0;
            // 64-bit, so that adding factor to a block's start cannot overflow before it is cut to
            // the image's edge.
            const int64_t top = static_cast<int64_t>(by) * factor, left = static_cast<int64_t>(bx) * factor;
            for (int64_t y = top; y < std::min<int64_t>(height, top + factor); y++) {
                for (int64_t x = left; x < std::min<int64_t>(width, left + factor); x++) {
                    const uint32_t pixel = source[y * width + x];
                    // Zero pixels count neither in the sums nor in the divisor, so they don't
                    // darken the block's average. A block of nothing else stays 0.
                    if (pixel == 0)
                        continue;
                    only = pixel;
                    counted++;
                    sum[0] += (pixel >> 16) & 0xFF;
                    sum[1] += (pixel >> 8) & 0xFF;
                    sum[2] += pixel & 0xFF;
                }
            }
            uint32_t& target = result[static_cast<std::size_t>(by) * newWidth + bx];
            // A lone pixel is copied whole, top byte included, whereas an average of several
            // leaves that byte zero.
            if (counted == 1) {
                target = only;
            } else if (counted > 1) {
                const auto average = [&](uint64_t total) {
                    // Adding half the divisor rounds to nearest: a total of 5 over 2 pixels gives
                    // (5 + 1) / 2 = 3.
                    return static_cast<uint32_t>((total + counted / 2) / counted);
                };
                target = average(sum[0]) << 16 | average(sum[1]) << 8 | average(sum[2]);
            }
        }
    }
    return result;
}
