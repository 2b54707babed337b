#pragma once

#include <sys/types.h>

#include <utility>
#include <vector>

// The processes whose parent is the given one: their ids, and whether each has ended without being reaped.
std::vector<std::pair<pid_t, bool>> ChildrenOf(pid_t parent);

// Gives up every capability of the calling process, so that permissions bind it as they bind an ordinary user, root
// included; true when done.
bool DropCapabilities();
