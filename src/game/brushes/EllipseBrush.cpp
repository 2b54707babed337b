#include "game/brushes/EllipseBrush.h"

#include <cstdint>

// The products reach rx^2 ry^2, which leaves 32 bits once the radii pass 215; they are taken in 64 bits.
void EllipseBrush::BuildMask()
{
    mask.assign(static_cast<size_t>(width) * height, 0);
    const int64_t rx2 = static_cast<int64_t>(radiusX) * radiusX;
    const int64_t ry2 = static_cast<int64_t>(radiusY) * radiusY;
    for (int y = 0; y < height; y++) {
        const int64_t dy = y - radiusY;
        for (int x = 0; x < width; x++) {
            const int64_t dx = x - radiusX;
            if (dx * dx * ry2 + dy * dy * rx2 <= rx2 * ry2)
                mask[static_cast<size_t>(y) * width + x] = 255;
        }
    }
}
