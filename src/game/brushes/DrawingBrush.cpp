/*
 * Keeps a brush's shape mask and outline in step with its radii and draws the outlines through the
 * renderer's contrast calls. Resize drives the chain: radii first, then the mask through the
 * virtual BuildMask, then the outline derived from it.
 */
#include "game/brushes/DrawingBrush.h"

#include "rendering/Renderer.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr unsigned char CoveredCell = 255;
// How far the fill mark's strokes reach from the point.
constexpr int FillMarkReach = 5;

} // namespace

void DrawingBrush::Resize(int rx, int ry)
{
    SetRadius(rx, ry);
    BuildMask();
    RebuildOutline();
}

void DrawingBrush::BuildMask()
{
    mask.assign(static_cast<size_t>(width) * height, CoveredCell);
}

// Positions outside the mask count as uncovered, so callers may ask about neighbours of edge
// cells. The size check guards against a mask that does not match the current width and height.
bool DrawingBrush::Covers(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;
    const size_t cell = static_cast<size_t>(y) * width + x;
    return cell < mask.size() && mask[cell] != 0;
}

// In a fully covered 5 x 5 mask, the 16 rim cells are marked and the inner 9 stay 0. An empty mask
// is built first; if it is still empty, the old outline is left alone.
void DrawingBrush::RebuildOutline()
{
    if (mask.empty())
        BuildMask();
    if (mask.empty())
        return;
    outlineMask.assign(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            if (!Covers(x, y))
                continue;
            const bool onEdge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            const bool besideGap = !Covers(x - 1, y) || !Covers(x + 1, y) || !Covers(x, y - 1) || !Covers(x, y + 1);
            if (onEdge || besideGap)
                outlineMask[static_cast<size_t>(y) * width + x] = CoveredCell;
        }
    }
}

void DrawingBrush::OutlineShape(Renderer& renderer, int x, int y)
{
    // The renderer is given width and height with the data, so an outline of another size is
    // rebuilt, and nothing is drawn if it still does not fit.
    if (outlineMask.size() != static_cast<size_t>(width) * height)
        RebuildOutline();
    if (outlineMask.size() != static_cast<size_t>(width) * height)
        return;
    // The point is the brush's centre: at x 100 with radius 4, the bitmap starts at column 96.
    renderer.ContrastBitmap(outlineMask.data(), x - radiusX, y - radiusY, width, height);
}

void DrawingBrush::OutlineLine(Renderer& renderer, int x1, int y1, int x2, int y2)
{
    renderer.ContrastLine(x1, y1, x2, y2);
}

// Each edge leaves out the corners an earlier edge drew, so that no pixel is inverted twice.
void DrawingBrush::OutlineBox(Renderer& renderer, int x1, int y1, int x2, int y2)
{
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    const int w = std::abs(x2 - x1);
    const int h = std::abs(y2 - y1);
    renderer.ContrastLine(left, top, left + w, top);
    if (h == 0)
        return;
    renderer.ContrastLine(left, top + h, left + w, top + h);
    // With rows only one apart, the side strokes would run backwards over the two edges already
    // drawn. Corners (2, 2) and (5, 4) leave just row 3 for the sides.
    if (h == 1)
        return;
    renderer.ContrastLine(left + w, top + 1, left + w, top + h - 1);
    // In a box of zero width the left side is the right side, already drawn.
    if (w == 0)
        return;
    renderer.ContrastLine(left, top + 1, left, top + h - 1);
}

void DrawingBrush::OutlineFillMark(Renderer& renderer, int x, int y)
{
    renderer.ContrastLine(x - FillMarkReach, y, x - 1, y);
    renderer.ContrastLine(x + FillMarkReach, y, x + 1, y);
    renderer.ContrastLine(x, y - FillMarkReach, x, y - 1);
    renderer.ContrastLine(x, y + FillMarkReach, x, y + 1);
}
