/*
 * Checks the CRC, the PNG chunk type and the PPM, BMP, PNG and packed encoders, mostly by
 * comparing output bytes with layouts worked out by hand. Pattern supplies images whose pixels
 * differ from place to place, so swapped channels, rows or columns show up. ReadChunks takes a PNG
 * apart without the encoder's help, and zlib then unpacks its image data. The last test writes
 * real files and lets an outside program read them, which catches mistakes that an encoder and
 * these hand-made layouts might share.
 */
#include "graphics/ImageEncoders.h"
#include "support/ScratchDirectory.h"

#include "base/File.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>
#include <zlib.h>

namespace {

// Views the characters without copying them, so the text must outlive the span. The length comes
// from the view, so a literal's closing zero is not counted.
std::span<const uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Does not check its range: at + 3 must lie inside the vector. ReadChunks makes sure of that
// before each call.
uint32_t BigEndian32(const std::vector<uint8_t>& bytes, std::size_t at)
{
    // Each shifted byte is widened to 32 unsigned bits first; as a plain int, a byte of 128 or
    // more moved up by 24 would not fit.
    return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
}

// Reads 1 to 4 bytes, lowest first. Three bytes stored as blue, green, red therefore come back as
// 0xRRGGBB, the same form as a pixel word.
uint32_t LittleEndian(const std::vector<uint8_t>& bytes, std::size_t at, int count)
{
    uint32_t value = 0;
    // Starts at the last byte, which weighs most: the bytes 0x18, 0x00 give 0, then 0 << 8 | 0x18
    // = 24.
    for (int i = count - 1; i >= 0; i--)
        value = value << 8 | bytes[at + i];
    return value;
}

// Makes a repeatable image with a zero top byte, so its words can be compared directly with three
// bytes read back from a file. The pixel at x = 1, y = 2 has red 37 + 22 = 59, green 205 and blue
// 106 + 1 = 107.
ImageBuffer Pattern(int width, int height)
{
    ImageBuffer image(width, height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            image.pixels[y * width + x] =
                uint32_t(x * 37 + y * 11) % 256 << 16 | uint32_t(x * 5 + 200) % 256 << 8 | uint32_t(y * 53 + x) % 256;
    return image;
}

// The type name and payload of one PNG chunk; its length and CRC are used up while reading and not
// kept.
struct Chunk
{
    std::string name;
    std::vector<uint8_t> data;
};

// Splits a PNG file into its chunks, checking each one's CRC on the way.
std::vector<Chunk> ReadChunks(const std::vector<uint8_t>& png)
{
    const std::vector<uint8_t> signature = {137, 80, 78, 71, 13, 10, 26, 10};
    // The size is tested first so that the comparison cannot run past a short file. EXPECT is used
    // because the ASSERT macros cannot return from a function that yields a value.
    EXPECT_TRUE(png.size() >= 8 && std::equal(signature.begin(), signature.end(), png.begin()));
    std::vector<Chunk> chunks;
    // A chunk takes at least 12 bytes: 4 of length, 4 of name and 4 of CRC round its data.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = BigEndian32(png, at);
        // A length reaching past the end stops the reading before any of the data is touched; the
        // caller then sees fewer chunks than it expects.
        if (at + 12 + length > png.size())
            break;
        Chunk chunk{std::string(png.begin() + at + 4, png.begin() + at + 8),
                    std::vector<uint8_t>(png.begin() + at + 8, png.begin() + at + 8 + length)};
        // The CRC covers the name and the data but not the length field, hence 4 + length bytes
        // starting at the name.
        EXPECT_EQ(BigEndian32(png, at + 8 + length), Crc32(std::span<const uint8_t>(png).subspan(at + 4, 4 + length)))
            << chunk.name;
        chunks.push_back(std::move(chunk));
        at += 12 + length;
    }
    return chunks;
}

TEST(ImageEncoders, Crc32MatchesTheKnownValues)
{
    EXPECT_EQ(Crc32(Bytes("abc")), 0x352441C2u);
    EXPECT_EQ(Crc32(Bytes("123456789")), 0xCBF43926u);
    // The register starts with all bits set and is inverted at the end, so empty input gives zero.
    EXPECT_EQ(Crc32({}), 0u);
    // Crc32Update works on the bare register: the caller supplies the starting ones and the final
    // inversion. Feeding the text in two parts must give the same value as the whole.
    EXPECT_EQ(~Crc32Update(Crc32Update(0xFFFFFFFFu, Bytes("12345")), Bytes("6789")), 0xCBF43926u);
}

TEST(ImageEncoders, ChunkNamesMustHaveFourLetters)
{
    // No letters, one too few and one too many.
    for (const std::string_view name : {"", "IDA", "IDATA"}) {
        try {
            PngChunk chunk(name, {});
            // Reached only if the constructor did not throw; the loop still goes on to the
            // remaining names.
            ADD_FAILURE() << "accepted \"" << name << "\"";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Invalid chunk name");
        }
    }
    const PngChunk chunk("tEXt", {1, 2, 3});
    EXPECT_EQ(chunk.length, 3u);
    // The count of 4 is given so that the name need not end in a zero byte.
    EXPECT_EQ(std::string(chunk.name, 4), "tEXt");
}

TEST(ImageEncoders, PpmIsItsHeaderThenRgbRows)
{
    ImageBuffer single(1, 1);
    // The top byte is set on purpose: it must not turn up among the three bytes of the pixel.
    single.pixels[0] = 0xFF123456;
    const std::vector<uint8_t> expected = {'P', '6', '\n', '1', ' ', '1', '\n', '2', '5', '5', '\n', 0x12, 0x34, 0x56};
    EXPECT_EQ(EncodePpm(single), expected);

    const std::vector<uint8_t> wide = EncodePpm(Pattern(12, 3));
    const std::string header = "P6\n12 3\n255\n";
    // The header is 12 bytes and the pixels 12 * 3 * 3 = 108, so 120 in all. Stopping here on a
    // mismatch keeps the header comparison below inside the data.
    ASSERT_EQ(wide.size(), header.size() + 12 * 3 * 3);
    EXPECT_EQ(std::string(wide.begin(), wide.begin() + header.size()), header);
}

TEST(ImageEncoders, BmpRowsRunBottomUpInBlueGreenRedPaddedToFourBytes)
{
    // Rows of 3, 6, 9, 12 and 15 bytes need 1, 2, 3, 0 and 1 bytes to reach a multiple of four, so
    // each possible padding occurs.
    const struct
    {
        int width, height, pad;
    } sizes[] = {{1, 2, 1}, {2, 1, 2}, {3, 2, 3}, {4, 3, 0}, {5, 1, 1}};
    for (const auto& size : sizes) {
        const ImageBuffer image = Pattern(size.width, size.height);
        const std::vector<uint8_t> bmp = EncodeBmp(image);
        const uint32_t rowBytes = 3 * size.width + size.pad;
        const uint32_t imageSize = rowBytes * size.height;
        // The pixels start after a 14-byte file header and a 40-byte info header. A wrong size
        // ends the test before anything is read at a fixed offset.
        ASSERT_EQ(bmp.size(), 54 + imageSize) << size.width << " x " << size.height;
        EXPECT_EQ(bmp[0], 'B');
        EXPECT_EQ(bmp[1], 'M');
        // Offset, width in bytes and value of each header field after the two letters. The height
        // at 22 is positive, which is what tells a reader that the rows run bottom up.
        const struct
        {
            std::size_t at;
            int count;
            uint32_t value;
        } fields[] = {{2, 4, 54 + imageSize},
                      {6, 4, 0},
                      {10, 4, 54},
                      {14, 4, 40},
                      {18, 4, uint32_t(size.width)},
                      {22, 4, uint32_t(size.height)},
                      {26, 2, 1},
                      {28, 2, 24},
                      {30, 4, 0},
                      {34, 4, imageSize},
                      {38, 4, 2835},
                      {42, 4, 2835},
                      {46, 4, 0},
                      {50, 4, 0}};
        for (const auto& field : fields)
            EXPECT_EQ(LittleEndian(bmp, field.at, field.count), field.value) << "field at " << field.at;
        for (int y = 0; y < size.height; y++) {
            // The top row of the image is stored last. For the 1 x 2 image a row takes 4 bytes, so
            // y = 0 lies at 58 and y = 1 at 54.
            const std::size_t row = 54 + std::size_t(size.height - 1 - y) * rowBytes;
            for (int x = 0; x < size.width; x++)
                EXPECT_EQ(LittleEndian(bmp, row + 3 * x, 3), image.pixels[y * size.width + x]);
            for (int p = 0; p < size.pad; p++)
                EXPECT_EQ(bmp[row + 3 * size.width + p], 0);
        }
    }
}

TEST(ImageEncoders, PngHoldsHeaderDataAndEndWithUpFilteredRows)
{
    ImageBuffer image(7, 5);
    // With a single colour, each row equals the one above it, so the filtered bytes are known
    // without repeating the filter here.
    for (uint32_t& pixel : image.pixels)
        pixel = 0x3C80F0;
    const std::vector<Chunk> chunks = ReadChunks(EncodePng(image));
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].name, "IHDR");
    // Width 7 and height 5 with the high byte first, 8 bits per channel, colour type 2 for RGB,
    // then the default compression and filter methods and no interlacing.
    EXPECT_EQ(chunks[0].data, (std::vector<uint8_t>{0, 0, 0, 7, 0, 0, 0, 5, 8, 2, 0, 0, 0}));
    EXPECT_EQ(chunks[1].name, "IDAT");
    EXPECT_EQ(chunks[2].name, "IEND");
    EXPECT_TRUE(chunks[2].data.empty());

    // Each of the 5 rows is one filter byte and 21 colour bytes, 110 bytes in all.
    std::vector<uint8_t> filtered(5 * (3 * 7 + 1));
    // Passed in as the room available and changed by uncompress to the number of bytes written.
    uLongf size = filtered.size();
    ASSERT_EQ(uncompress(filtered.data(), &size, chunks[1].data.data(), chunks[1].data.size()), Z_OK);
    ASSERT_EQ(size, filtered.size());
    for (int y = 0; y < 5; y++) {
        const uint8_t* row = &filtered[y * 22];
        // Filter type 2 stores each byte minus the one above it. The row above the first counts as
        // zero, so the first row keeps the colour itself and the later ones hold zeros.
        EXPECT_EQ(row[0], 2);
        for (int x = 0; x < 7; x++) {
            const std::vector<uint8_t> rgb(row + 1 + 3 * x, row + 4 + 3 * x);
            const std::vector<uint8_t> expected =
                y == 0 ? std::vector<uint8_t>{0x3C, 0x80, 0xF0} : std::vector<uint8_t>{0, 0, 0};
            EXPECT_EQ(rgb, expected) << x << "," << y;
        }
    }
}

