/*
 * Computes MD5 digests, in pieces or in one call. MD5Init sets the starting state, MD5Update
 * gathers bytes in the context's buffer and runs Transform on each full block, and MD5Final pads
 * the message, appends its length and writes out the state. The calls must come in that order,
 * with MD5Update repeated as needed. MD5HexDigest runs the whole sequence on a context of its own.
 */
#include "client/MD5.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {

constexpr std::size_t BlockSize = 64;
constexpr std::size_t LengthOffset = 56; // where the bit count starts in the last block

// The sine-derived additive constants: the integer part of 2^32 times |sin(i + 1)|.
const std::array<uint32_t, 64>& SineTable()
{
    // Built on first use; the language makes the initialisation of a local static run once even
    // with several threads.
    static const std::array<uint32_t, 64> table = [] {
        std::array<uint32_t, 64> values{};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] =
                static_cast<uint32_t>(std::floor(std::fabs(std::sin(static_cast<double>(i + 1))) * 4294967296.0));
        return values;
    }();
    return table;
}

// One row per round, cycled through every four steps: step 17 is in round 1 at column 1, so it
// rotates by 9.
constexpr int Shifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

uint32_t RotateLeft(uint32_t value, int count)
{
    // The count must lie within 1 to 31, as a shift by 32 is undefined; the table above keeps to
    // that.
    return (value << count) | (value >> (32 - count));
}

void Transform(uint32_t state[4], const uint8_t block[BlockSize])
{
    uint32_t words[16];
    for (std::size_t i = 0; i < 16; ++i) {
        // Words are put together low byte first whatever the machine's byte order: bytes 1, 2, 0,
        // 0 give 513.
        words[i] = static_cast<uint32_t>(block[i * 4]) | static_cast<uint32_t>(block[i * 4 + 1]) << 8 |
                   static_cast<uint32_t>(block[i * 4 + 2]) << 16 | static_cast<uint32_t>(block[i * 4 + 3]) << 24;
    }
    const auto& sines = SineTable();
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (std::size_t step = 0; step < 64; ++step) {
        const std::size_t round = step / 16;
        uint32_t mixed;
        std::size_t word;
        switch (round) {
        case 0:
            mixed = (b & c) | (~b & d);
            word = step;
            break;
        case 1:
            mixed = (b & d) | (c & ~d);
            // The factors 5, 3 and 7 are odd, so each round uses each of the 16 words once. Step
            // 17 takes word 86 % 16 = 6.
            word = (5 * step + 1) % 16;
            break;
        case 2:
            mixed = b ^ c ^ d;
            word = (3 * step + 5) % 16;
            break;
        default:
            mixed = c ^ (b | ~d);
            word = (7 * step) % 16;
            break;
        }
        const uint32_t rotated = RotateLeft(a + mixed + words[word] + sines[step], Shifts[round][step % 4]);
        a = d;
        d = c;
        c = b;
        b = b + rotated;
    }
    // Adding to the old state, rather than replacing it, chains this block to the ones before; the
    // sums wrap at 32 bits.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

} // namespace

void MD5Init(MD5Context& context)
{
    context.state[0] = 0x67452301;
    context.state[1] = 0xefcdab89;
    context.state[2] = 0x98badcfe;
    context.state[3] = 0x10325476;
    context.bitCount = 0;
    std::memset(context.buffer, 0, sizeof context.buffer);
}

void MD5Update(MD5Context& context, const void* data, std::size_t length)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    // The fill level is derived from bitCount, so it must be taken before the count grows. With 60
    // bytes waiting, 10 more are taken as 4, which complete a block, and then 6.
    std::size_t filled = static_cast<std::size_t>((context.bitCount / 8) % BlockSize);
    context.bitCount += static_cast<uint64_t>(length) * 8;
    while (length > 0) {
        const std::size_t take = std::min(length, BlockSize - filled);
        std::memcpy(context.buffer + filled, bytes, take);
        filled += take;
        bytes += take;
        length -= take;
        if (filled == BlockSize) {
            Transform(context.state, context.buffer);
            filled = 0;
        }
    }
}

void MD5Final(uint8_t digest[16], MD5Context& context)
{
    // Saved before padding, because MD5Update counts the padding too.
    const uint64_t bits = context.bitCount;
    const std::size_t filled = static_cast<std::size_t>((bits / 8) % BlockSize);
    // Padding is 1 to 64 bytes and ends at offset 56, leaving room for the 8 length bytes that
    // complete the last block. With 3 bytes waiting it is 53; with 60 it is 60, running into a
    // further block.
    const std::size_t padding = filled < LengthOffset ? LengthOffset - filled : BlockSize + LengthOffset - filled;
    uint8_t pad[BlockSize + LengthOffset] = {0x80};
    MD5Update(context, pad, padding);
    uint8_t length[8];
    for (std::size_t i = 0; i < 8; ++i)
        length[i] = static_cast<uint8_t>(bits >> (8 * i));
    MD5Update(context, length, sizeof length);
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t j = 0; j < 4; ++j)
            digest[i * 4 + j] = static_cast<uint8_t>(context.state[i] >> (8 * j));
    }
    // The context must go through MD5Init again before another use.
    std::memset(&context, 0, sizeof context);
}

void MD5HexDigest(char out[33], const char* data, std::size_t length)
{
    static constexpr char Digits[] = "0123456789abcdef";
    // With length 0, data must be a valid NUL-terminated string, since strlen reads it.
    if (length == 0)
        length = std::strlen(data);
    MD5Context context;
    MD5Init(context);
    MD5Update(context, data, length);
    uint8_t digest[16];
    MD5Final(digest, context);
    for (std::size_t i = 0; i < 16; ++i) {
        out[i * 2] = Digits[digest[i] >> 4];
        out[i * 2 + 1] = Digits[digest[i] & 0xf];
    }
    out[32] = '\0';
}
