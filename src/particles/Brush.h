#pragma once

#include <cstddef>
#include <vector>

// A brush: its radii and its shape mask. The shapes live with the game; the simulation reads the mask.
class Brush
{
public:
    int radiusX = 0;
    int radiusY = 0;
    int width = 1;  // 2 radiusX + 1
    int height = 1; // 2 radiusY + 1
    // width x height bytes, row by row, nonzero = set; empty until built.
    std::vector<unsigned char> mask;

    Brush() = default;
    Brush(int rx, int ry) { SetRadius(rx, ry); }
    virtual ~Brush() = default;

    void SetRadius(int rx, int ry)
    {
        radiusX = rx;
        radiusY = ry;
        width = 2 * rx + 1;
        height = 2 * ry + 1;
        mask.clear();
    }

    // Fills the mask for the shape; the base brush is a full rectangle.
    virtual void BuildMask() { mask.assign(static_cast<size_t>(width) * height, 1); }

    const unsigned char* Mask()
    {
        if (mask.empty())
            BuildMask();
        return mask.data();
    }
};
