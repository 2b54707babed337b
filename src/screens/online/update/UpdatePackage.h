#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The update package as the update server hands it out: the bytes "BuTT", the unpacked size (32 bits, little-endian)
// and one bzip2 stream holding the new executable. The executable ends in an Ed25519 signature over every byte
// before it, made with the release key whose public half the game holds as a setting.
namespace update_package {

constexpr std::size_t HeaderLength = 8;
constexpr std::size_t MinimumLength = 16;
constexpr std::size_t SignatureLength = 64;
constexpr std::size_t PublicKeyLength = 32;

// Unpacks the package into the executable with its signature. Empty on success; otherwise the reason, as the
// updater reports it after "Downloaded update is corrupted\n".
std::string Unpack(std::span<char> package, std::vector<char>& executable);

// Checks the signature at the end of the unpacked bytes against the public key (64 hexadecimal digits). Empty when
// it holds, and then programLength is the length of the program before the signature; otherwise the reason.
std::string Verify(std::span<const char> signedExecutable, const std::string& keyHex, std::size_t& programLength);

} // namespace update_package
