/*
 * Converts keypad keys, draws the software pointer and writes canvas frames into a surface's
 * memory. WriteFrameRows takes each canvas row, passes its pixels through AnaglyphPixel when there
 * is a depth and through StorePixel for the surface's format, then duplicates the finished row. A
 * pointer drawn into the frame beforehand goes through the same conversion.
 */
#include "shell/FrameOutput.h"

#include "graphics/Canvas.h"
#include "ui/Keys.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

constexpr int KeypadFirst = 256;
constexpr int KeypadLast = 266;
constexpr int KeyNone = 0;
// Keypad 5 maps to its own code, so it passes through unchanged.
constexpr int KeypadFive = 261;

// Keypad 0 to 9, then the period. 3, 9 and 0 (page down, page up, insert) have no use in the toolkit.
constexpr int KeypadMeaning[KeypadLast - KeypadFirst + 1] = {
    KeyNone,        ui::Key::End,  ui::Key::Down, KeyNone, ui::Key::Left,   KeypadFive,
    ui::Key::Right, ui::Key::Home, ui::Key::Up,   KeyNone, ui::Key::Delete,
};

constexpr uint32_t PointerWhite = 0xFFFFFFFF;
constexpr uint32_t PointerBlack = 0xFF000000;
constexpr const char* PointerArt[] = {
    "W..........", "WW.........", "WBW........", "WBBW.......", "WBBBW......", "WBBBBW.....", "WBBBBBW....",
    "WBBBBBBW...", "WBBBBBBBW..", "WBBBBBBBBW.", "WBBBBBWWWWW", "WBBWBBW....", "WBW.WBBW...", "WW..WBBW...",
    "W....WBBW..", ".....WBBW..", "......WBBW.", "......WBBW.", ".......WW..",
};

// Weights of the red/cyan views, in single precision as the picture was tuned with them.
constexpr float OwnChannel = 0.69f;
// The weights add up to 0.99, so a mix of two values up to 255 stays within a byte.
constexpr float OtherChannels = 0.3f;

int Red(uint32_t pixel)
{
    return (pixel >> 16) & 0xFF;
}
int Green(uint32_t pixel)
{
    return (pixel >> 8) & 0xFF;
}
int Blue(uint32_t pixel)
{
    return pixel & 0xFF;
}

// Red comes from the pixel depth places to the left, green and blue from the one as far to the
// right. A source beyond the row's end adds nothing, which leaves its channels at 0 near the
// edges.
uint32_t AnaglyphPixel(const uint32_t* row, int x, int depth)
{
    const int left = x - depth;
    const int right = x + depth;
    int red = 0, green = 0, blue = 0;
    if (left >= 0 && left < CanvasWidth) {
        const uint32_t l = row[left];
        // The cap on the sum keeps red out of the bits above its byte: white gives 0.69 * 255 +
        // 0.3 * 255, cut to 252, where an uncapped 510 would give 328.
        red = static_cast<int>(OwnChannel * Red(l) + OtherChannels * std::min(255, Green(l) + Blue(l)));
    }
    if (right >= 0 && right < CanvasWidth) {
        const uint32_t r = row[right];
        green = static_cast<int>(OtherChannels * Green(r));
        blue = static_cast<int>(OwnChannel * Blue(r) + OtherChannels * std::min(255, Red(r) + Green(r)));
    }
    return (static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | static_cast<uint32_t>(blue);
}

// bytesPerPixel may be at most 4, the size of the value copied.
void StorePixel(uint8_t* at, uint32_t pixel, const PixelLayout& layout)
{
    uint32_t value = pixel;
    // Loss drops a channel's low bits and shift puts the rest in place: with a loss of 3 and a
    // shift of 11, red 255 becomes 31 and then 0xF800.
    if (!layout.direct)
        value = (static_cast<uint32_t>(Red(pixel) >> layout.redLoss) << layout.redShift) |
                (static_cast<uint32_t>(Green(pixel) >> layout.greenLoss) << layout.greenShift) |
                (static_cast<uint32_t>(Blue(pixel) >> layout.blueLoss) << layout.blueShift);
    // The surface's bytes are in the machine's order, as SDL writes them.
    std::memcpy(at, &value, static_cast<size_t>(layout.bytesPerPixel));
}

} // namespace

// Keys outside the keypad range come back as they are; 263 is entry 7, Home, and 256 becomes
// KeyNone.
int MapKeypadKey(int key)
{
    if (key < KeypadFirst || key > KeypadLast)
        return key;
    return KeypadMeaning[key - KeypadFirst];
}

void DrawPointerArrow(uint32_t* frame, int x, int y)
{
    for (int row = 0; row < static_cast<int>(std::size(PointerArt)); ++row) {
        for (int column = 0; PointerArt[row][column]; ++column) {
            const char cell = PointerArt[row][column];
            const int px = x + column;
            const int py = y + row;
            // Clipping is per pixel, so the tip may lie outside the frame, even at negative
            // coordinates.
            if (cell == '.' || px < 0 || px >= CanvasWidth || py < 0 || py >= CanvasHeight)
                continue;
            frame[py * CanvasWidth + px] = cell == 'W' ? PointerWhite : PointerBlack;
        }
    }
}

void WriteFrameRows(const uint32_t* frame, uint8_t* screen, int pitch, const PixelLayout& layout, int depth, int widen,
                    int repeat)
{
    const int rowBytes = pitch / 4 * 4;
    // Whole rows can be copied only if no pixel changes its value, width or format.
    const bool blockCopy = depth == 0 && widen == 1 && layout.direct && layout.bytesPerPixel == 4;
    uint8_t* out = screen;
    for (int y = 0; y < CanvasHeight; ++y) {
        const uint32_t* row = frame + y * CanvasWidth;
        uint8_t* first = out;
        if (blockCopy) {
            std::memcpy(first, row, CanvasWidth * sizeof(uint32_t));
        } else {
            for (int x = 0; x < CanvasWidth; ++x) {
                const uint32_t pixel = depth ? AnaglyphPixel(row, x, depth) : row[x];
                for (int copy = 0; copy < widen; ++copy)
                    StorePixel(first + (x * widen + copy) * layout.bytesPerPixel, pixel, layout);
            }
        }
        // The finished row is copied instead of converted again: with a repeat of 2, canvas row y
        // fills screen rows 2y and 2y + 1. The screen therefore needs CanvasHeight * repeat rows,
        // and rowBytes must cover a widened row, or rows would overlap.
        out += rowBytes;
        for (int copy = 1; copy < repeat; ++copy, out += rowBytes)
            std::memcpy(out, first, static_cast<size_t>(CanvasWidth * widen * layout.bytesPerPixel));
    }
}
