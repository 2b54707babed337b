/*
 * Reads, writes and lists local files on behalf of Client. Both write overloads view their bytes
 * as plain characters and meet in WriteBytes, which chooses the permissions, replaces the file and
 * turns failure into a return of 1. Reading also reports an exception on stderr, but passes it on
 * to the caller. Listing gathers the paths first, then filters them by extension and by search
 * text.
 */
#include "client/Client.h"

#include <cctype>
#include <cstdio>
#include <dirent.h>
#include <exception>
#include <memory>
#include <sys/stat.h>

#include "base/File.h"

namespace {

// Files the game writes for the player are readable by everyone, as an ordinary write would leave them.
constexpr unsigned NewFilePermissions = 0644;
constexpr mode_t FolderPermissions = 0755;
constexpr mode_t PermissionBits = 07777;

struct DirectoryCloser
{
    // unique_ptr calls this only for a non-null pointer, so a failed opendir never reaches
    // closedir.
    void operator()(DIR* directory) const { closedir(directory); }
};
using DirectoryHandle = std::unique_ptr<DIR, DirectoryCloser>;

int WriteBytes(std::string_view bytes, const std::string& path)
{
    try {
        // A file that is replaced keeps its permissions.
        struct stat status;
        // The mask drops the file type bits that stat reports: a regular file's 0100600 becomes
        // 0600.
        const unsigned permissions =
            stat(path.c_str(), &status) == 0 ? (status.st_mode & PermissionBits) : NewFilePermissions;
        if (!ReplaceFile(path, bytes, permissions)) {
            std::fprintf(stderr, "WriteFile:could not write %s\n", path.c_str());
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "WriteFile:%s\n", error.what());
        return 1;
    }
}

bool EndsWith(const std::string& text, const std::string& end)
{
    // The size test must come first: with a longer end the subtraction would wrap round and
    // compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string UpperCase(std::string text)
{
    // toupper is undefined for negative values, which a plain char above 127 can be.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// When ReadFileToBuffer gives no value the result is empty, just as for an empty file.
std::vector<unsigned char> Client::ReadWholeFile(const std::string& path)
{
    try {
        const std::optional<std::vector<char>> bytes = ReadFileToBuffer(path);
        if (!bytes)
            return {};
        return std::vector<unsigned char>(bytes->begin(), bytes->end());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Readfile: %s\n", error.what());
        throw;
    }
}

int Client::WriteWholeFile(const std::vector<char>& bytes, const std::string& path)
{
    return WriteBytes(std::string_view(bytes.data(), bytes.size()), path);
}

int Client::WriteWholeFile(const std::vector<unsigned char>& bytes, const std::string& path)
{
    return WriteBytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path);
}

bool Client::PathExists(const std::string& path)
{
    return CanOpenForReading(path);
}

// Returns mkdir's result: 0 when created, -1 otherwise, also when the folder already exists or its
// parent is missing.
int Client::CreateFolder(const std::string& path)
{
    return mkdir(path.c_str(), FolderPermissions);
}

// The search text must already be in upper case, since only the path is converted here. With
// ".cps" as extension, "saves/abc.cps" is searched as "SAVES/ABC", so "ABC" finds it. Results keep
// readdir's order, which is unsorted.
std::vector<std::string> Client::ListDirectory(std::string directory, const std::string& search,
                                               const std::vector<std::string>& extensions)
{
    // Names of at most four characters are skipped: "." and ".." among them, and a bare extension.
    constexpr std::size_t ShortestName = 5;
    if (!EndsWith(directory, "/") && !EndsWith(directory, "\\"))
        directory += '/';
    std::vector<std::string> paths;
    {
        const DirectoryHandle folder(opendir(directory.c_str()));
        if (!folder)
            return {};
        while (const dirent* entry = readdir(folder.get())) {
            const std::string name = entry->d_name;
            if (name.size() >= ShortestName)
                paths.push_back(directory + name);
        }
    }
    std::vector<std::string> found;
    for (const std::string& path : paths) {
        std::string searchForm;
        if (extensions.empty()) {
            searchForm = path;
        } else {
            bool matches = false;
            for (const std::string& extension : extensions) {
                if (EndsWith(path, extension)) {
                    // The extension is cut off so that the search cannot match inside it; the
                    // first one that fits, case included, decides.
                    searchForm = path.substr(0, path.size() - extension.size());
                    matches = true;
                    break;
                }
            }
            if (!matches)
                continue;
        }
        if (!search.empty() && UpperCase(searchForm).find(search) == std::string::npos)
            continue;
        found.push_back(path);
    }
    return found;
}

std::vector<std::string> Client::ListDirectory(const std::string& directory, const std::string& search,
                                               const std::string& extension)
{
    // An empty extension still makes a list of one, which every path ends with, so nothing is
    // filtered out or cut.
    return ListDirectory(directory, UpperCase(search), std::vector<std::string>{extension});
}
