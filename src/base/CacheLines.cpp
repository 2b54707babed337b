#include "base/CacheLines.h"

#include <cstdint>

#include <cpuid.h>
#include <emmintrin.h>

namespace {

constexpr std::uintptr_t LineBytes = 64;

// The weakly ordered form, which the processor may run many at a time.
[[gnu::target("clflushopt")]] void DropLinesUnordered(std::uintptr_t first, std::uintptr_t end)
{
    for (std::uintptr_t line = first; line < end; line += LineBytes)
        __builtin_ia32_clflushopt(reinterpret_cast<void*>(line));
}

void DropLinesInOrder(std::uintptr_t first, std::uintptr_t end)
{
    for (std::uintptr_t line = first; line < end; line += LineBytes)
        _mm_clflush(reinterpret_cast<void*>(line));
}

// Bit 23 of EBX in the processor's seventh information leaf.
bool UnorderedDropsAvailable()
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) != 0 && (ebx & (1u << 23)) != 0;
}

} // namespace

void DropFromCaches(const void* start, std::size_t bytes)
{
    if (bytes == 0)
        return;
    static const bool unordered = UnorderedDropsAvailable();
    const auto begin = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t first = begin & ~(LineBytes - 1), end = begin + bytes;
    if (unordered)
        DropLinesUnordered(first, end);
    else
        DropLinesInOrder(first, end);
}
