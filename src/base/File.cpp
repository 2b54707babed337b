#include "base/File.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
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

// A new file is named after the file it replaces, the writing process and six random characters.
constexpr std::string_view NewFileMark = ".new-";
constexpr std::size_t RandomPartLength = 6;

struct DirectoryCloser
{
    void operator()(DIR* directory) const { closedir(directory); }
};

// The process id in a new file's name ("<name>.new-<pid>-XXXXXX"), or 0 when the name is no such name.
pid_t WriterOf(const std::string& name)
{
    const std::size_t mark = name.rfind(NewFileMark);
    if (mark == std::string::npos || name.size() < mark + NewFileMark.size() + 2 + RandomPartLength)
        return 0;
    const std::size_t digits = mark + NewFileMark.size();
    const std::size_t dash = name.size() - RandomPartLength - 1;
    if (name[dash] != '-' || dash == digits)
        return 0;
    pid_t pid = 0;
    for (std::size_t at = digits; at < dash; ++at) {
        if (!std::isdigit(static_cast<unsigned char>(name[at])) || pid > (1 << 24))
            return 0;
        pid = pid * 10 + (name[at] - '0');
    }
    return pid;
}

// A writer killed between making its new file and renaming it leaves that file behind. The next write in the same
// folder removes such files, but only those whose writer no longer runs: a live one may be about to rename its file.
void RemoveAbandonedNewFiles(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    const std::unique_ptr<DIR, DirectoryCloser> listing(opendir(folder.c_str()));
    if (!listing)
        return;
    const pid_t self = getpid();
    while (const dirent* entry = readdir(listing.get())) {
        const std::string name = entry->d_name;
        const pid_t writer = WriterOf(name);
        if (writer <= 0 || writer == self || kill(writer, 0) == 0 || errno != ESRCH)
            continue;
        unlink((folder + "/" + name).c_str());
    }
}

} // namespace

bool ReplaceFile(const std::string& path, std::string_view bytes, unsigned permissions)
{
    RemoveAbandonedNewFiles(path);
    std::string temporary = path + std::string(NewFileMark) + std::to_string(getpid()) + "-XXXXXX";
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
