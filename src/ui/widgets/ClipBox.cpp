/*
 * Confines drawing to one rectangle of the canvas. The constructor makes a surface that points
 * straight into the canvas's pixels at the visible part of the box, and each drawing method takes
 * canvas coordinates, subtracts origin and draws on that surface. A box with nothing visible keeps
 * an empty surface, on which every method draws nothing.
 */
#include "ui/widgets/ClipBox.h"

#include "graphics/Canvas.h"
#include "graphics/Font.h"
#include "graphics/Icons.h"

#include <algorithm>

namespace ui {

ClipBox::ClipBox(Canvas& canvas, Vec2 position, Vec2 size)
{
    // Both edges are clamped, not the size: a box at x = -10 that is 50 wide gives left 0 and
    // right 40, so 40 columns remain. A negative size counts as zero.
    const int left = std::clamp(position.x, 0, CanvasWidth);
    const int top = std::clamp(position.y, 0, CanvasHeight);
    const int right = std::clamp(position.x + std::max(size.x, 0), 0, CanvasWidth);
    const int bottom = std::clamp(position.y + std::max(size.y, 0), 0, CanvasHeight);
    origin = {left, top};
    // The row stride stays CanvasWidth, since the surface's rows are parts of the canvas's own
    // rows.
    if (canvas.pixels && right > left && bottom > top)
        surface = {canvas.pixels.get() + static_cast<std::ptrdiff_t>(top) * CanvasWidth + left, CanvasWidth,
                   right - left, bottom - top};
}

// The text up to the first line that starts below the box, or, on the last line, up to the first glyph that starts
// right of it: nothing after that can show. Escapes are stepped over as drawing reads them.
std::string_view ClipBox::ReachingPart(std::string_view text, int x, int y) const
{
    const int right = origin.x + surface.width;
    const int bottom = origin.y + surface.height;
    const std::size_t lastBreak = text.rfind(static_cast<char>(Font::NewlineCode));
    int at = x;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (y >= bottom)
            return text.substr(0, i);
        const unsigned char code = static_cast<unsigned char>(text[i]);
        // The byte after this code is its argument, not a glyph, so it must not add to the width;
        // the loop's own step passes the code itself.
        if (code == Font::ColourCode) {
            i += 1;
        } else if (code == Font::TrueColourCode) {
            i += 3;
        } else if (code == Font::NewlineCode) {
            at = x;
            y += Font::LineSpacing;
        } else if (code != Font::InvertCode && code != Font::RestoreCode) {
            // Before the last break a glyph beyond the right edge ends nothing, because a later
            // line starts again at x and may show.
            if (at >= right && (lastBreak == std::string_view::npos || i > lastBreak))
                return text.substr(0, i);
            at += Font::GlyphWidth(code);
        }
    }
    return text;
}

void ClipBox::WriteText(int x, int y, std::string_view text, Colour colour) const
{
    if (Empty())
        return;
    Font::LayOutText(ReachingPart(text, x, y), x, y, {colour.r, colour.g, colour.b},
                     [&](int gx, int gy, int code, Font::Colour inked) {
                         const int lx = gx - origin.x;
                         const int ly = gy - origin.y;
                         // Glyphs wholly outside are skipped; one that crosses an edge is still
                         // passed on, with coordinates that may be negative.
                         if (lx >= surface.width || ly >= surface.height || ly + Font::GlyphHeight <= 0 ||
                             lx + Font::GlyphWidth(code) <= 0)
                             return;
                         PixelOps::DrawGlyph(surface, lx, ly, code, inked.r, inked.g, inked.b, colour.a);
                     });
}

void ClipBox::FillBox(int x, int y, int w, int h, Colour colour) const
{
    if (Empty())
        return;
    // A box starting 5 pixels left of the surface and 20 wide gets left 0 and right 15, so 15
    // columns are filled.
    const int left = std::max(x - origin.x, 0);
    const int top = std::max(y - origin.y, 0);
    const int right = std::min(x - origin.x + w, surface.width);
    const int bottom = std::min(y - origin.y + h, surface.height);
    if (right > left && bottom > top)
        PixelOps::FillBox(surface, left, top, right - left, bottom - top, colour.r, colour.g, colour.b, colour.a);
}

void ClipBox::PaintIcon(int x, int y, IconCode icon, int alpha, bool invert) const
{
    if (!Empty())
        PaintIconOn(surface, x - origin.x, y - origin.y, icon, alpha, invert);
}

} // namespace ui
