#include "base/WorkerThreads.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Per share, how many times it ran and whether it ran on the thread that handed the job over.
struct Tally
{
    std::vector<int> runs;
    std::vector<char> onCaller;
    explicit Tally(int shares) : runs(shares, 0), onCaller(shares, 0) {}
};

} // namespace

// Each job runs every share once, the helpers' shares beside the caller; stopped and started again, or switched to
// one thread and back, the helpers go on the same way.
TEST(WorkerThreads, EveryShareRunsOncePerJobWhereverItRuns)
{
    constexpr int Helpers = 3;
    WorkerThreads workers(Helpers);
    const std::thread::id caller = std::this_thread::get_id();
    long onHelpers = 0;
    for (int round = 0; round < 300; round++) {
        const bool oneThread = round % 50 >= 40;
        workers.SetOnOneThread(oneThread);
        if (round % 100 == 99)
            workers.Stop();
        Tally tally(Helpers + 1);
        const auto job = [&](int share) {
            tally.runs[share]++;
            tally.onCaller[share] = std::this_thread::get_id() == caller;
        };
        if (round % 2) {
            workers.Run(job);
        } else {
            workers.Start(job);
            workers.Wait();
            tally.runs[0]++;
            tally.onCaller[0] = 1;
        }
        onHelpers += oneThread ? 0 : Helpers;
        for (int share = 0; share <= Helpers; share++) {
            ASSERT_EQ(tally.runs[share], 1) << "round " << round << ", share " << share;
            ASSERT_EQ(tally.onCaller[share] != 0, share == 0 || oneThread) << "round " << round << ", share " << share;
        }
    }
    EXPECT_EQ(workers.SharesOnHelpers(), onHelpers);
}
