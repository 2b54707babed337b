/*
 * Gives tests their own folders, small file helpers and environment variables that are put back
 * afterwards. Both scoped classes save the old state in the constructor and restore it in the
 * destructor, so nested objects must end in reverse order. The working directory and the
 * environment belong to the whole process, so other threads see the changes too. Failures around
 * folders are reported as test failures and do not stop the caller.
 */
#include "support/ScratchDirectory.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

ScratchDirectory::ScratchDirectory()
{
    char current[4096];
    if (getcwd(current, sizeof current))
        previous = current;
    path = MakeFreshFolder("kelvane-test");
    if (chdir(path.c_str()) != 0)
        ADD_FAILURE() << "cannot enter " << path;
}

ScratchDirectory::~ScratchDirectory()
{
    // Leaves the folder before deleting it, so that the process does not stay in a directory that
    // is gone.
    if (!previous.empty() && chdir(previous.c_str()) != 0)
        ADD_FAILURE() << "cannot return to " << previous;
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error)
        ADD_FAILURE() << "cannot remove " << path << ": " << error.message();
}

std::string MakeFreshFolder(const std::string& prefix)
{
    std::string pattern = std::filesystem::path(testing::TempDir() + "/" + prefix + "-XXXXXX").lexically_normal();
    // mkdtemp writes the chosen name over the six X characters, so it needs the string's own
    // buffer, and the same string is then the result.
    if (!mkdtemp(pattern.data()))
        ADD_FAILURE() << "cannot make a folder " << pattern;
    return pattern;
}

std::string KeptPicturePath(const std::string& name)
{
    const char* chosen = std::getenv("KELVANE_PICTURES");
    const std::filesystem::path folder = chosen && *chosen ? chosen : KELVANE_TEST_PICTURES;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        ADD_FAILURE() << "cannot make " << folder << ": " << error.message();
    return (folder / name).string();
}

std::string ReadText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string ReadTextOnceLines(const std::string& path, std::size_t lines)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        const std::string text = ReadText(path);
        // Counts line breaks, not lines: "a\nb" holds one, so a last line still being written does
        // not count.
        if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= lines ||
            std::chrono::steady_clock::now() > limit)
            return text;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

int PermissionsOf(const std::string& path)
{
    // The mask keeps the set-user, set-group and sticky bits beside the nine ordinary ones.
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
}

std::vector<std::string> FolderNames(const std::string& path)
{
    std::vector<std::string> names;
    if (DIR* folder = opendir(path.c_str())) {
        while (const dirent* entry = readdir(folder)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        closedir(folder);
    }
    std::sort(names.begin(), names.end());
    return names;
}

ScopedEnvironment::ScopedEnvironment(std::string variable, const std::string& value) : name(std::move(variable))
{
    // The old text is copied before setenv, which may invalidate the pointer from getenv. The flag
    // tells a variable that was set but empty from one that was not set.
    if (const char* old = std::getenv(name.c_str())) {
        hadValue = true;
        oldValue = old;
    }
    setenv(name.c_str(), value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (hadValue)
        setenv(name.c_str(), oldValue.c_str(), 1);
    else
        unsetenv(name.c_str());
}
