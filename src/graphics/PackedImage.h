#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The packed-image format of thumbnails and avatars: "KVi", a version byte (1), the width and height as unsigned
// 16-bit little-endian numbers, then one bzip2 stream of the red, the green and the blue plane, row after row.

// Nothing when the image does not fit the format or compression fails.
std::optional<std::vector<char>> PackImage(const uint32_t* pixels, int width, int height);

// The sides that a packed image declares in its header, read without decoding anything; false when the bytes do not
// start as a packed image.
bool PackedImageSides(const char* data, std::size_t length, int& width, int& height);

// The pixels of a packed image, with its sides in width and height; nothing (and a line on standard output) when the
// bytes are not a packed image.
std::optional<std::vector<uint32_t>> UnpackImage(const char* data, std::size_t length, int& width, int& height);

// A bare bzip2 stream of r, g, b triplets; the pixels it does not reach stay black.
std::optional<std::vector<uint32_t>> DecompressRgbPixels(const char* data, int width, int height, std::size_t length);
