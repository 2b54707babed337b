/*
 * Checks the packed image format from both sides: PackImage against the bytes it must write,
 * UnpackImage against images built by hand. An image is an eight-byte header, holding three
 * letters, a version and two 16-bit sides, followed by a bzip2 stream of the red, green and blue
 * planes. Packed builds such images, also with sides that do not match their data, and Unpack
 * gathers the result together with what was printed, since refusals are explained on standard
 * output. DecompressRgbPixels is tested on a bare stream of interleaved triplets.
 */
#include "graphics/PackedImage.h"

#include <bzlib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A packed image with the given header sides around any stream of plane bytes.
std::vector<char> Packed(int width, int height, const std::vector<char>& planes, char version = 1)
{
    // bzip2 asks for one percent more than the input plus 600 bytes to be sure that the result
    // fits; six plane bytes get a buffer of 606.
    std::vector<char> stream(planes.size() + planes.size() / 100 + 600);
    // Goes in as the capacity of the buffer and comes out as the length of the stream.
    unsigned length = static_cast<unsigned>(stream.size());
    // The library takes its source as a plain char pointer but does not write to it, so the cast
    // is harmless. Block size 9 is the largest; the zeros mean no messages and the default work
    // factor.
    EXPECT_EQ(BZ2_bzBuffToBuffCompress(stream.data(), &length, const_cast<char*>(planes.data()),
                                       static_cast<unsigned>(planes.size()), 9, 0, 0),
              BZ_OK);
    // The sides are stored low byte first: 23307 is 0x5B0B and becomes 0x0B, 0x5B. Each has two
    // bytes, so 65535 is the largest side that can be written.
    const char header[] = {'K',
                           'V',
                           'i',
                           version,
                           static_cast<char>(width & 0xFF),
                           static_cast<char>(width >> 8),
                           static_cast<char>(height & 0xFF),
                           static_cast<char>(height >> 8)};
    std::vector<char> bytes(sizeof header + length);
    std::copy(std::begin(header), std::end(header), bytes.begin());
    // Copies only the bytes the compressor filled, not the spare room behind them.
    std::copy(stream.begin(), stream.begin() + length, bytes.begin() + sizeof header);
    return bytes;
}

// What one call of UnpackImage left behind. The pixels stay empty when ok is false.
struct Unpacked
{
    bool ok;
    std::vector<uint32_t> pixels;
    int width, height;
    std::string printed;
};

Unpacked Unpack(const std::vector<char>& bytes)
{
    // No image has a side of -1, so a side that is still -1 afterwards was not written by
    // UnpackImage.
    Unpacked result{false, {}, -1, -1, {}};
    // GoogleTest allows one capture of standard output at a time, so it must be ended before the
    // next call; nothing between the two lines may return early.
    testing::internal::CaptureStdout();
    auto pixels = UnpackImage(bytes.data(), bytes.size(), result.width, result.height);
    result.printed = testing::internal::GetCapturedStdout();
    result.ok = pixels.has_value();
    if (pixels)
        result.pixels = std::move(*pixels);
    return result;
}

} // namespace

TEST(PackedImage, OnePixelPacksAndUnpacks)
{
    const uint32_t pixel = 0x123456;
    const auto packed = PackImage(&pixel, 1, 1);
    ASSERT_TRUE(packed);
    // Makes sure that the eight header bytes compared below exist and that a stream follows them.
    ASSERT_GT(packed->size(), 8u);
    EXPECT_EQ(std::vector<char>(packed->begin(), packed->begin() + 8),
              (std::vector<char>{'K', 'V', 'i', 1, 1, 0, 1, 0}));
    const Unpacked unpacked = Unpack(*packed);
    ASSERT_TRUE(unpacked.ok) << unpacked.printed;
    EXPECT_EQ(unpacked.pixels, std::vector<uint32_t>{0x123456});
    EXPECT_EQ(unpacked.width, 1);
    EXPECT_EQ(unpacked.height, 1);
    EXPECT_EQ(unpacked.printed, "");
}

// bzip2 makes noise longer, so this covers a stream larger than the pixels it holds.
TEST(PackedImage, NoiseRoundTripsThoughItDoesNotCompress)
{
    // The height needs both of its bytes: 300 is 0x012C, stored as 0x2C, 0x01.
    constexpr int width = 37, height = 300;
    std::vector<uint32_t> noise(width * height);
    uint32_t state = 12345;
    for (uint32_t& pixel : noise) {
        // A fixed generator wrapping at 32 bits, so each run packs the same noise.
        state = state * 1664525u + 1013904223u;
        // Keeps the upper 24 bits and leaves the top byte zero, as the pixels would otherwise not
        // compare equal after their three planes are read back.
        pixel = state >> 8;
    }
    const auto packed = PackImage(noise.data(), width, height);
    ASSERT_TRUE(packed);
    // Three planes of 11100 bytes and the header make 33308; the packed image must exceed even
    // that, or the noise was not hard enough.
    EXPECT_GT(packed->size(), 3u * width * height + 8);
    EXPECT_EQ(static_cast<uint8_t>((*packed)[5]) << 8 | static_cast<uint8_t>((*packed)[4]), width);
    EXPECT_EQ(static_cast<uint8_t>((*packed)[7]) << 8 | static_cast<uint8_t>((*packed)[6]), height);

    std::vector<char> trailed = *packed;
    // Bytes after the end of the stream must not disturb the reading.
    trailed.insert(trailed.end(), {'x', 'y', 'z'});
    trailed[3] = 7; // another version is read all the same
    const Unpacked unpacked = Unpack(trailed);
    ASSERT_TRUE(unpacked.ok) << unpacked.printed;
    EXPECT_EQ(unpacked.pixels, noise);
    EXPECT_EQ(unpacked.width, width);
    EXPECT_EQ(unpacked.height, height);
}

