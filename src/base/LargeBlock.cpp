#include "base/LargeBlock.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

// The leak checker finds what a block points to only when told where the block lies, since the block is not from
// the heap it watches.
#if defined(__SANITIZE_ADDRESS__)
#define KELVANE_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define KELVANE_LEAK_CHECKED 1
#endif
#endif
#ifdef KELVANE_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The length of the mapping for a block of the given size: whole small pages, at least one.
std::size_t BlockLength(std::size_t size)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (std::max<std::size_t>(size, 1) + page - 1) / page * page;
}

} // namespace

void* AllocateLargeBlock(std::size_t size)
{
    const std::size_t length = BlockLength(size);
    // A mapping one large page longer, trimmed to a start on a large-page boundary. The block keeps its own length:
    // a tail rounded up to a whole large page would be resident when touched, and nothing uses it.
    const std::size_t mapped = length + LargePageSize;
    void* whole = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (whole == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(whole);
    const std::uintptr_t aligned = (start + LargePageSize - 1) / LargePageSize * LargePageSize;
    const std::size_t head = aligned - start;
    if (head > 0)
        munmap(whole, head);
    const std::size_t tail = mapped - head - length;
    if (tail > 0)
        munmap(reinterpret_cast<void*>(aligned + length), tail);
    void* block = reinterpret_cast<void*>(aligned);
    // Only advice: without large pages the block works the same.
    madvise(block, length, MADV_HUGEPAGE);
#ifdef KELVANE_LEAK_CHECKED
    __lsan_register_root_region(block, length);
#endif
    return block;
}

void FreeLargeBlock(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    const std::size_t length = BlockLength(size);
#ifdef KELVANE_LEAK_CHECKED
    __lsan_unregister_root_region(block, length);
#endif
    munmap(block, length);
}
