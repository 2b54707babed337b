/*
 * Draws single glyphs into the image's own pixels through a Surface made for each call; the low
 * eight bits of the code choose the glyph.
 */
#include "graphics/ImageBuffer.h"

int ImageBuffer::SetGlyph(int x, int y, int code, int r, int g, int b, int a)
{
    const PixelOps::Surface surface = Surface();
    return PixelOps::VisitGlyph(x, y, code & 0xFF, [&](int px, int py, int level) {
        if (!surface.Contains(px, py))
            return;
        // The shifts below divide by 256, so channel 255 at alpha 255 is stored as 254.
        const int alpha = PixelOps::GlyphAlpha(a, level);
        surface.At(px, py) = PixelOps::PackColour((r * alpha) >> 8, (g * alpha) >> 8, (b * alpha) >> 8);
    });
}

int ImageBuffer::BlendGlyph(int x, int y, int code, int r, int g, int b, int a)
{
    return PixelOps::DrawGlyph(Surface(), x, y, code & 0xFF, r, g, b, a);
}

int ImageBuffer::AddGlyph(int x, int y, int code, int r, int g, int b, int a)
{
    return PixelOps::AddGlyph(Surface(), x, y, code & 0xFF, r, g, b, a);
}
