/*
 * Checks the two steps between a downloaded package and an installable program, without server or
 * windows. Unpack checks the header and decompresses the rest, and Verify checks the signature at
 * the end of the result and reports the length of the program before it. Both return an empty
 * string for success and otherwise the reason.
 */
#include "screens/online/update/UpdatePackage.h"

#include "screens/online/update/SignedUpdate.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace signed_update;

// Takes the package by value because Unpack wants a span of writable bytes; the caller's string
// stays unchanged.
std::string UnpackText(std::string package, std::vector<char>& executable)
{
    return update_package::Unpack(std::span<char>(package.data(), package.size()), executable);
}

TEST(UpdatePackage, DamagedPackagesAreRefusedWithTheirReason)
{
    const std::string program(5000, 'x');
    std::string wrongMagic = Pack(program);
    wrongMagic[3] = 't';
    std::string brokenStream = Pack(program);
    // Index 20 lies past the 8 header bytes, in the block checksum of the bzip2 stream. The stream
    // is still recognised, so the error is -4 for bad data and not -5 for a wrong signature at its
    // start.
    brokenStream[20] ^= 0x55;
    // The numbers are bzip2's own codes; -8 means that the output did not fit, here 5000 bytes
    // into a declared 4000. Fifteen bytes are too few, while sixteen get as far as the
    // decompression.
    const struct
    {
        const char* what;
        std::string package;
        std::string reason;
    } cases[] = {
        {"15 bytes", std::string("BuTT") + std::string(11, '\0'), "Unsufficient data, got 15 bytes"},
        {"wrong magic", wrongMagic, "Invalid update format"},
        {"16 bytes reach the decompression", Header(100) + std::string(8, 'z'), "Unable to decompress update: -5"},
        {"declared size too small", Pack(program, 4000), "Unable to decompress update: -8"},
        {"declared size above INT_MAX", Pack(program, long(INT_MAX) + 1),
         "Unable to allocate 2147483648 bytes of memory for decompression"},
        {"declared size far beyond any program", Pack(program, 1L << 30),
         "Unable to allocate 1073741824 bytes of memory for decompression"},
        {"damaged stream", brokenStream, "Unable to decompress update: -4"},
    };
    for (const auto& row : cases) {
        // New for each case, so the check below shows that a refused package leaves no partial
        // output.
        std::vector<char> executable;
        EXPECT_EQ(UnpackText(row.package, executable), row.reason) << row.what;
        EXPECT_TRUE(executable.empty()) << row.what;
    }
}

TEST(UpdatePackage, UnpacksTheWholeProgram)
{
    std::string program;
    // The values repeat every 251 bytes, so lost or shifted data would show in the comparison.
    for (int i = 0; i < 70000; ++i)
        program += static_cast<char>(i * 7 % 251);
    std::vector<char> executable;
    // 100000 bytes are declared for a program of 70000, and the result must be cut to the real
    // length.
    EXPECT_EQ(UnpackText(Pack(program, 100000), executable), "");
    EXPECT_EQ(std::string(executable.begin(), executable.end()), program) << "a larger declared size is room only";
}

TEST(UpdatePackage, OnlyTheReleaseKeysSignatureOverTheWholeProgramPasses)
{
    const KeyPair release;
    const KeyPair other;
    const std::string program = "\x7f"
                                "ELF a program of some length";
    const std::string signedProgram = release.Sign(program);
    std::string changedProgram = signedProgram;
    // Turns the F of "ELF" into a G and leaves the signature alone; the other copy has only its
    // last signature byte changed.
    changedProgram[3] ^= 1;
    std::string changedSignature = signedProgram;
    changedSignature.back() ^= 1;

    // Starts with a value that no correct result has, so the check shows that Verify wrote the
    // length. The 64 signature bytes are not counted in it.
    std::size_t length = 99;
    const std::vector<char> good(signedProgram.begin(), signedProgram.end());
    EXPECT_EQ(update_package::Verify(good, release.PublicHex(), length), "");
    EXPECT_EQ(length, program.size());

    // The bad key has the right length of 64, but g is no hexadecimal digit. The unsigned program
    // has 29 bytes, fewer than a signature alone.
    const struct
    {
        const char* what;
        std::string bytes;
        std::string key;
        std::string reason;
    } cases[] = {
        {"a byte of the program changed", changedProgram, release.PublicHex(), "The update's signature does not match"},
        {"a byte of the signature changed", changedSignature, release.PublicHex(),
         "The update's signature does not match"},
        {"another key", signedProgram, other.PublicHex(), "The update's signature does not match"},
        {"no key", signedProgram, "", "No update key is set"},
        {"a key that is no key", signedProgram, std::string(63, 'a') + "g",
         "The update key is not 64 hexadecimal digits"},
        {"no signature", program, release.PublicHex(), "The update carries no signature"},
    };
    for (const auto& row : cases) {
        const std::vector<char> bytes(row.bytes.begin(), row.bytes.end());
        EXPECT_EQ(update_package::Verify(bytes, row.key, length), row.reason) << row.what;
        // Before the first case the length still holds the good result, so a refusal has to set it
        // to zero.
        EXPECT_EQ(length, 0u) << row.what;
    }
}

} // namespace
