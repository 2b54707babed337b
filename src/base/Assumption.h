#pragma once

// What a fast path assumes, checked where it relies on it. The sanitize build stops at the first broken assumption
// and names it; the other builds compile the check out, condition and all, so it may be as costly as it needs.
#ifdef KELVANE_CHECK_ASSUMPTIONS

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void AssumptionBroken(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: assumption broken: %s\n", file, line, condition);
    std::abort();
}

#define ASSUMED(condition) ((condition) ? void(0) : AssumptionBroken(#condition, __FILE__, __LINE__))
#define CHECKS_ASSUMPTIONS 1

#else

#define ASSUMED(condition) void(0)
#define CHECKS_ASSUMPTIONS 0

#endif
