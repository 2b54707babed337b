/*
 * Reads the system clocks and sleeps, with one atomic offset shared by all threads that shifts
 * only the wall clock.
 */
#include "base/Clock.h"

#include <atomic>
#include <cstdint>
#include <ctime>

namespace {

// What AdvanceWallClock has added so far.
std::atomic<long long> wallClockOffset{0};

} // namespace

int MonotonicMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const int64_t milliseconds = static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    // Keeps the low 32 bits, so the count turns negative at 2^31 instead of stopping.
    return static_cast<int>(static_cast<uint32_t>(milliseconds));
}

int SleepMilliseconds(int milliseconds)
{
    const timespec duration{milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1000000L};
    // A signal can end the sleep early; the result is then -1 and the remaining time is dropped.
    return nanosleep(&duration, nullptr);
}

long long WallClockSeconds()
{
    return static_cast<long long>(time(nullptr)) + wallClockOffset.load(std::memory_order_relaxed);
}

void AdvanceWallClock(int seconds)
{
    wallClockOffset.fetch_add(seconds, std::memory_order_relaxed);
}
