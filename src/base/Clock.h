#pragma once

// Milliseconds of the monotonic clock. The count wraps after about 24.8 days, so compare only differences.
int MonotonicMilliseconds();

// Suspends the calling thread; 0, or the failure result of the sleep.
int SleepMilliseconds(int milliseconds);
