#include "base/Process.h"

#include <cerrno>
#include <cstdlib>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

std::optional<std::string> ExecutablePath()
{
    // The link's length is not known beforehand: a read that fills the buffer may have been cut short.
    std::vector<char> buffer(64);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length <= 0)
            return std::nullopt;
        if (static_cast<std::size_t>(length) < buffer.size() - 1)
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

void RestartProgram()
{
    if (const std::optional<std::string> path = ExecutablePath()) {
        char name[] = "kelvane";
        char* const arguments[] = {name, nullptr};
        execv(path->c_str(), arguments);
    }
    std::exit(-1);
}

void OpenInBrowser(const std::string& target)
{
    StartProgram("xdg-open", target);
}

namespace {

// The program's file as the search path finds it, the way the shell would; a name with a slash stands as it is.
std::optional<std::string> FindOnSearchPath(const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return program;
    const char* searchPath = std::getenv("PATH");
    std::string folders = searchPath ? searchPath : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = folders.find(':', start);
        std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + program;
        struct stat status;
        if (stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == std::string::npos)
            return std::nullopt;
        start = end + 1;
    }
}

} // namespace

bool StartProgram(const std::string& program, const std::string& argument)
{
    const std::optional<std::string> file = FindOnSearchPath(program);
    if (!file)
        return false;
    std::string programArgument = program;
    std::string targetArgument = argument;
    char* const arguments[] = {programArgument.data(), targetArgument.data(), nullptr};
    // Everything the children need is made before the fork: between fork and exec only async-signal-safe calls are
    // allowed, since other threads may have held the allocator's locks. The middle child starts the program and ends
    // at once, so the wait below is short; the program itself is no child of ours and leaves no zombie here.
    const pid_t middle = fork();
    if (middle < 0)
        return false;
    if (middle == 0) {
        const pid_t child = fork();
        if (child == 0) {
            execve(file->c_str(), arguments, environ);
            _exit(127);
        }
        _exit(child < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(middle, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int RunProgram(const std::string& program, const std::string& argument)
{
    std::string programArgument = program;
    std::string targetArgument = argument;
    char* const arguments[] = {programArgument.data(), targetArgument.data(), nullptr};
    pid_t child;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return -1;
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
