#pragma once

#include "particles/Brush.h"

#include <vector>

class Renderer;

// The brush the player draws with. Besides the shape mask that the simulation paints through, it keeps the
// outline of the shape that the game view draws over the picture. The plain DrawingBrush is the rectangle; the
// other shapes override BuildMask.
class DrawingBrush : public Brush
{
public:
    // width x height bytes like the shape mask: 255 on the covered cells that border an uncovered one or the edge
    // of the mask, 0 elsewhere.
    std::vector<unsigned char> outlineMask;

    DrawingBrush(int rx, int ry) { Resize(rx, ry); }
    ~DrawingBrush() override = default;

    // New radii: both masks are built afresh.
    virtual void Resize(int rx, int ry);

    void BuildMask() override;
    void RebuildOutline();

    // The outlines the game view draws in contrast colours over the picture, in simulation pixels.
    virtual void OutlineBox(Renderer& renderer, int x1, int y1, int x2, int y2);
    virtual void OutlineLine(Renderer& renderer, int x1, int y1, int x2, int y2);
    virtual void OutlineShape(Renderer& renderer, int x, int y);
    // Four short strokes pointing at the point where a fill starts, leaving the point itself free.
    virtual void OutlineFillMark(Renderer& renderer, int x, int y);

    // Whether the shape covers the cell at column x, row y of the mask.
    bool Covers(int x, int y) const;

protected:
    // For the shapes, whose own constructors size them once their BuildMask is in place.
    DrawingBrush() = default;
};
