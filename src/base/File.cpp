#include "base/File.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

std::optional<std::vector<char>> ReadFileToBuffer(const std::string& path)
{
    const FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;
    // A directory opens too, and reports a length that is no length at all.
    struct stat status;
    if (fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::vector<char> contents(static_cast<std::size_t>(status.st_size));
    if (std::fread(contents.data(), 1, contents.size(), file.get()) != contents.size())
        return std::nullopt;
    return contents;
}

namespace {

bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

bool ReplaceFile(const std::string& path, std::string_view bytes, unsigned permissions)
{
    std::string temporary = path + ".new-XXXXXX";
    // mkstemp creates the file readable by its owner alone, so nobody else sees it before fchmod narrows or widens it.
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        return false;
    bool written = fchmod(descriptor, static_cast<mode_t>(permissions)) == 0 && WriteAll(descriptor, bytes) &&
                   fsync(descriptor) == 0;
    written = close(descriptor) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}
