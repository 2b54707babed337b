/*
 * Draws the signs and the zoom window onto the view and reads finished pixels back from it. The
 * zoom code and its helpers work in long long and cut each span to the canvas with VisibleOffsets,
 * so a window or scope partly or wholly outside is clipped. The zoom window magnifies what the
 * view already holds, so it must come after everything it is to show.
 */
#include "graphics/ImageBuffer.h"
#include "particles/Simulation.h"
#include "rendering/Renderer.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

constexpr int FrameGrey = 192;
constexpr int PointerLength = 4;
// Signs near the top keep their box below the anchor.
constexpr int SignTopMargin = 19;
constexpr int TextInset = 3;

struct Rgb
{
    int r, g, b;
};

constexpr Rgb PlainSignText{255, 255, 255};
constexpr Rgb ButtonLinkText{211, 211, 40};
constexpr Rgb OtherLinkText{0, 191, 255};

// The part [from, to) of the range first + 0 .. first + count - 1 that lies in 0 .. limit - 1, as offsets from
// first; count and first may be anything an int holds.
void VisibleOffsets(long long first, long long count, long long limit, long long& from, long long& to)
{
    // A first of -5, a count of 10 and a limit of 629 give offsets 5 to 10, which are columns 0 to
    // 4. A range wholly outside gives from >= to, which callers must test for before using the
    // offsets.
    from = std::max(0LL, -first);
    to = std::min(count, limit - first);
}

// The outline of a box at any place and size, as an opaque box stroke draws it, with only its visible parts visited.
void FrameBox(uint32_t* view, long long x, long long y, long long w, long long h, uint32_t colour)
{
    if (w <= 0 || h <= 0)
        return;
    auto row = [&](long long rowY) {
        if (rowY < 0 || rowY >= CanvasHeight)
            return;
        long long from, to;
        VisibleOffsets(x, w, CanvasWidth, from, to);
        if (from < to)
            std::fill(view + rowY * CanvasWidth + x + from, view + rowY * CanvasWidth + x + to, colour);
    };
    // The rows already cover the corners, so the sides take h - 2 pixels from y + 1; a height of 1
    // or 2 leaves them none.
    auto column = [&](long long columnX) {
        if (columnX < 0 || columnX >= CanvasWidth)
            return;
        long long from, to;
        VisibleOffsets(y + 1, h - 2, CanvasHeight, from, to);
        for (long long i = from; i < to; i++)
            view[(y + 1 + i) * CanvasWidth + columnX] = colour;
    };
    row(y);
    row(y + h - 1);
    column(x);
    column(x + w - 1);
}

// Sets the visible part of a w x h box to black.
void ClearBox(uint32_t* view, long long x, long long y, long long w, long long h)
{
    long long left, right, top, bottom;
    VisibleOffsets(x, w, CanvasWidth, left, right);
    VisibleOffsets(y, h, CanvasHeight, top, bottom);
    // std::fill needs an ordered range, so an empty width leaves here; an empty height ends the
    // loop below at once.
    if (left >= right)
        return;
    for (long long row = y + top; row < y + bottom; row++)
        std::fill(view + row * CanvasWidth + x + left, view + row * CanvasWidth + x + right, 0u);
}

} // namespace

void Renderer::DrawSignLayer()
{
    const std::vector<SignRecord> signs = simulation->signs;
    for (const SignRecord& sign : signs) {
        if (sign.text.empty())
            continue;
        const std::string shown = sign.DisplayText(simulation);
        char kind = 0;
        // The link kind comes from the stored text, while the box and the drawing use the
        // displayed text.
        const bool link = SignRecord::ParseLink(sign.text.c_str(), &kind) != 0;
        int x0, y0, w, h;
        sign.Bounds(shown, x0, y0, w, h);
        EraseBox(x0, y0, w + 1, h);
        StrokeBoxOpaque(x0, y0, w + 1, h, FrameGrey, FrameGrey, FrameGrey);
        const Rgb text = !link ? PlainSignText : kind == 'b' ? ButtonLinkText : OtherLinkText;
        WriteText(x0 + TextInset, y0 + TextInset, shown, text.r, text.g, text.b, 255);
        if (sign.justification == SignRecord::NoPointer)
            continue;
        // A justification of 0, 1 or 2 gives a step of 1, 0 or -1, so the pointer runs right,
        // straight or left from the anchor. At y = 10 it covers rows 10 to 13, at y = 100 rows 100
        // up to 97.
        const long long dx = 1 - static_cast<long long>(sign.justification);
        const long long dy = sign.y < SignTopMargin ? 1 : -1;
        for (int n = 0; n < PointerLength; n++) {
            const long long px = sign.x + n * dx, py = sign.y + n * dy;
            if (px >= 0 && px < CanvasWidth && py >= 0 && py < CanvasHeight)
                view[py * CanvasWidth + px] = PixelOps::PackColour(FrameGrey, FrameGrey, FrameGrey);
        }
    }
}

