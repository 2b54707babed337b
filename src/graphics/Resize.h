#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// Each destination pixel takes the source pixel under it. Sides of 0 or less give an empty image.
std::vector<uint32_t> ScaleImageNearest(const uint32_t* source, int width, int height, int newWidth, int newHeight);

// A Lanczos resize of each colour channel; nothing when a size is 0 or less or memory runs out.
std::optional<std::vector<uint32_t>> ScaleImageSmooth(const uint32_t* source, int width, int height, int newWidth,
                                                      int newHeight);

// Each result pixel is the average of the nonzero pixels of a factor x factor block; the image shrinks to match.
std::vector<uint32_t> ShrinkImageAverage(const uint32_t* source, int width, int height, int& newWidth, int& newHeight,
                                         int factor);
