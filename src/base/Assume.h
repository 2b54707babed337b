#pragma once

// What a fast path takes for granted, stated where it relies on it. The sanitizer build checks it and stops at the
// first that does not hold; the release build compiles it out, since the check would cost what the path saves.
#include <cstdio>
#include <cstdlib>

#if KELVANE_CHECK_ASSUMPTIONS
#define KELVANE_ASSUME(condition)                                                                                      \
    ((condition) ? static_cast<void>(0) : AssumptionFailed(#condition, __FILE__, __LINE__))

[[noreturn]] inline void AssumptionFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: assumed %s\n", file, line, condition);
    std::abort();
}
#else
// Not evaluated, but its names count as used.
#define KELVANE_ASSUME(condition) static_cast<void>(sizeof(!(condition)))
#endif
