#pragma once

#include <cstdint>
#include <vector>

// An image of 0x00RRGGBB pixels, row after row; black when made.
class ImageBuffer
{
public:
    ImageBuffer(int width, int height);

    int width;
    int height;
    std::vector<uint32_t> pixels;
};
