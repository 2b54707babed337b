#include "base/File.h"

#include <cstdio>
#include <memory>
#include <sys/stat.h>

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
