/*
 * Passes the renderer's drawing calls on to PixelOps, choosing the surface each may draw on.
 * Ordinary shapes and blits get Whole(), while the contrast drawings get SimArea(). Coordinates,
 * colours and alpha go through unchanged, so any limits on them are left to PixelOps.
 */
#include "graphics/ImageBuffer.h"
#include "rendering/Renderer.h"

#include <cstddef>

void Renderer::StrokeLine(int x1, int y1, int x2, int y2, int r, int g, int b, int a)
{
    PixelOps::StrokeLine(Whole(), x1, y1, x2, y2, r, g, b, a);
}

void Renderer::StrokeBox(int x, int y, int w, int h, int r, int g, int b, int a)
{
    PixelOps::StrokeBox(Whole(), x, y, w, h, r, g, b, a);
}

void Renderer::FillBox(int x, int y, int w, int h, int r, int g, int b, int a)
{
    PixelOps::FillBox(Whole(), x, y, w, h, r, g, b, a);
}

void Renderer::EraseBox(int x, int y, int w, int h)
{
    PixelOps::EraseBox(Whole(), x, y, w, h);
}

void Renderer::StrokeEllipse(int cx, int cy, int rx, int ry, int r, int g, int b, int a)
{
    PixelOps::StrokeEllipse(Whole(), cx, cy, rx, ry, r, g, b, a);
}

void Renderer::FillEllipse(int cx, int cy, int rx, int ry, int r, int g, int b, int a)
{
    PixelOps::FillEllipse(Whole(), cx, cy, rx, ry, r, g, b, a);
}

// Takes SimArea() where StrokeLine takes Whole(), so the two are not interchangeable for a line
// that leaves the simulation area.
void Renderer::ContrastLine(int x1, int y1, int x2, int y2)
{
    PixelOps::ContrastLine(SimArea(), x1, y1, x2, y2);
}

void Renderer::ContrastRect(int x, int y, int w, int h)
{
    PixelOps::ContrastRect(SimArea(), x, y, w, h);
}

void Renderer::ContrastBitmap(const unsigned char* mask, int x, int y, int w, int h)
{
    PixelOps::ContrastBitmap(SimArea(), mask, x, y, w, h);
}

void Renderer::BlitPixels(const uint32_t* source, int x, int y, int w, int h, int a)
{
    PixelOps::BlitPixels(Whole(), source, x, y, w, h, a);
}

void Renderer::BlitImage(const ImageBuffer& image, int x, int y, int a)
{
    // An image without pixels is handed on as a null source, with its width and height as they
    // are.
    BlitPixels(image.pixels.empty() ? nullptr : image.pixels.data(), x, y, image.width, image.height, a);
}
