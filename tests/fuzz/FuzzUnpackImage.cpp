// Any bytes either unpack to an image or are refused; what unpacks packs again to the same pixels, and scales.

#include "graphics/ImageBuffer.h"
#include "graphics/PackedImage.h"

#include <bzlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t HeaderLength = 8;
constexpr std::size_t MaxInput = 1 << 20;
constexpr std::size_t MaxPlanes = 1 << 20;

// The planes of a packed image; empty when they do not decompress.
std::vector<char> Planes(const uint8_t* data, std::size_t size)
{
    std::vector<char> planes(MaxPlanes);
    unsigned length = static_cast<unsigned>(planes.size());
    std::vector<char> compressed(data + HeaderLength, data + size);
    if (BZ2_bzBuffToBuffDecompress(planes.data(), &length, compressed.data(), static_cast<unsigned>(compressed.size()),
                                   0, 0) != BZ_OK)
        return {};
    planes.resize(length);
    return planes;
}

} // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// A change to the compressed bytes almost always breaks the stream, so most mutations change the planes or the
// sides instead and compress the planes again.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    if (seed % 5 == 0 || size <= HeaderLength || std::memcmp(data, "KVi", 3) != 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::vector<char> planes = Planes(data, size);
    if (planes.empty())
        return LLVMFuzzerMutate(data, size, maxSize);
    const std::size_t used = planes.size();
    planes.resize(MaxPlanes);
    planes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(planes.data()), used, planes.size()));

    std::vector<char> compressed(planes.size() + planes.size() / 100 + 600);
    unsigned compressedLength = static_cast<unsigned>(compressed.size());
    if (BZ2_bzBuffToBuffCompress(compressed.data(), &compressedLength, planes.data(),
                                 static_cast<unsigned>(planes.size()), 9, 0, 0) != BZ_OK ||
        HeaderLength + compressedLength > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    if (seed % 3 == 0)
        LLVMFuzzerMutate(data + 3, 5, 5); // the version and the sides
    std::memcpy(data + HeaderLength, compressed.data(), compressedLength);
    return HeaderLength + compressedLength;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > MaxInput)
        return 0;
    int width = -1, height = -1;
    const auto pixels = UnpackImage(reinterpret_cast<const char*>(data), size, width, height);
    if (!pixels)
        return 0;
    if (pixels->size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        std::fprintf(stderr, "%zu pixels for %d x %d\n", pixels->size(), width, height);
        std::abort();
    }

    const auto packed = PackImage(pixels->data(), width, height);
    if (!packed) {
        std::fprintf(stderr, "an unpacked %d x %d image did not pack\n", width, height);
        std::abort();
    }
    int againWidth = -1, againHeight = -1;
    const auto again = UnpackImage(packed->data(), packed->size(), againWidth, againHeight);
    if (!again || *again != *pixels || againWidth != width || againHeight != height) {
        std::fprintf(stderr, "a packed %d x %d image did not unpack to itself\n", width, height);
        std::abort();
    }

    // Small images are also rescaled both ways, to small sizes; every pixel keeps its top byte clear.
    if (pixels->size() <= 4096) {
        for (const bool smooth : {false, true}) {
            ImageBuffer image(pixels->data(), width, height);
            image.ScaleTo(1 + data[4] % 48, 1 + data[4] % 48, smooth, true);
            image.ScaleTo(1 + data[5] % 48, 1 + data[6] % 48, smooth, false);
            for (const uint32_t pixel : image.pixels) {
                if (pixel >> 24 != 0)
                    std::abort();
            }
        }
    }
    return 0;
}
