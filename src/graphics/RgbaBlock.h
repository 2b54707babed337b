#pragma once

#include <cstddef>
#include <vector>

// The pictures that Canvas::DrawRgbaBlock draws are blocks of a width byte, a height byte and r, g, b, a bytes per
// pixel, rows from the top. Small pictures are drawn into such a block pixel by pixel from a function of (x, y).

struct RgbaPixel
{
    unsigned char r, g, b, a;
};

// A zero alpha leaves the screen under the pixel as it is.
constexpr RgbaPixel ClearPixel{0, 0, 0, 0};

// The width and height are at most 255, the most a block's header can say.
template <typename PixelAt> std::vector<unsigned char> MakeRgbaBlock(int width, int height, PixelAt pixelAt)
{
    constexpr int headerBytes = 2;
    constexpr int channels = 4;
    std::vector<unsigned char> block;
    block.reserve(headerBytes + static_cast<std::size_t>(width) * height * channels);
    block.push_back(static_cast<unsigned char>(width));
    block.push_back(static_cast<unsigned char>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const RgbaPixel pixel = pixelAt(x, y);
            block.insert(block.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    return block;
}

// Whether a point inside a shape lies within `width` pixels of its outline, looking along its row and column.
template <typename Inside> bool NearOutline(Inside inside, int x, int y, int width)
{
    return !inside(x - width, y) || !inside(x + width, y) || !inside(x, y - width) || !inside(x, y + width);
}
