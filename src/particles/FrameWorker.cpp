/*
 * A mutex-guarded busy flag carries each job: Run sets it, Loop clears it after the call, Wait
 * sleeps until then.
 */
#include "particles/FrameWorker.h"

#include <utility>

FrameWorker::~FrameWorker()
{
    if (!thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopRequested = true;
    }
    wake.notify_one();
    thread.join();
}

void FrameWorker::Run(std::function<void()> work)
{
    // Blocks while an earlier job is unfinished, since job holds only one.
    Wait();
    {
        std::lock_guard<std::mutex> lock(mutex);
        job = std::move(work);
        busy = true;
    }
    // A new thread needs no wake-up: it finds busy already set.
    if (!thread.joinable())
        thread = std::thread(&FrameWorker::Loop, this);
    else
        wake.notify_one();
}

void FrameWorker::Wait()
{
    std::unique_lock<std::mutex> lock(mutex);
    done.wait(lock, [this] { return !busy; });
}

void FrameWorker::Loop()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return busy || stopRequested; });
        // A job still pending at the stop runs first.
        if (stopRequested && !busy)
            return;
        std::function<void()> work = std::move(job);
        lock.unlock();
        work();
        lock.lock();
        busy = false;
        done.notify_one();
    }
}
