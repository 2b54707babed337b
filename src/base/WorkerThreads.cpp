/*
 * Hands numbered shares of a job to helper threads that sleep between jobs. Start publishes the
 * job, its round number and the count of running helpers under one mutex; Serve takes it from
 * there, and the last helper to finish releases Wait. Every path that replaces the job or ends the
 * helpers passes through Wait first.
 */
#include "base/WorkerThreads.h"

#include <utility>

WorkerThreads::WorkerThreads(int helpers) : helpers(helpers > 0 ? helpers : 0) {}

WorkerThreads::~WorkerThreads()
{
    Stop();
}

void WorkerThreads::SetOnOneThread(bool oneThread)
{
    Wait();
    onOneThread = oneThread;
}

void WorkerThreads::Start(std::function<void(int share)> work)
{
    Wait();
    if (onOneThread) {
        // With 3 helpers, Run makes shares 1, 2 and 3 here, in that order, before share 0.
        for (int share = 1; share <= helpers; share++)
            work(share);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        job = std::move(work);
        running = helpers;
        round++;
    }
    if (threads.empty()) {
        // A helper started now finds the job waiting.
        for (int share = 1; share <= helpers; share++)
            threads.emplace_back([this, share] { Serve(share); });
    } else {
        wake.notify_all();
    }
}

void WorkerThreads::Wait()
{
    std::unique_lock<std::mutex> lock(mutex);
    finished.wait(lock, [this] { return running == 0; });
}

void WorkerThreads::Run(const std::function<void(int share)>& work)
{
    Start(work);
    work(0);
    Wait();
}

void WorkerThreads::Stop()
{
    Wait();
    if (threads.empty())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads)
        thread.join();
    threads.clear();
    std::lock_guard<std::mutex> lock(mutex);
    stopping = false;
}

long WorkerThreads::SharesOnHelpers() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return sharesOnHelpers;
}

void WorkerThreads::Serve(int share)
{
    // A helper started with a job has not run any before it.
    unsigned long long done = round - 1;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        // The round is checked before sleeping, so a job handed out before this helper got here is
        // not missed.
        wake.wait(lock, [&] { return stopping || round != done; });
        if (stopping)
            return;
        done = round;
        // Unlocked, the shares can overlap; the job stays in place because Start waits for running
        // to reach 0.
        lock.unlock();
        job(share);
        lock.lock();
        ++sharesOnHelpers;
        if (--running == 0)
            finished.notify_all();
    }
}
