/*
 * Turns an ImageBuffer into PNG, PPM, BMP or packed-image bytes, and packed bytes back into an
 * image. For PNG the rows are filtered, compressed as one zlib stream and wrapped in chunks, each
 * closed by a CRC taken over bytes already in the output. PPM and BMP are written straight from
 * the pixel words, while the packed format is left to PackImage and UnpackImage. The PNG and BMP
 * loops index pixels by width and height, so those fields must agree with the vector's size.
 */
#include "graphics/ImageEncoders.h"

#include "graphics/PackedImage.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>

#include <zlib.h>

namespace {

// Entry n is what remains of byte n after eight single-bit CRC steps, so a whole byte can later be
// handled by one lookup. For n = 128, seven plain shifts bring it to 1 and the eighth step leaves
// 0xEDB88320.
constexpr std::array<uint32_t, 256> BuildCrcTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; n++) {
        uint32_t c = n;
        for (int k = 0; k < 8; k++)
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> CrcTable = BuildCrcTable();

void AppendBigEndian32(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value >> 24));
    out.push_back(static_cast<uint8_t>(value >> 16));
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

void AppendLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; i++)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void AppendChunk(std::vector<uint8_t>& out, const PngChunk& chunk)
{
    AppendBigEndian32(out, chunk.length);
    // Taken after the length is written, because a chunk's CRC covers its name and data but not
    // its length.
    const std::size_t nameAt = out.size();
    out.insert(out.end(), chunk.name, chunk.name + 4);
    out.insert(out.end(), chunk.data.begin(), chunk.data.end());
    // The CRC is finished before the call appends anything, so growth of the vector cannot
    // invalidate the span being read.
    AppendBigEndian32(out, Crc32(std::span<const uint8_t>(out).subspan(nameAt)));
}

// Each row starts with the Up filter type and holds each byte less the byte above it.
std::vector<uint8_t> FilterRows(const ImageBuffer& image)
{
    const std::size_t width = static_cast<std::size_t>(image.width);
    std::vector<uint8_t> filtered;
    filtered.reserve(static_cast<std::size_t>(image.height) * (3 * width + 1));
    for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); y++) {
        filtered.push_back(2);
        for (std::size_t x = 0; x < width; x++) {
            const uint32_t pixel = image.pixels[y * width + x];
            // The row above the first counts as zero, which stores the first row unchanged.
            const uint32_t above = y > 0 ? image.pixels[(y - 1) * width + x] : 0;
            // Only the low byte of each difference is kept, so borrows and higher channels drop
            // out and the result is modulo 256: 16 below 32 gives 240.
            for (const int shift : {16, 8, 0})
                filtered.push_back(static_cast<uint8_t>((pixel >> shift) - (above >> shift)));
        }
    }
    return filtered;
}

