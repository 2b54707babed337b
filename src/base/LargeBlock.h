#pragma once

#include <cstddef>

// The size of the processor's large pages, and so the alignment of every large block.
constexpr std::size_t LargePageSize = std::size_t{2} << 20;

// Memory for the few blocks of many megabytes that every frame reads all over (the particle array and the maps with
// it). Such a block starts on a large-page boundary and asks the kernel for large pages, so that reads scattered over
// it find their addresses in the processor's translation cache instead of first walking the page tables. Where the
// kernel gives no large pages the block is plain memory. It comes zeroed. Throws std::bad_alloc when there is no
// memory.
void* AllocateLargeBlock(std::size_t size);

// Gives back a block from AllocateLargeBlock with the size it was asked for.
void FreeLargeBlock(void* block, std::size_t size) noexcept;
