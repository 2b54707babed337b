/*
 * Checks that a negative sleep is reported as a nonzero result.
 */
#include "base/Clock.h"

#include <gtest/gtest.h>

TEST(Clock, NegativeSleepFailsAtOnce)
{
    EXPECT_NE(SleepMilliseconds(-5), 0);
}
