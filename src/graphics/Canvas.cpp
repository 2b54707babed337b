#include "graphics/Canvas.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>

#include "base/Numbers.h"

namespace {

constexpr std::size_t CanvasWords = static_cast<std::size_t>(CanvasWidth) * CanvasHeight;

struct Plotter
{
    PixelOps::Surface surface;
    int r, g, b, a;
    void operator()(int x, int y) const { PixelOps::PlotPixel(surface, x, y, r, g, b, a); }
};

struct Contraster
{
    PixelOps::Surface surface;
    void operator()(int x, int y) const { PixelOps::ContrastPixel(surface, x, y); }
};

} // namespace

Canvas::Canvas() : pixels(new uint32_t[CanvasWords]) {}

void Canvas::ClearAll()
{
    std::fill_n(pixels.get(), CanvasWords, 0u);
}

void Canvas::MixPixel(int x, int y, int r, int g, int b, int a)
{
    assert(x >= 0 && x < CanvasWidth && y >= 0 && y < CanvasHeight);
    uint32_t& word = Whole().At(x, y);
    word = PixelOps::Blend(word, r, g, b, a);
}

void Canvas::StrokeLine(int x1, int y1, int x2, int y2, int r, int g, int b, int a)
{
    PixelOps::VisitLine(x1, y1, x2, y2, Plotter{Whole(), r, g, b, a});
}

void Canvas::StrokeBox(int x, int y, int w, int h, int r, int g, int b, int a)
{
    PixelOps::VisitBoxOutline(x, y, w, h, Plotter{Whole(), r, g, b, a});
}

void Canvas::FillBox(int x, int y, int w, int h, int r, int g, int b, int a)
{
    PixelOps::VisitFilledBox(x, y, w, h, Plotter{Whole(), r, g, b, a});
}

void Canvas::EraseBox(int x, int y, int w, int h)
{
    const long long right = std::min(static_cast<long long>(x) + w - 1, static_cast<long long>(CanvasWidth - 1));
    const long long bottom = std::min(static_cast<long long>(y) + h - 1, static_cast<long long>(CanvasHeight - 1));
    const long long left = std::max(static_cast<long long>(x) + 1, 0LL);
    const long long top = std::max(static_cast<long long>(y) + 1, 0LL);
    const long long width = right - left + 1, height = bottom - top + 1;
    if (width < 0 || height <= 0)
        return;
    for (long long row = top; row <= bottom; row++)
        std::memset(&pixels[static_cast<std::size_t>(row * CanvasWidth + left)], 0,
                    static_cast<std::size_t>(width) * sizeof(uint32_t));
}

void Canvas::StrokeEllipse(int cx, int cy, int rx, int ry, int r, int g, int b, int a)
{
    PixelOps::VisitEllipseOutline(cx, cy, rx, ry, Plotter{Whole(), r, g, b, a});
}

void Canvas::FillEllipse(int cx, int cy, int rx, int ry, int r, int g, int b, int a)
{
    PixelOps::VisitFilledEllipse(cx, cy, rx, ry, Plotter{Whole(), r, g, b, a});
}

void Canvas::ContrastLine(int x1, int y1, int x2, int y2)
{
    PixelOps::VisitLine(x1, y1, x2, y2, Contraster{SimArea()});
}

void Canvas::ContrastRect(int x, int y, int w, int h)
{
    PixelOps::VisitDottedRect(x, y, w, h, Contraster{SimArea()});
}

void Canvas::ContrastBitmap(const unsigned char* mask, int x, int y, int w, int h)
{
    if (mask == nullptr)
        return;
    const Contraster treat{SimArea()};
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            if (mask[static_cast<std::size_t>(j) * w + i] != 0)
                treat(x + i, y + j);
}

void Canvas::BlitPixels(const uint32_t* source, int x, int y, int w, int h, int a)
{
    if (source == nullptr || w <= 0)
        return;
    if (static_cast<long long>(y) + h > CanvasHeight)
        h = CanvasHeight - y;
    if (y < 0) {
        if (-static_cast<long long>(y) >= h)
            return;
        source += static_cast<std::size_t>(-static_cast<long long>(y)) * w;
        h += y;
        y = 0;
    }
    if (h <= 0)
        return;
    const PixelOps::Surface surface = Whole();
    if (a <= 254) {
        for (int j = 0; j < h; j++)
            for (int i = 0; i < w; i++) {
                const uint32_t word = source[static_cast<std::size_t>(j) * w + i];
                PixelOps::PlotPixel(surface, x + i, y + j, (word >> 16) & 0xFF, (word >> 8) & 0xFF, word & 0xFF, a);
            }
        return;
    }
    const long long first = std::max(0LL, -static_cast<long long>(x));
    const long long end = std::min(static_cast<long long>(w), static_cast<long long>(CanvasWidth) - x);
    if (first >= end)
        return;
    for (int j = 0; j < h; j++)
        std::memcpy(&surface.At(static_cast<int>(x + first), y + j), source + static_cast<std::size_t>(j) * w + first,
                    static_cast<std::size_t>(end - first) * sizeof(uint32_t));
}

void Canvas::BlitImage(const ImageBuffer& image, int x, int y, int a)
{
    BlitPixels(image.pixels.empty() ? nullptr : image.pixels.data(), x, y, image.width, image.height, a);
}

void Canvas::DrawRgbaBlock(std::span<const unsigned char> block, int x, int y, float alphaScale)
{
    if (block.size() < 2)
        return;
    const int width = block[0], height = block[1];
    if (block.size() < 2 + static_cast<std::size_t>(width) * height * 4)
        return;
    const PixelOps::Surface surface = Whole();
    const unsigned char* pixel = block.data() + 2;
    for (int row = 0; row < height; row++)
        for (int column = 0; column < width; column++, pixel += 4)
            PixelOps::AddToPixel(surface, x + column, y + row, pixel[0], pixel[1], pixel[2],
                                 SaturateToInt(static_cast<float>(pixel[3]) * alphaScale));
}

ImageBuffer Canvas::CopyToImage() const
{
    ImageBuffer image(CanvasWidth, CanvasHeight);
    std::copy_n(pixels.get(), CanvasWords, image.pixels.begin());
    return image;
}