void Renderer::DrawZoomWindow()
{
    if (!zoomEnabled)
        return;
    const long long s = zoomScopeSize, f = zoomFactor;
    const long long side = s * f;
    const long long wx = zoomWindowX, wy = zoomWindowY;
    ClearBox(view, wx, wy, side, side);
    // With a scope of 32 and a factor of 8 the side is 256: the grey frame spans wx - 2 to wx +
    // 256, the black one wx - 1 to wx + 255. The black right and bottom edges fall on the window's
    // last column and row, which the blocks leave black anyway.
    FrameBox(view, wx - 2, wy - 2, side + 3, side + 3, PixelOps::PackColour(FrameGrey, FrameGrey, FrameGrey));
    FrameBox(view, wx - 1, wy - 1, side + 1, side + 1, 0);

    // Each source pixel becomes an (f - 1)-square block; the line left between blocks stays black, a grid.
    if (f > 1) {
        long long firstRow, endRow, firstColumn, endColumn;
        VisibleOffsets(zoomScopeY, s, CanvasHeight, firstRow, endRow);
        VisibleOffsets(zoomScopeX, s, CanvasWidth, firstColumn, endColumn);
        for (long long i = firstRow; i < endRow; i++) {
            const long long top = zoomWindowY + i * f;
            long long blockTop, blockBottom;
            VisibleOffsets(top, f - 1, CanvasHeight, blockTop, blockBottom);
            if (blockTop >= blockBottom)
                continue;
            for (long long j = firstColumn; j < endColumn; j++) {
                const long long left = zoomWindowX + j * f;
                long long blockLeft, blockRight;
                VisibleOffsets(left, f - 1, CanvasWidth, blockLeft, blockRight);
                if (blockLeft >= blockRight)
                    continue;
                // The row and column offsets were cut to the canvas above, so this read stays in
                // bounds wherever the scope lies.
                const uint32_t colour = view[(zoomScopeY + i) * CanvasWidth + zoomScopeX + j];
                for (long long row = top + blockTop; row < top + blockBottom; row++)
                    std::fill(view + row * CanvasWidth + left + blockLeft, view + row * CanvasWidth + left + blockRight,
                              colour);
            }
        }
    }

    // The source square's outline, after the copy so that it is not magnified.
    const PixelOps::Surface area = SimArea();
    auto mark = [&](long long x, long long y) {
        if (x >= 0 && x < SimAreaWidth && y >= 0 && y < SimAreaHeight)
            PixelOps::ContrastPixel(area, static_cast<int>(x), static_cast<int>(y));
    };
    const long long sx = zoomScopeX, sy = zoomScopeY;
    long long from, to;
    // Top and bottom take the corners and the sides only the rows between, so no pixel of the ring
    // is contrasted twice. A 32-pixel scope at x = 100 is ringed from column 99 to column 132.
    VisibleOffsets(sx - 1, s + 2, SimAreaWidth, from, to);
    for (long long i = from; i < to; i++) {
        mark(sx - 1 + i, sy - 1);
        mark(sx - 1 + i, sy + s);
    }
    VisibleOffsets(sy, s, SimAreaHeight, from, to);
    for (long long i = from; i < to; i++) {
        mark(sx - 1, sy + i);
        mark(sx + s, sy + i);
    }
}

void Renderer::SampleColourAt(int x, int y)
{
    // A point outside the canvas stores 0, the same as black, not the initial -1.
    sampledColour = static_cast<int>(PixelAt(x, y));
}

uint32_t Renderer::PixelAt(int x, int y) const
{
    if (x < 0 || x >= CanvasWidth || y < 0 || y >= CanvasHeight)
        return 0;
    return view[y * CanvasWidth + x];
}

std::unique_ptr<ImageBuffer> Renderer::CaptureSimArea() const
{
    auto image = std::make_unique<ImageBuffer>(SimAreaWidth, SimAreaHeight);
    // Copied row by row because the strides differ: row 1 starts at word 629 of the view but at
    // pixel 612 of the image.
    for (int y = 0; y < SimAreaHeight; y++)
        std::copy_n(view + y * CanvasWidth, SimAreaWidth, image->pixels.begin() + y * SimAreaWidth);
    return image;
}