// One deflate call over the whole block: window bits 10 and memory level 1 keep the compressor small.
bool Compress(std::vector<uint8_t>& data)
{
    z_stream stream{};
    // Positive window bits make zlib add its own header and checksum, which PNG requires around
    // the deflate data.
    if (deflateInit2(&stream, 9, Z_DEFLATED, 10, 1, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    // The bound is large enough for the single Z_FINISH call to complete without a loop.
    std::vector<uint8_t> compressed(deflateBound(&stream, static_cast<uLong>(data.size())));
    stream.next_in = data.data();
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = compressed.data();
    stream.avail_out = static_cast<uInt>(compressed.size());
    const int result = deflate(&stream, Z_FINISH);
    compressed.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        return false;
    // The input is replaced only after the stream has ended properly; on failure it keeps the
    // filtered rows.
    data = std::move(compressed);
    return true;
}

} // namespace

// The result of one call can be passed as `crc` to the next, so data split into stretches gives
// the same value as one pass.
uint32_t Crc32Update(uint32_t crc, std::span<const uint8_t> bytes)
{
    for (const uint8_t byte : bytes)
        crc = CrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc;
}

// Empty input gives 0, the complement of the start value.
uint32_t Crc32(std::span<const uint8_t> bytes)
{
    return ~Crc32Update(0xFFFFFFFFu, bytes);
}

// Members are initialised in the order the struct declares them, so `length` reads the size before
// `data` moves the vector away. Moving `data` ahead of `length` would record 0. The name has no
// terminating zero.
PngChunk::PngChunk(std::string_view chunkName, std::vector<uint8_t> chunkData)
    : length(static_cast<uint32_t>(chunkData.size())), name{}, data(std::move(chunkData))
{
    if (chunkName.size() != 4)
        throw std::runtime_error("Invalid chunk name");
    std::memcpy(name, chunkName.data(), 4);
}

std::vector<uint8_t> EncodePng(const ImageBuffer& image)
{
    std::vector<uint8_t> header;
    AppendBigEndian32(header, static_cast<uint32_t>(image.width));
    AppendBigEndian32(header, static_cast<uint32_t>(image.height));
    // Bit depth 8 and colour type 2 (RGB), then the zero compression, filter and interlace
    // methods, making 13 bytes with the two sides.
    header.insert(header.end(), {8, 2, 0, 0, 0});

    std::vector<uint8_t> imageData = FilterRows(image);
    if (!Compress(imageData))
        return {};

    std::vector<uint8_t> out = {137, 80, 78, 71, 13, 10, 26, 10};
    // PNG requires IHDR first and IEND last.
    AppendChunk(out, PngChunk("IHDR", std::move(header)));
    AppendChunk(out, PngChunk("IDAT", std::move(imageData)));
    AppendChunk(out, PngChunk("IEND", {}));
    return out;
}

std::vector<uint8_t> EncodePpm(const ImageBuffer& image)
{
    const std::string header = "P6\n" + std::to_string(image.width) + " " + std::to_string(image.height) + "\n255\n";
    std::vector<uint8_t> out(header.begin(), header.end());
    out.reserve(out.size() + image.pixels.size() * 3);
    for (const uint32_t pixel : image.pixels)
        for (const int shift : {16, 8, 0})
            out.push_back(static_cast<uint8_t>(pixel >> shift));
    return out;
}

std::vector<uint8_t> EncodeBmp(const ImageBuffer& image)
{
    const uint32_t width = static_cast<uint32_t>(image.width), height = static_cast<uint32_t>(image.height);
    // A width of 5 makes 15 bytes and needs 1 more; a width of 4 makes 12, where the outer
    // remainder turns 4 into 0.
    const uint32_t pad = (4 - (3 * width) % 4) % 4;
    const uint32_t imageSize = height * (3 * width + pad);
    std::vector<uint8_t> out = {'B', 'M'};
    out.reserve(54 + imageSize);
    // 54 is the 14-byte file header plus the 40-byte info header, and so also the offset of the
    // pixels written next but one.
    AppendLittleEndian(out, imageSize + 54, 4);
    AppendLittleEndian(out, 0, 4); // two reserved words
    AppendLittleEndian(out, 54, 4);
    AppendLittleEndian(out, 40, 4);
    AppendLittleEndian(out, width, 4);
    AppendLittleEndian(out, height, 4);
    AppendLittleEndian(out, 1, 2);  // planes
    AppendLittleEndian(out, 24, 2); // bits per pixel
    AppendLittleEndian(out, 0, 4);  // no compression
    AppendLittleEndian(out, imageSize, 4);
    AppendLittleEndian(out, 2835, 4); // 72 dots per inch, across and down
    AppendLittleEndian(out, 2835, 4);
    AppendLittleEndian(out, 0, 4); // colours used
    AppendLittleEndian(out, 0, 4); // important colours
    // The test comes before the decrement, so row 0 is still written and a height of zero runs no
    // pass, although `row` is unsigned.
    for (uint32_t row = height; row-- > 0;) {
        for (uint32_t x = 0; x < width; x++) {
            const uint32_t pixel = image.pixels[static_cast<std::size_t>(row) * width + x];
            // BMP stores blue first, the reverse of the PNG and PPM order.
            for (const int shift : {0, 8, 16})
                out.push_back(static_cast<uint8_t>(pixel >> shift));
        }
        out.insert(out.end(), pad, 0);
    }
    return out;
}

std::vector<uint8_t> EncodePackedImage(const ImageBuffer& image)
{
    const std::optional<std::vector<char>> packed = PackImage(image.pixels.data(), image.width, image.height);
    // Empty can only mean failure, since a packed result holds at least its header.
    if (!packed)
        return {};
    return std::vector<uint8_t>(packed->begin(), packed->end());
}

std::optional<ImageBuffer> DecodePackedImage(std::span<const uint8_t> bytes)
{
    int width = 0, height = 0;
    const std::optional<std::vector<uint32_t>> pixels =
        UnpackImage(reinterpret_cast<const char*>(bytes.data()), bytes.size(), width, height);
    // The sides are meaningful only after this check, as UnpackImage sets them on success alone.
    if (!pixels)
        return std::nullopt;
    return ImageBuffer(pixels->data(), width, height);
}
