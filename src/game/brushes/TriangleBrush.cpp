/*
 * Builds the triangle's coverage mask, row by row.
 */
#include "game/brushes/TriangleBrush.h"

#include <cstdint>
#include <cstdlib>

void TriangleBrush::BuildMask()
{
    mask.assign(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < height; y++) {
        const int64_t dy = y - radiusY;
        for (int x = 0; x < width; x++) {
            const int64_t dx = std::abs(x - radiusX);
            // The half-width grows linearly from the apex: radii of 2 give |dx| <= y / 2, so row 4
            // spans five cells.
            if (2 * static_cast<int64_t>(radiusY) * dx <= radiusX * (dy + radiusY))
                mask[static_cast<size_t>(y) * width + x] = 255;
        }
    }
}
