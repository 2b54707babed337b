/*
 * Checks MD5 digests against known pairs of text and digest, and checks that a text fed in pieces
 * digests like the same text given at once. HexDigest passes an explicit length; the test of
 * length 0 calls MD5HexDigest itself.
 */
#include "client/MD5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <string>

namespace {

std::string HexDigest(const std::string& text)
{
    // 32 hex digits and the closing NUL.
    char out[33];
    MD5HexDigest(out, text.data(), text.size());
    return out;
}

TEST(MD5, DigestsTheStandardsTestSuite)
{
    const struct
    {
        std::string text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(HexDigest(test.text), test.digest) << '"' << test.text << '"';
}

TEST(MD5, ALengthOfZeroMeasuresTheText)
{
    char out[33];
    MD5HexDigest(out, "abc", 0);
    EXPECT_STREQ(out, "900150983cd24fb0d6963f7d28e17f72");
    MD5HexDigest(out, "", 0);
    EXPECT_STREQ(out, "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(MD5, PiecesDigestLikeTheWhole)
{
    std::string data;
    // 37 is odd, so the first 256 bytes take every value once. The very first is a NUL, so only
    // the explicit length describes this text.
    for (int i = 0; i < 300; ++i)
        data += static_cast<char>(i * 37);
    const std::string whole = HexDigest(data);
    // MD5 works on blocks of 64 bytes, so the pieces fall short of a block, fill one exactly or
    // run past it.
    for (const std::size_t piece : {1u, 7u, 63u, 64u, 65u, 200u}) {
        MD5Context context;
        MD5Init(context);
        for (std::size_t at = 0; at < data.size(); at += piece)
            MD5Update(context, data.data() + at, std::min(piece, data.size() - at));
        uint8_t digest[16];
        MD5Final(digest, context);
        char hex[33];
        // Each call writes two digits and a NUL that the next call overwrites; the last NUL lands
        // in hex[32].
        for (int i = 0; i < 16; ++i)
            std::snprintf(hex + i * 2, 3, "%02x", digest[i]);
        EXPECT_EQ(hex, whole) << piece;
    }
}

} // namespace
