/*
 * Checks the steps between a finished frame and the display surface: row copying with enlargement,
 * red-cyan depth, channel placement and the drawn pointer, along with the keypad mapping. In the
 * copying tests, Frames holds both sides: a test sets pixels in its frame, calls Write and reads
 * the outcome through Out, which relies on the pitch of the latest Write.
 */
#include "shell/FrameOutput.h"

#include "graphics/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

TEST(FrameOutput, KeypadKeysWithoutCharacterBecomeNavigationKeys)
{
    // Indexed by key - 256, so 257 becomes 279 and 261 stays as it is; 256, 259 and 265 give 0.
    const int expected[] = {0, 279, 274, 0, 276, 261, 275, 278, 273, 0, 127};
    for (int key = 256; key <= 266; ++key)
        EXPECT_EQ(MapKeypadKey(key), expected[key - 256]) << key;
    // The neighbours on both sides of the range pass through unchanged.
    EXPECT_EQ(MapKeypadKey(255), 255);
    EXPECT_EQ(MapKeypadKey(267), 267);
    EXPECT_EQ(MapKeypadKey('a'), 'a');
}

namespace {

struct Frames
{
    std::vector<uint32_t> frame = std::vector<uint32_t>(CanvasWidth * CanvasHeight, 0);
    std::vector<uint32_t> screen;
    int pitchWords = 0;

    void Write(int widen, int repeat, int depth, const PixelLayout& layout = {})
    {
        // A pitch with slack at the end of each row, as surfaces may have.
        pitchWords = CanvasWidth * widen + 3;
        // Prefilled so that words the writer leaves alone can be told from black pixels it wrote.
        screen.assign(static_cast<size_t>(pitchWords) * CanvasHeight * repeat, 0xDEADBEEF);
        WriteFrameRows(frame.data(), reinterpret_cast<uint8_t*>(screen.data()), pitchWords * 4, layout, depth, widen,
                       repeat);
    }
    uint32_t Out(int x, int y) const { return screen[static_cast<size_t>(y) * pitchWords + x]; }
};

} // namespace

TEST(FrameOutput, DoubledFrameRepeatsPixelsAndRows)
{
    Frames frames;
    frames.frame[5 * CanvasWidth + 7] = 0x123456;
    frames.frame[423 * CanvasWidth + 628] = 0xABCDEF;
    frames.Write(1, 1, 0);
    EXPECT_EQ(frames.Out(7, 5), 0x123456u);
    EXPECT_EQ(frames.Out(628, 423), 0xABCDEFu);
    EXPECT_EQ(frames.Out(629, 0), 0xDEADBEEFu); // the slack stays untouched

    frames.Write(2, 2, 0);
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx)
            EXPECT_EQ(frames.Out(14 + dx, 10 + dy), 0x123456u);
    }
    EXPECT_EQ(frames.Out(16, 10), 0u);
    // The last pixel, (628, 423), covers columns 1256 to 1257 and rows 846 to 847; this reads its
    // far corner.
    EXPECT_EQ(frames.Out(1257, 847), 0xABCDEFu);
}

TEST(FrameOutput, AnaglyphTakesRedFromTheLeftViewAndCyanFromTheRight)
{
    Frames frames;
    frames.frame[10 * CanvasWidth + 100] = 0xFFFFFF;
    frames.Write(1, 1, 2);
    // With depth 2 the white pixel at column 100 gives its red to 102 and its green and blue to
    // 98; column 100 itself turns black, as the loop below checks.
    EXPECT_EQ(frames.Out(102, 10), 252u << 16);
    EXPECT_EQ(frames.Out(98, 10), (76u << 8) | 252u);
    for (int x = 0; x < CanvasWidth; ++x) {
        if (x != 98 && x != 102) {
            EXPECT_EQ(frames.Out(x, 10), 0u) << x;
        }
    }
}

TEST(FrameOutput, OtherSurfaceLayoutsGetEachChannelPlaced)
{
    Frames frames;
    frames.frame[0] = 0xFF8040;
    PixelLayout layout;
    layout.direct = false;
    layout.redShift = 0;
    layout.greenShift = 8;
    layout.blueShift = 16;
    layout.redLoss = 1;
    frames.Write(1, 1, 0, layout);
    // A loss of 1 drops red's lowest bit, so 0xFF becomes 0x7F before it is placed at bit 0.
    EXPECT_EQ(frames.Out(0, 0), (0x40u << 16) | (0x80u << 8) | 0x7Fu);
}

TEST(FrameOutput, PointerArrowIsClippedToTheFrame)
{
    std::vector<uint32_t> frame(CanvasWidth * CanvasHeight, 0x111111);
    DrawPointerArrow(frame.data(), 0, 0);
    EXPECT_EQ(frame[0], 0xFFFFFFFFu);
    EXPECT_EQ(frame[2 * CanvasWidth + 1], 0xFF000000u);
    EXPECT_EQ(frame[1], 0x111111u);
    EXPECT_EQ(frame[18 * CanvasWidth + 7], 0xFFFFFFFFu);

    // The tip in the bottom right corner: only the tip's own pixel lies inside.
    std::fill(frame.begin(), frame.end(), 0x111111);
    DrawPointerArrow(frame.data(), CanvasWidth - 1, CanvasHeight - 1);
    EXPECT_EQ(frame.back(), 0xFFFFFFFFu);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), 0x111111u), CanvasWidth * CanvasHeight - 1);
    // Negative coordinates must be clipped before they turn into an index in front of the buffer.
    DrawPointerArrow(frame.data(), -20, -30);
}