TEST(PackedImage, PlanesAreStoredRedThenGreenThenBlue)
{
    // The planes are 11 12, 21 22 and 31 32. The first pixel takes the first byte of each,
    // 0x112131, and the second pixel the second.
    const Unpacked unpacked = Unpack(Packed(2, 1, {'\x11', '\x12', '\x21', '\x22', '\x31', '\x32'}));
    ASSERT_TRUE(unpacked.ok) << unpacked.printed;
    EXPECT_EQ(unpacked.pixels, (std::vector<uint32_t>{0x112131, 0x122232}));
}

TEST(PackedImage, BrokenImagesAreRefusedWithTheirReason)
{
    const std::vector<char> sixBytes(6, '\x40');
    std::vector<char> fifteen = Packed(1, 1, {1, 2, 3});
    // One byte under the smallest size the reader looks at, so not even the header is judged.
    fifteen.resize(15);
    std::vector<char> wrongMagic = Packed(1, 1, {1, 2, 3});
    wrongMagic[2] = 'I';
    std::vector<char> cutStream = Packed(2, 1, sixBytes);
    // Leaves the header and 12 bytes of the stream, which ends before its data is complete.
    cutStream.resize(20);
    std::vector<char> notAStream = Packed(2, 1, sixBytes);
    // Byte 10 is the third byte of the stream and belongs to bzip2's own signature, so the library
    // rejects it at once.
    notAStream[10] ^= 0x55;

    // The numbers printed are bzip2's error codes: -8 for a full output buffer, -7 for input that
    // ends early, -5 for a wrong signature. Six bytes are too few for 3 x 1, which needs 9, and
    // too many for 1 x 1, which needs 3. The two oversized images are refused without a message.
    const struct
    {
        const char* what;
        std::vector<char> bytes;
        std::string printed;
    } cases[] = {
        {"too short", fifteen, "Image empty\n"},
        {"not a packed image", wrongMagic, "Image header invalid\n"},
        {"too few bytes", Packed(3, 1, sixBytes), "Result buffer size mismatch, 6 != 9\n"},
        {"too many bytes", Packed(1, 1, sixBytes), "Decompression failure, -8\n"},
        {"stream cut short", cutStream, "Decompression failure, -7\n"},
        {"not a stream", notAStream, "Decompression failure, -5\n"},
        // The planes would take 4 GiB; read in 32 bits they would seem to take 50 bytes.
        {"too large", Packed(23307, 61426, std::vector<char>(50, 0)), ""},
        {"largest sides", Packed(65535, 65535, sixBytes), ""},
    };
    for (const auto& c : cases) {
        const Unpacked unpacked = Unpack(c.bytes);
        EXPECT_FALSE(unpacked.ok) << c.what;
        EXPECT_EQ(unpacked.printed, c.printed) << c.what;
        // A refused image must leave the caller's width as it was.
        EXPECT_EQ(unpacked.width, -1) << c.what;
    }
}

TEST(PackedImage, ImagesBeyondTheFormatAreNotPacked)
{
    // One more pixel than a 16-bit side can express; 65536 would be stored as 0. The second call
    // shows that 65535 still passes.
    const std::vector<uint32_t> row(65536, 0);
    EXPECT_FALSE(PackImage(row.data(), 65536, 1));
    EXPECT_TRUE(PackImage(row.data(), 65535, 1));
}

TEST(DecompressRgbPixels, ReadsInterleavedTriplets)
{
    const std::vector<char> triplets = {'\x11', '\x21', '\x31', '\x12', '\x22', '\x32'};
    // The header is only a by-product of the helper and is skipped below, so its sides do not
    // matter.
    const std::vector<char> packed = Packed(0, 0, triplets);
    const auto pixels = DecompressRgbPixels(packed.data() + 8, 2, 1, packed.size() - 8);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(*pixels, (std::vector<uint32_t>{0x112131, 0x122232}));
    // One pixel has room for 3 bytes and the stream holds 6, so the call must fail and not return
    // a part of them.
    EXPECT_FALSE(DecompressRgbPixels(packed.data() + 8, 1, 1, packed.size() - 8));
}
