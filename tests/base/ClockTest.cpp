#include "base/Clock.h"

#include <gtest/gtest.h>

// A sleep lasts at least as long as asked, so the monotonic clock has moved on by at least that much.
TEST(Clock, SleepingMovesTheMonotonicClockOn)
{
    const int before = MonotonicMilliseconds();
    EXPECT_EQ(SleepMilliseconds(20), 0);
    const int after = MonotonicMilliseconds();
    EXPECT_GE(static_cast<unsigned>(after) - static_cast<unsigned>(before), 20u);
}

TEST(Clock, NegativeSleepFailsAtOnce)
{
    EXPECT_NE(SleepMilliseconds(-5), 0);
}
