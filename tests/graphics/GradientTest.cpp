/*
 * Checks MakeGradient, which samples colour stops at evenly spaced steps and returns three bytes
 * per step, red first.
 */
#include "graphics/Gradient.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(Gradient, RunsEvenlyFromStopToStop)
{
    // Step i of n lies at i / n, so the end at 1.0 is never sampled: the last of 4 steps is at
    // 0.75, and 191.25 is cut to 191.
    uint32_t colours[] = {0x000000, 0xFFFFFF};
    float positions[] = {0.0f, 1.0f};
    EXPECT_EQ(MakeGradient(colours, positions, 4),
              (std::vector<uint8_t>{0, 0, 0, 63, 63, 63, 127, 127, 127, 191, 191, 191}));
}

TEST(Gradient, SortsTheCallersStopsAndPassesThroughEach)
{
    uint32_t colours[] = {0x0000FF, 0xFF0000, 0x00FF00};
    float positions[] = {1.0f, 0.0f, 0.5f};
    const std::vector<uint8_t> gradient = MakeGradient(colours, positions, 5);
    // Both arrays are reordered in place and together, so each colour keeps its position.
    EXPECT_EQ(std::vector<uint32_t>(colours, colours + 3), (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF}));
    EXPECT_EQ(std::vector<float>(positions, positions + 3), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    // Steps at 0, 0.2, 0.4, 0.6 and 0.8; the span moves on once a step passes its upper stop. Channels are truncated
    // in single precision, so 0.4 of the way to 255 is 101.
    EXPECT_EQ(gradient, (std::vector<uint8_t>{255, 0, 0, 153, 102, 0, 50, 204, 0, 0, 203, 51, 0, 101, 153}));
}

TEST(Gradient, OneStopOrStopsAtOnePlaceGiveSolidColours)
{
    uint32_t one[] = {0x102030};
    float at[] = {0.5f};
    EXPECT_EQ(MakeGradient(one, at, 2), (std::vector<uint8_t>{0x10, 0x20, 0x30, 0x10, 0x20, 0x30}));

    // With no distance between the stops, the second colour fills every step.
    uint32_t pair[] = {0x000000, 0xFFFFFF};
    float same[] = {0.0f, 0.0f};
    EXPECT_EQ(MakeGradient(pair, same, 2), (std::vector<uint8_t>{255, 255, 255, 255, 255, 255}));
}
