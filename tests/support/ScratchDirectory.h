#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A fresh empty folder under the test temporary directory that is the working directory while the object lives; the
// client reads and writes its files there. The old working directory comes back afterwards.
class ScratchDirectory
{
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string previous;
    std::string path;
};

// A new empty folder under the test temporary directory, named from the prefix; tests that run side by side in
// separate processes each get their own.
std::string MakeFreshFolder(const std::string& prefix);

// Where a test keeps a picture for a person to look at: in the folder that KELVANE_PICTURES names, otherwise in
// test-pictures under the build folder (made when missing), never in the temporary directory that others share.
std::string KeptPicturePath(const std::string& name);

std::string ReadText(const std::string& path);
// The file's text once it holds that many lines, for a file that a program started beside the test is still
// writing; what it holds after a generous limit otherwise.
std::string ReadTextOnceLines(const std::string& path, std::size_t lines);
void WriteText(const std::string& path, const std::string& text);
// The permission bits of the file, or -1 when it does not exist.
int PermissionsOf(const std::string& path);
// The names in the folder, sorted, without "." and "..".
std::vector<std::string> FolderNames(const std::string& path);

// Sets an environment variable for the life of the object, then puts the old value (or its absence) back.
class ScopedEnvironment
{
public:
    ScopedEnvironment(std::string name, const std::string& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name;
    bool hadValue = false;
    std::string oldValue;
};
