#pragma once

#include <condition_variable>
#include <mutex>

// A one-way gate between a test and a worker: the worker waits at it until the test opens it, and the test can
// wait until the worker has arrived.
class Gate
{
public:
    void Open()
    {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    void Wait()
    {
        std::unique_lock lock(mutex);
        entered = true;
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
    }
    void WaitEntered()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return entered; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    bool entered = false;
};
