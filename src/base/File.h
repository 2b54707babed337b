#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// No file the game reads is larger: the largest save holds 200 MiB of data, and packed it takes less.
constexpr std::size_t LargestFileRead = std::size_t(256) << 20;

struct FileRead
{
    enum class Outcome
    {
        Read,
        Missing,    // nothing by that name
        Unreadable, // there, but no regular file, or it could not be opened or read
        TooLarge,   // a regular file longer than the limit; nothing of it was read
    };
    Outcome outcome = Outcome::Missing;
    std::vector<char> bytes;
    int error = 0; // the system's error number when opening or reading failed
};

// The whole of a regular file of at most limit bytes. The file is opened without waiting, so a pipe or a device in its
// place is refused rather than waited on, and a link is followed to what it names.
FileRead ReadRegularFile(const std::string& path, std::size_t limit = LargestFileRead);
// The whole file, or none when it is no regular file, cannot be opened, is larger than the limit or not every byte
// could be read.
std::optional<std::vector<char>> ReadFileToBuffer(const std::string& path, std::size_t limit = LargestFileRead);
// Whether the path can be opened for reading; opening it never waits.
bool CanOpenForReading(const std::string& path);

// What ReplaceFile does when no new file can be made beside the old one (a folder its writer may not change).
enum class WhenNoNewFile
{
    Fail,
    // The existing file is written over, once the space for the new bytes has been reserved; where it cannot be (a
    // full disk, a quota, a file system that reserves nothing, the process's file-size limit), the file stays as it
    // was.
    WriteInPlace,
};

// Replaces the file at path with the bytes: they go to a new file beside it, which is written, synced and closed and
// only then renamed over the old one. A link at path stays a link: what it names is replaced. On any failure the new
// file is removed, the old one stays as it was, the result is false and errno tells why. The file gets the given
// permissions from its creation on. New files of this helper that writers killed before their rename left in the same
// folder are removed first.
bool ReplaceFile(const std::string& path, std::string_view bytes, unsigned permissions = 0644,
                 WhenNoNewFile whenNoNewFile = WhenNoNewFile::Fail);
