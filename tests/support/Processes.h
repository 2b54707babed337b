#pragma once

#include <sys/types.h>

#include <utility>
#include <vector>

// The processes whose parent is the given one: their ids, and whether each has ended without being reaped.
std::vector<std::pair<pid_t, bool>> ChildrenOf(pid_t parent);
