#pragma once

#include "graphics/ImageBuffer.h"
#include "graphics/PixelOps.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

constexpr int CanvasWidth = 629;

// The number of a toolkit icon that Canvas::PaintIcon draws: 1 to 36, 0 for none.
using IconCode = int;

constexpr int CanvasHeight = 424;
// The simulation view fills the canvas's top left corner; the menu column and the bar lie right of and below it.
constexpr int SimAreaWidth = 612;
constexpr int SimAreaHeight = 384;

// The window's drawing surface: CanvasWidth x CanvasHeight words of 0x00RRGGBB, row after row. Every primitive but
// MixPixel writes only inside the canvas, and the contrast primitives only inside the simulation area. Shapes test
// each of their pixels against the bounds, so a shape partly outside keeps the stepping it would have in full.
class Canvas
{
public:
    Canvas();

    // Undefined until the first ClearAll. A panel may swap in its own buffer of the same size.
    std::unique_ptr<uint32_t[]> pixels;
    int scale = 1; // the display scale; nothing here reads it

    void ClearAll();
    void BeginDraw() {}
    void EndDraw() {}
    void FlushDraw() {}

    // The caller guarantees 0 <= x < CanvasWidth and 0 <= y < CanvasHeight.
    void MixPixel(int x, int y, int r, int g, int b, int a);
    void PlotPixel(int x, int y, int r, int g, int b, int a) { PixelOps::PlotPixel(Whole(), x, y, r, g, b, a); }
    void AddToPixel(int x, int y, int r, int g, int b, int a) { PixelOps::AddToPixel(Whole(), x, y, r, g, b, a); }

    void StrokeLine(int x1, int y1, int x2, int y2, int r, int g, int b, int a);
    void StrokeBox(int x, int y, int w, int h, int r, int g, int b, int a);
    void FillBox(int x, int y, int w, int h, int r, int g, int b, int a);
    // Clears the inside of the outline StrokeBox would draw with the same box, with its right column and bottom row.
    void EraseBox(int x, int y, int w, int h);
    void StrokeEllipse(int cx, int cy, int rx, int ry, int r, int g, int b, int a);
    void FillEllipse(int cx, int cy, int rx, int ry, int r, int g, int b, int a);

    void ContrastLine(int x1, int y1, int x2, int y2);
    void ContrastRect(int x, int y, int w, int h);
    // The mask holds w x h bytes, row after row; each nonzero byte marks its pixel.
    void ContrastBitmap(const unsigned char* mask, int x, int y, int w, int h);

    // Draws a w x h array of words; alpha 255 copies them as they are, top byte included.
    void BlitPixels(const uint32_t* source, int x, int y, int w, int h, int a);
    void BlitImage(const ImageBuffer& image, int x, int y, int a);
    // The block is a width byte, a height byte, then r, g, b, a bytes per pixel, added with each alpha scaled.
    // A block shorter than its size bytes announce draws nothing.
    void DrawRgbaBlock(std::span<const unsigned char> block, int x, int y, float alphaScale);

    ImageBuffer CopyToImage() const;

    // Glyphs are blended (or added) cell by cell over their whole box, background cells included; the result is x
    // plus the glyph's width.
    int DrawGlyph(int x, int y, int code, int r, int g, int b, int a);
    int AddGlyph(int x, int y, int code, int r, int g, int b, int a);
    // Draws a text with its markup (see Font.h); gives the starting x, or 0 for an empty text.
    int WriteText(int x, int y, const char* text, int r, int g, int b, int a);
    int WriteText(int x, int y, const std::string& text, int r, int g, int b, int a);
    // The text over four black shadows offset diagonally by one pixel.
    int WriteTextOutlined(int x, int y, const std::string& text, int r, int g, int b, int a);
    // The GUI icons 1 to 36, each a few glyphs in fixed colours; any other number draws a plain "t".
    int PaintIcon(int x, int y, IconCode icon, int alpha, bool invert);

private:
    PixelOps::Surface Whole() const { return {pixels.get(), CanvasWidth, CanvasWidth, CanvasHeight}; }
    PixelOps::Surface SimArea() const { return {pixels.get(), CanvasWidth, SimAreaWidth, SimAreaHeight}; }
};
