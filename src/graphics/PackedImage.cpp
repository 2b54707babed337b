/*
 * Stores pixels as separate red, green and blue planes in one bzip2 stream behind an eight-byte
 * header, and reads them back. UnpackImage and DecompressRgbPixels share Decompress but differ in
 * strictness: planes must fill the declared size exactly, while a triplet stream may end early.
 * Packing and both decoders check the plane size before allocating, and turn a failed allocation
 * into an empty optional. PackedImageSides reads the header alone.
 */
#include "graphics/PackedImage.h"

#include <bzlib.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

constexpr char Magic[3] = {'K', 'V', 'i'};
constexpr uint8_t FormatVersion = 1;
constexpr std::size_t HeaderLength = 8;
// Longer than the header, so any input that passes this length check has bytes 0 to 7 to read.
constexpr std::size_t ShortestImage = 16;
// The largest side that two header bytes can hold.
constexpr int MaxSide = 65535;
// Larger planes are refused before anything is allocated: no thumbnail or avatar comes near this.
constexpr uint64_t MaxPlanesBytes = 200ull * 1024 * 1024;
constexpr int BlockSize = 9;

void Report(const char* text)
{
    std::fputs(text, stdout);
    std::fflush(stdout);
}

// Widening before multiplying keeps the product exact: even two sides of INT_MAX fit in 64 bits.
// Negative sides would turn into huge values, so callers rule them out first.
uint64_t PlanesBytes(int width, int height)
{
    return 3ull * static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
}

// bzip2 takes lengths as unsigned int; clamping keeps a longer length from wrapping to a small
// one.
unsigned StreamLength(std::size_t length)
{
    return static_cast<unsigned>(std::min<std::size_t>(length, UINT_MAX));
}

// Decompresses into exactly `room` bytes; the error is bzip2's code.
int Decompress(const char* data, std::size_t length, std::vector<char>& out, unsigned room)
{
    // At least one byte is allocated even for zero room, because bzip2 rejects a null destination.
    out.assign(std::max(room, 1u), 0);
    // Goes in as the room available and comes back as the bytes written. A stream that needs more
    // room ends in an error, which empties `out` below.
    unsigned produced = room;
    const int error =
        BZ2_bzBuffToBuffDecompress(out.data(), &produced, const_cast<char*>(data), StreamLength(length), 0, 0);
    out.resize(error == BZ_OK ? produced : 0);
    return error;
}

} // namespace

