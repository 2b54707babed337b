/*
 * Reads process parents and states from /proc and gives up capabilities through the raw capset
 * call, so it works on Linux only.
 */
#include "support/Processes.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

std::vector<std::pair<pid_t, bool>> ChildrenOf(pid_t parent)
{
    std::vector<std::pair<pid_t, bool>> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            continue;
        // The name in parentheses may itself hold spaces or brackets, so parsing starts after the
        // last closing one: "42 (a) b) Z 7" gives state Z and parent 7.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        char state = 0;
        pid_t of = 0;
        fields >> state >> of;
        if (of == parent)
            children.emplace_back(static_cast<pid_t>(std::stoi(entry.path().filename().string())), state == 'Z');
    }
    return children;
}

bool DropCapabilities()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    return syscall(SYS_capset, &header, none) == 0;
}
