#pragma once

#include <cstdint>

// The parts of putting a frame on screen that need no window system: key translation, the software pointer and the
// conversion of the canvas into the screen surface's pixel rows.

// Keypad keys without a character (num lock off) become the navigation keys they are printed with.
int MapKeypadKey(int key);

// Draws the pointer arrow with its tip at (x, y) into a canvas-sized frame, clipped to the frame.
void DrawPointerArrow(uint32_t* frame, int x, int y);

// How the screen surface stores a pixel. A direct surface holds 0x00RRGGBB words, the canvas's own layout.
struct PixelLayout
{
    bool direct = true;
    int bytesPerPixel = 4;
    int redLoss = 0, greenLoss = 0, blueLoss = 0;
    int redShift = 16, greenShift = 8, blueShift = 0;
};

// The rows of the canvas, as they go to the screen: each pixel written `widen` times side by side (1 or 2), each
// row `repeat` times, rows `pitch` bytes apart (rounded down to whole words). A non-zero depth shows the frame as a
// red/cyan pair of views taken that many pixels apart.
void WriteFrameRows(const uint32_t* frame, uint8_t* screen, int pitch, const PixelLayout& layout, int depth, int widen,
                    int repeat);