std::optional<std::vector<char>> PackImage(const uint32_t* pixels, int width, int height)
{
    if (width < 0 || height < 0 || width > MaxSide || height > MaxSide || PlanesBytes(width, height) >= MaxPlanesBytes)
        return std::nullopt;
    try {
        const std::size_t area = static_cast<std::size_t>(width) * height;
        std::vector<char> planes(3 * area);
        // Two pixels 0x112233 and 0x445566 become the bytes 11 44 22 55 33 66 in hexadecimal.
        for (std::size_t p = 0; p < area; p++) {
            planes[p] = static_cast<char>((pixels[p] >> 16) & 0xFF);
            planes[area + p] = static_cast<char>((pixels[p] >> 8) & 0xFF);
            planes[2 * area + p] = static_cast<char>(pixels[p] & 0xFF);
        }
        // Incompressible planes grow a little; this much room always holds the stream.
        const std::size_t room = planes.size() + planes.size() / 100 + 600;
        std::vector<char> packed(HeaderLength + room);
        std::memcpy(packed.data(), Magic, sizeof Magic);
        packed[3] = static_cast<char>(FormatVersion);
        // Low byte first: a width of 300 is stored as 44, 1.
        packed[4] = static_cast<char>(width & 0xFF);
        packed[5] = static_cast<char>(width >> 8);
        packed[6] = static_cast<char>(height & 0xFF);
        packed[7] = static_cast<char>(height >> 8);
        unsigned streamLength = static_cast<unsigned>(room);
        if (BZ2_bzBuffToBuffCompress(packed.data() + HeaderLength, &streamLength, planes.data(),
                                     static_cast<unsigned>(planes.size()), BlockSize, 0, 0) != BZ_OK)
            return std::nullopt;
        // The buffer was sized for the worst case; compression has set streamLength to the real
        // size, so the unused tail is cut off.
        packed.resize(HeaderLength + streamLength);
        return packed;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

// Gives the sides exactly as declared, without the size limit, so UnpackImage may still refuse the
// same bytes. On false both outputs keep their values.
bool PackedImageSides(const char* data, std::size_t length, int& width, int& height)
{
    if (length < ShortestImage || std::memcmp(data, Magic, sizeof Magic) != 0)
        return false;
    // Going through uint8_t prevents sign extension where char is signed: 200 would otherwise read
    // as -56 and spoil the combined number.
    const auto byte = [data](std::size_t at) { return static_cast<int>(static_cast<uint8_t>(data[at])); };
    width = byte(4) | byte(5) << 8;
    height = byte(6) | byte(7) << 8;
    return true;
}

std::optional<std::vector<uint32_t>> UnpackImage(const char* data, std::size_t length, int& width, int& height)
{
    if (length < ShortestImage) {
        Report("Image empty\n");
        return std::nullopt;
    }
    if (std::memcmp(data, Magic, sizeof Magic) != 0) {
        Report("Image header invalid\n");
        return std::nullopt;
    }
    const auto byte = [data](std::size_t at) { return static_cast<int>(static_cast<uint8_t>(data[at])); };
    const int imageWidth = byte(4) | byte(5) << 8;
    const int imageHeight = byte(6) | byte(7) << 8;
    const uint64_t expected = PlanesBytes(imageWidth, imageHeight);
    // The sides come from the input, so they are bounded before they decide an allocation; the
    // limit also makes the later cast to unsigned lossless.
    if (expected >= MaxPlanesBytes)
        return std::nullopt;
    try {
        std::vector<char> planes;
        const int error =
            Decompress(data + HeaderLength, length - HeaderLength, planes, static_cast<unsigned>(expected));
        if (error != BZ_OK) {
            std::printf("Decompression failure, %d\n", error);
            std::fflush(stdout);
            return std::nullopt;
        }
        // Catches a stream that ends early; one that is too long has already failed in Decompress.
        // Without this check the plane lookups below could read past the end.
        if (planes.size() != expected) {
            std::printf("Result buffer size mismatch, %d != %d\n", static_cast<int>(planes.size()),
                        static_cast<int>(expected));
            std::fflush(stdout);
            return std::nullopt;
        }
        const std::size_t area = static_cast<std::size_t>(imageWidth) * imageHeight;
        const auto plane = [&](std::size_t at) { return static_cast<uint32_t>(static_cast<uint8_t>(planes[at])); };
        std::vector<uint32_t> pixels(area);
        for (std::size_t p = 0; p < area; p++)
            pixels[p] = plane(p) << 16 | plane(area + p) << 8 | plane(2 * area + p);
        // The outputs are written last, so every failure above leaves the caller's values
        // untouched.
        width = imageWidth;
        height = imageHeight;
        return pixels;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<std::vector<uint32_t>> DecompressRgbPixels(const char* data, int width, int height, std::size_t length)
{
    // The sign tests must come first, as PlanesBytes converts the sides to unsigned.
    if (width < 0 || height < 0 || PlanesBytes(width, height) >= MaxPlanesBytes)
        return std::nullopt;
    try {
        std::vector<char> triplets;
        if (Decompress(data, length, triplets, static_cast<unsigned>(PlanesBytes(width, height))) != BZ_OK)
            return std::nullopt;
        std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * height, 0u);
        const auto channel = [&](std::size_t at) { return static_cast<uint32_t>(static_cast<uint8_t>(triplets[at])); };
        // Takes whole triplets only: 7 bytes fill pixels 0 and 1 and the last byte is dropped.
        // Decompress never returns more than 3 * width * height bytes, which keeps p inside
        // `pixels`.
        for (std::size_t p = 0; 3 * p + 2 < triplets.size(); p++)
            pixels[p] = channel(3 * p) << 16 | channel(3 * p + 1) << 8 | channel(3 * p + 2);
        return pixels;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}
