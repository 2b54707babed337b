#include "base/LargeBlock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

// A block of any size comes zeroed, starts on a large-page boundary and may be written to its last byte; blocks
// given back and asked for again behave the same.
TEST(LargeBlock, ABlockOfAnySizeComesZeroedAlignedAndWholeToItsLastByte)
{
    for (int round = 0; round < 2; round++) {
        for (const std::size_t size :
             {std::size_t{1}, std::size_t{4095}, LargePageSize, LargePageSize + 1, 5 * LargePageSize + 123}) {
            auto* block = static_cast<unsigned char*>(AllocateLargeBlock(size));
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % LargePageSize, 0u) << size;
            std::size_t nonZero = 0;
            for (std::size_t k = 0; k < size; k++)
                nonZero += block[k] != 0;
            EXPECT_EQ(nonZero, 0u) << size;
            std::memset(block, 0xA5, size);
            EXPECT_EQ(block[size - 1], 0xA5);
            FreeLargeBlock(block, size);
        }
    }
}
