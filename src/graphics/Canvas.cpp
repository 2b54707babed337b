/*
 * Owns the screen's pixel buffer and passes drawing requests to PixelOps. Ordinary shapes and
 * images draw on the whole canvas, while the contrast calls are limited to the surface from
 * SimArea. The buffer is one block of CanvasWidth by CanvasHeight words, which clearing and
 * copying treat as a flat run.
 */
#include "graphics/Canvas.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "base/Numbers.h"

namespace {

constexpr std::size_t CanvasWords = static_cast<std::size_t>(CanvasWidth) * CanvasHeight;

} // namespace

// This form of new leaves the words uninitialised, so ClearAll or a full redraw has to come before
// anything reads them.
Canvas::Canvas() : pixels(new uint32_t[CanvasWords]) {}

void Canvas::ClearAll()
{
    std::fill_n(pixels.get(), CanvasWords, 0u);
}

void Canvas::MixPixel(int x, int y, int r, int g, int b, int a)
{
    // The coordinates are the caller's duty: the assert is gone in builds that define NDEBUG.
    assert(x >= 0 && x < CanvasWidth && y >= 0 && y < CanvasHeight);
    uint32_t& word = Whole().At(x, y);
    word = PixelOps::Blend(word, r, g, b, a);
}

void Canvas::StrokeLine(int x1, int y1, int x2, int y2, int r, int g, int b, int a)
{
    PixelOps::StrokeLine(Whole(), x1, y1, x2, y2, r, g, b, a);
}

void Canvas::StrokeBox(int x, int y, int w, int h, int r, int g, int b, int a)
{
    PixelOps::StrokeBox(Whole(), x, y, w, h, r, g, b, a);
}

void Canvas::FillBox(int x, int y, int w, int h, int r, int g, int b, int a)
{
    PixelOps::FillBox(Whole(), x, y, w, h, r, g, b, a);
}

void Canvas::EraseBox(int x, int y, int w, int h)
{
    PixelOps::EraseBox(Whole(), x, y, w, h);
}

void Canvas::StrokeEllipse(int cx, int cy, int rx, int ry, int r, int g, int b, int a)
{
    PixelOps::StrokeEllipse(Whole(), cx, cy, rx, ry, r, g, b, a);
}

void Canvas::FillEllipse(int cx, int cy, int rx, int ry, int r, int g, int b, int a)
{
    PixelOps::FillEllipse(Whole(), cx, cy, rx, ry, r, g, b, a);
}

void Canvas::ContrastLine(int x1, int y1, int x2, int y2)
{
    PixelOps::ContrastLine(SimArea(), x1, y1, x2, y2);
}

void Canvas::ContrastRect(int x, int y, int w, int h)
{
    PixelOps::ContrastRect(SimArea(), x, y, w, h);
}

void Canvas::ContrastBitmap(const unsigned char* mask, int x, int y, int w, int h)
{
    PixelOps::ContrastBitmap(SimArea(), mask, x, y, w, h);
}

void Canvas::BlitPixels(const uint32_t* source, int x, int y, int w, int h, int a)
{
    PixelOps::BlitPixels(Whole(), source, x, y, w, h, a);
}

void Canvas::BlitImage(const ImageBuffer& image, int x, int y, int a)
{
    // An empty image is passed on as an explicit null source, since data() of an empty vector need
    // not be null.
    BlitPixels(image.pixels.empty() ? nullptr : image.pixels.data(), x, y, image.width, image.height, a);
}

// The block starts with one byte each for width and height, followed by four bytes per pixel, row
// by row: red, green, blue, alpha. Either side is therefore at most 255.
void Canvas::DrawRgbaBlock(std::span<const unsigned char> block, int x, int y, float alphaScale)
{
    if (block.size() < 2)
        return;
    const int width = block[0], height = block[1];
    // A 2 by 3 block needs 2 + 2 * 3 * 4 = 26 bytes; a shorter one draws nothing at all rather
    // than a part.
    if (block.size() < 2 + static_cast<std::size_t>(width) * height * 4)
        return;
    const PixelOps::Surface surface = Whole();
    const unsigned char* pixel = block.data() + 2;
    // The source pointer advances with every column, including those that land off the canvas, so
    // it stays in step with the position.
    for (int row = 0; row < height; row++)
        for (int column = 0; column < width; column++, pixel += 4)
            PixelOps::AddToPixel(surface, x + column, y + row, pixel[0], pixel[1], pixel[2],
                                 SaturateToInt(static_cast<float>(pixel[3]) * alphaScale));
}

// The image gets its own copy of the pixels, so later drawing does not change it.
ImageBuffer Canvas::CopyToImage() const
{
    ImageBuffer image(CanvasWidth, CanvasHeight);
    std::copy_n(pixels.get(), CanvasWords, image.pixels.begin());
    return image;
}
