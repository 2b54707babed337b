#include "base/Process.h"

#include <cerrno>
#include <cstdlib>
#include <spawn.h>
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
    RunProgram("xdg-open", target);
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
