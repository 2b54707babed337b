#include "base/File.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Descriptor
{
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    ~Descriptor()
    {
        if (descriptor >= 0)
            close(descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return descriptor; }
    explicit operator bool() const { return descriptor >= 0; }

private:
    int descriptor;
};

// O_NONBLOCK keeps the open of a pipe with no writer, or of a device, from waiting; on a regular file it changes
// nothing.
int OpenForReading(const std::string& path)
{
    return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

} // namespace

FileRead ReadRegularFile(const std::string& path, std::size_t limit)
{
    FileRead read;
    const Descriptor file(OpenForReading(path));
    if (!file) {
        read.error = errno;
        read.outcome = errno == ENOENT ? FileRead::Outcome::Missing : FileRead::Outcome::Unreadable;
        return read;
    }
    read.outcome = FileRead::Outcome::Unreadable;
    struct stat status;
    if (fstat(file.Get(), &status) != 0) {
        read.error = errno;
        return read;
    }
    if (!S_ISREG(status.st_mode)) {
        read.error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return read;
    }
    if (static_cast<unsigned long long>(status.st_size) > limit) {
        read.error = EFBIG;
        read.outcome = FileRead::Outcome::TooLarge;
        return read;
    }
    std::vector<char> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // A file cut short while it was read is no whole file.
            read.error = got < 0 ? errno : EIO;
            return read;
        }
        done += static_cast<std::size_t>(got);
    }
    read.outcome = FileRead::Outcome::Read;
    read.bytes = std::move(bytes);
    return read;
}

std::optional<std::vector<char>> ReadFileToBuffer(const std::string& path, std::size_t limit)
{
    FileRead read = ReadRegularFile(path, limit);
    if (read.outcome != FileRead::Outcome::Read)
        return std::nullopt;
    return std::move(read.bytes);
}

bool CanOpenForReading(const std::string& path)
{
    return static_cast<bool>(Descriptor(OpenForReading(path)));
}

namespace {

bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = EIO;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A new file is named after the file it replaces, a mark that no other program uses, the writing process and the six
// characters that mkstemp picks: "<name>.kelvane-new-<pid>-XXXXXX".
constexpr std::string_view NewFileMark = ".kelvane-new-";
constexpr std::size_t RandomPartLength = 6;
constexpr pid_t LargestProcessId = 1 << 22;

struct DirectoryCloser
{
    void operator()(DIR* directory) const { closedir(directory); }
};

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

// The process id in a new file's name, or 0 when the name is no such name.
pid_t WriterOf(const std::string& name)
{
    const std::size_t mark = name.rfind(NewFileMark);
    if (mark == std::string::npos || mark == 0 || name.size() < mark + NewFileMark.size() + 2 + RandomPartLength)
        return 0;
    const std::size_t digits = mark + NewFileMark.size();
    const std::size_t dash = name.size() - RandomPartLength - 1;
    if (name[dash] != '-' || dash == digits)
        return 0;
    for (std::size_t at = dash + 1; at < name.size(); ++at)
        if (!std::isalnum(static_cast<unsigned char>(name[at])))
            return 0;
    pid_t pid = 0;
    for (std::size_t at = digits; at < dash; ++at) {
        if (!std::isdigit(static_cast<unsigned char>(name[at])) || pid > LargestProcessId)
            return 0;
        pid = pid * 10 + (name[at] - '0');
    }
    return pid;
}

// A writer killed between making its new file and renaming it leaves that file behind. The next write in the same
// folder removes such files, but only those whose writer no longer runs (a live one may be about to rename its file),
// and only plain files of this user that no other name shares: nothing else can be a leftover of this helper.
void RemoveAbandonedNewFiles(const std::string& folder)
{
    const std::unique_ptr<DIR, DirectoryCloser> listing(opendir(folder.c_str()));
    if (!listing)
        return;
    const pid_t self = getpid();
    while (const dirent* entry = readdir(listing.get())) {
        const std::string name = entry->d_name;
        const pid_t writer = WriterOf(name);
        if (writer <= 0 || writer == self || kill(writer, 0) == 0 || errno != ESRCH)
            continue;
        const std::string path = folder + "/" + name;
        struct stat status;
        if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid() ||
            status.st_nlink != 1)
            continue;
        unlink(path.c_str());
    }
}

// What a chain of links at the path names in the end; the path itself when it is no link. A link that names nothing
// yet gives the path it names, so the file is made there.
std::string LinkTarget(std::string path)
{
    constexpr int MostLinksFollowed = 40;
    for (int followed = 0; followed < MostLinksFollowed; ++followed) {
        struct stat status;
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        char target[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
        if (length <= 0)
            return path;
        const std::string named(target, static_cast<std::size_t>(length));
        path = named.front() == '/' || path.find('/') == std::string::npos ? named : FolderOf(path) + "/" + named;
    }
    return path;
}

// Writes the bytes into the new file and syncs them; 0, or the system's error number of the first step that failed.
int WriteAndSync(int descriptor, std::string_view bytes, unsigned permissions)
{
    int failure = 0;
    if (fchmod(descriptor, static_cast<mode_t>(permissions)) != 0 || !WriteAll(descriptor, bytes) ||
        fsync(descriptor) != 0)
        failure = errno != 0 ? errno : EIO;
    if (close(descriptor) != 0 && failure == 0)
        failure = errno;
    return failure;
}

// Whether the process may make a file of the given length: past its file-size limit a write fails half done.
bool WithinFileSizeLimit(std::size_t length)
{
    rlimit limit{};
    return getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
           static_cast<unsigned long long>(length) <= static_cast<unsigned long long>(limit.rlim_cur);
}

// Writing over the one copy there is: the space for the new length is reserved before a byte changes, so that a full
// disk or an exhausted quota is met while the old file is still whole, and a file system that cannot reserve space
// keeps the old file rather than risk it. Only then is the file written from its start and cut to its new length.
bool WriteInPlace(const std::string& path, std::string_view bytes, unsigned permissions)
{
    const Descriptor file(open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW));
    if (!file)
        return false;
    struct stat status;
    if (fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        errno = EINVAL;
        return false;
    }
    if (!WithinFileSizeLimit(bytes.size())) {
        errno = EFBIG;
        return false;
    }
    // The reserved blocks lie beyond the old end without moving it, so a failed reservation changes nothing seen.
    if (!bytes.empty() && fallocate(file.Get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0)
        return false;
    return fchmod(file.Get(), static_cast<mode_t>(permissions)) == 0 && WriteAll(file.Get(), bytes) &&
           ftruncate(file.Get(), static_cast<off_t>(bytes.size())) == 0 && fsync(file.Get()) == 0;
}

} // namespace

bool ReplaceFile(const std::string& link, std::string_view bytes, unsigned permissions, WhenNoNewFile whenNoNewFile)
{
    const std::string path = LinkTarget(link);
    RemoveAbandonedNewFiles(FolderOf(path));
    std::string temporary = path + std::string(NewFileMark) + std::to_string(getpid()) + "-XXXXXX";
    // mkstemp creates the file readable by its owner alone, so nobody else sees it before fchmod narrows or widens it.
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        const int failure = errno;
        struct stat status;
        if (whenNoNewFile == WhenNoNewFile::WriteInPlace && (failure == EACCES || failure == EPERM) &&
            lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
            return WriteInPlace(path, bytes, permissions);
        errno = failure;
        return false;
    }
    int failure = WriteAndSync(descriptor, bytes, permissions);
    if (failure == 0 && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    if (failure == 0)
        failure = errno;
    unlink(temporary.c_str());
    errno = failure;
    return false;
}
