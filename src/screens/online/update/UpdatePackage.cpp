/*
 * Turns a downloaded update package into a verified executable in two steps that the caller runs
 * in order. Unpack checks the header and decompresses the rest; Verify checks the signature at the
 * end of that output and reports how many bytes precede it. Both return an empty string on success
 * and a readable reason otherwise, so the caller must cut the signature off itself.
 */
#include "screens/online/update/UpdatePackage.h"

#include <bzlib.h>
#include <openssl/evp.h>

#include <cstring>
#include <memory>
#include <new>
#include <optional>

namespace update_package {

namespace {

constexpr char Magic[] = {'B', 'u', 'T', 'T'};
constexpr int HexDigitsPerByte = 2;
// Far beyond any build of the game (a few megabytes): a larger declared size is the server's demand for memory, not
// a program.
constexpr std::uint32_t MaxUnpackedLength = 256u << 20;

struct FreeKey
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct FreeDigest
{
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// Starts at the highest byte, so 00 01 00 00 gives 256. The cast to unsigned char stops bytes from
// 0x80 up from being sign-extended into the higher bits.
std::uint32_t ReadLittleEndian32(const char* bytes)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

int HexValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

// Two digits make one byte: "1f" gives 1 * 16 + 15 = 31. The length check comes first and
// guarantees that hex[i + 1] exists.
std::optional<std::vector<unsigned char>> DecodeKey(const std::string& hex)
{
    if (hex.size() != PublicKeyLength * HexDigitsPerByte)
        return std::nullopt;
    std::vector<unsigned char> key;
    for (std::size_t i = 0; i < hex.size(); i += HexDigitsPerByte) {
        const int high = HexValue(hex[i]);
        const int low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        key.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return key;
}

std::string AllocationFailure(std::uint32_t size)
{
    return "Unable to allocate " + std::to_string(size) + " bytes of memory for decompression";
}

} // namespace

std::string Unpack(std::span<char> package, std::vector<char>& executable)
{
    executable.clear();
    if (package.size() < MinimumLength)
        return "Unsufficient data, got " + std::to_string(package.size()) + " bytes";
    if (std::memcmp(package.data(), Magic, sizeof Magic) != 0)
        return "Invalid update format";
    const std::uint32_t size = ReadLittleEndian32(package.data() + sizeof Magic);
    if (size > MaxUnpackedLength)
        return AllocationFailure(size);
    // The nothrow form turns a failed allocation into a null pointer and so into a reason instead
    // of an exception. A declared size of 0 still gets one byte, which gives bzip2 a real buffer.
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size == 0 ? 1 : size]);
    if (!buffer)
        return AllocationFailure(size);
    // Holds the buffer's capacity going in and the number of bytes written coming out. A stream
    // longer than declared fails with a bzip2 error; a shorter one is accepted at its real length.
    unsigned int unpackedLength = size;
    const int result = BZ2_bzBuffToBuffDecompress(buffer.get(), &unpackedLength, package.data() + HeaderLength,
                                                  static_cast<unsigned int>(package.size() - HeaderLength), 0, 0);
    if (result != BZ_OK)
        return "Unable to decompress update: " + std::to_string(result);
    executable.assign(buffer.get(), buffer.get() + unpackedLength);
    return {};
}

std::string Verify(std::span<const char> signedExecutable, const std::string& keyHex, std::size_t& programLength)
{
    programLength = 0;
    if (keyHex.empty())
        return "No update key is set";
    const std::optional<std::vector<unsigned char>> key = DecodeKey(keyHex);
    if (!key)
        return "The update key is not 64 hexadecimal digits";
    // At least one program byte must precede the signature: 64 bytes are refused, 65 give a
    // program of length 1.
    if (signedExecutable.size() <= SignatureLength)
        return "The update carries no signature";
    std::unique_ptr<EVP_PKEY, FreeKey> publicKey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key->data(), key->size()));
    if (!publicKey)
        return "The update key is not valid";
    std::unique_ptr<EVP_MD_CTX, FreeDigest> context(EVP_MD_CTX_new());
    // No digest is named because Ed25519 does its own hashing; OpenSSL therefore needs the whole
    // message in the single call below.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, publicKey.get()) != 1)
        return "The signature could not be checked";
    const std::size_t length = signedExecutable.size() - SignatureLength;
    const auto* bytes = reinterpret_cast<const unsigned char*>(signedExecutable.data());
    // Only 1 means a match; 0 and negative results are both refused.
    if (EVP_DigestVerify(context.get(), bytes + length, SignatureLength, bytes, length) != 1)
        return "The update's signature does not match";
    programLength = length;
    return {};
}

} // namespace update_package
