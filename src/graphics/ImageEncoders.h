#pragma once

#include "graphics/ImageBuffer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// File bytes for an image; nothing here writes a file, the caller stores the result.

// The CRC-32 of PNG chunks (reflected polynomial 0xEDB88320, starting from all ones, complemented at the end).
uint32_t Crc32(std::span<const uint8_t> bytes);
// One more stretch of a running CRC, without the start value or the final complement.
uint32_t Crc32Update(uint32_t crc, std::span<const uint8_t> bytes);

// One PNG chunk. A name that is not exactly 4 characters throws std::runtime_error("Invalid chunk name").
struct PngChunk
{
    PngChunk(std::string_view name, std::vector<uint8_t> data);

    uint32_t length;
    char name[4];
    std::vector<uint8_t> data;
};

// 8-bit RGB, each row filtered against the row above; empty when compression fails.
std::vector<uint8_t> EncodePng(const ImageBuffer& image);
// Binary PPM.
std::vector<uint8_t> EncodePpm(const ImageBuffer& image);
// Uncompressed 24-bit BMP, rows bottom-up, each padded to 4 bytes.
std::vector<uint8_t> EncodeBmp(const ImageBuffer& image);
// The packed-image format; empty when the image cannot be packed.
std::vector<uint8_t> EncodePackedImage(const ImageBuffer& image);
// Nothing when the bytes are not a packed image.
std::optional<ImageBuffer> DecodePackedImage(std::span<const uint8_t> bytes);
