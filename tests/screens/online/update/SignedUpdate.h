#pragma once

// Release packages as the update server hands them out, signed with a key pair made for the test.

#include <bzlib.h>
#include <openssl/evp.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace signed_update {

struct FreeKey
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};

class KeyPair
{
public:
    KeyPair() : key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {}

    // The public half as the setting holds it.
    std::string PublicHex() const
    {
        unsigned char raw[32];
        std::size_t length = sizeof raw;
        EVP_PKEY_get_raw_public_key(key.get(), raw, &length);
        std::string hex;
        char digits[3];
        for (std::size_t i = 0; i < length; ++i) {
            std::snprintf(digits, sizeof digits, "%02x", raw[i]);
            hex += digits;
        }
        return hex;
    }

    // The program followed by its signature.
    std::string Sign(const std::string& program) const
    {
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        unsigned char signature[64];
        std::size_t length = sizeof signature;
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key.get());
        EVP_DigestSign(context, signature, &length, reinterpret_cast<const unsigned char*>(program.data()),
                       program.size());
        EVP_MD_CTX_free(context);
        return program + std::string(reinterpret_cast<const char*>(signature), length);
    }

private:
    std::unique_ptr<EVP_PKEY, FreeKey> key;
};

inline std::string Header(std::uint32_t size)
{
    std::string header = "BuTT";
    for (int i = 0; i < 4; ++i)
        header += static_cast<char>((size >> (8 * i)) & 0xff);
    return header;
}

// The header and one bzip2 stream of the bytes; the declared size is the bytes' own unless given.
inline std::string Pack(const std::string& bytes, long declaredSize = -1)
{
    std::vector<char> compressed(bytes.size() + bytes.size() / 100 + 600);
    unsigned int length = static_cast<unsigned int>(compressed.size());
    BZ2_bzBuffToBuffCompress(compressed.data(), &length, const_cast<char*>(bytes.data()),
                             static_cast<unsigned int>(bytes.size()), 9, 0, 0);
    const std::uint32_t size =
        declaredSize < 0 ? static_cast<std::uint32_t>(bytes.size()) : static_cast<std::uint32_t>(declaredSize);
    return Header(size) + std::string(compressed.data(), length);
}

} // namespace signed_update
