#pragma once

// Milliseconds of the monotonic clock. The count wraps after about 24.8 days, so compare only differences.
int MonotonicMilliseconds();

// Suspends the calling thread; 0, or the failure result of the sleep.
int SleepMilliseconds(int milliseconds);

// Whole seconds of the wall clock, as time() counts them, moved on by whatever AdvanceWallClock has added. Time-outs
// and idle ends measured in wall-clock seconds read this, so that a test can let one pass without waiting for it.
long long WallClockSeconds();

// Moves WallClockSeconds on by the given seconds, for every thread of the process.
void AdvanceWallClock(int seconds);
