#pragma once

// The MD5 message digest, which the save server's login expects of a password.

#include <cstddef>
#include <cstdint>

struct MD5Context
{
    uint32_t state[4];  // the chaining words
    uint64_t bitCount;  // bits hashed so far
    uint8_t buffer[64]; // the block being filled
};

void MD5Init(MD5Context& context);
void MD5Update(MD5Context& context, const void* data, std::size_t length);
void MD5Final(uint8_t digest[16], MD5Context& context);

// Writes the digest of the data as 32 lower-case hexadecimal digits and a NUL into out (33 characters). A length of 0
// takes the data as NUL-terminated text.
void MD5HexDigest(char out[33], const char* data, std::size_t length);
