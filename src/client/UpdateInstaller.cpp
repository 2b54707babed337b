#include "client/UpdateInstaller.h"

#include <optional>
#include <string_view>
#include <unistd.h>

#include "base/File.h"
#include "base/Process.h"

namespace {

constexpr unsigned ExecutablePermissions = 0755;

} // namespace

int InstallUpdate(const char* bytes, int length)
{
    const std::optional<std::string> path = ExecutablePath();
    if (!path)
        return 1;
    return InstallUpdateAt(*path, bytes, length);
}

int InstallUpdateAt(const std::string& path, const char* bytes, int length)
{
    if (!bytes || length <= 0)
        return 1;
    // The new file is written beside the old one, so the rename that puts it in place stays on one file system; a
    // write, sync or close that fails removes it and leaves the old program as it was.
    if (!ReplaceFile(path, std::string_view(bytes, static_cast<std::size_t>(length)), ExecutablePermissions))
        return 1;
    char name[] = "kelvane-update";
    char* const arguments[] = {name, nullptr};
    execv(path.c_str(), arguments);
    return 1;
}

int CompleteUpdateOnStart()
{
    return 0;
}

void AbandonUpdate() {}