TEST(ImageEncoders, PackedImagesComeBackWhole)
{
    const ImageBuffer image = Pattern(9, 4);
    const std::vector<uint8_t> packed = EncodePackedImage(image);
    ASSERT_FALSE(packed.empty());
    const std::optional<ImageBuffer> unpacked = DecodePackedImage(packed);
    ASSERT_TRUE(unpacked.has_value());
    EXPECT_EQ(unpacked->width, 9);
    EXPECT_EQ(unpacked->height, 4);
    EXPECT_EQ(unpacked->pixels, image.pixels);
    // Neither a truncated image nor unrelated text may yield a picture; both come back as an empty
    // optional.
    EXPECT_FALSE(DecodePackedImage(std::span<const uint8_t>(packed).first(10)).has_value());
    EXPECT_FALSE(DecodePackedImage(Bytes("not an image")).has_value());
}

// The files as an independent reader sees them: each converted to raw RGB bytes by the system's image converter.
TEST(ImageEncoders, AnotherReaderGetsEveryPixelBack)
{
    // The shell's own lookup tells whether the program exists, so a machine without it skips the
    // test and does not fail it.
    if (std::system("command -v convert > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "convert is not installed";
    const ScratchDirectory scratch;
    const std::filesystem::path folder = scratch.Path();

    const struct
    {
        const char* extension;
        std::vector<uint8_t> (*encode)(const ImageBuffer&);
    } formats[] = {{"png", &EncodePng}, {"ppm", &EncodePpm}, {"bmp", &EncodeBmp}};
    // The rows take 3, 6, 99 and 1887 bytes, none a multiple of four, so each BMP here carries
    // padding that the reader has to skip.
    const struct
    {
        int width, height;
    } sizes[] = {{1, 1}, {2, 3}, {33, 17}, {629, 424}};
    for (const auto& format : formats)
        for (const auto& size : sizes) {
            const ImageBuffer image = Pattern(size.width, size.height);
            const std::filesystem::path file = folder / (std::string("image.") + format.extension);
            const std::filesystem::path raw = folder / "image.rgb";
            const std::vector<uint8_t> bytes = format.encode(image);
            // The stream is a temporary, destroyed at the end of this statement. That flushes and
            // closes the file before the converter opens it.
            std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            // The same name serves each round. Without this, a converter that wrote nothing could
            // pass on the pixels of an earlier round.
            std::filesystem::remove(raw);
            const std::string command = "convert '" + file.string() + "' -depth 8 'rgb:" + raw.string() + "'";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;

            const auto decoded = ReadFileToBuffer(raw.string());
            ASSERT_TRUE(decoded.has_value());
            // Red, green, blue for each pixel from the top row down, without padding, as the
            // converter writes raw RGB at 8 bits.
            std::vector<char> expected;
            for (const uint32_t pixel : image.pixels)
                for (const int shift : {16, 8, 0})
                    expected.push_back(static_cast<char>(pixel >> shift));
            EXPECT_TRUE(*decoded == expected) << format.extension << " " << size.width << " x " << size.height;
        }
}

} // namespace
