#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// One thread that runs a piece of a frame beside the main thread: Run hands the job over and returns at once, Wait
// returns when it is done. The thread starts with the first job and is joined by the destructor. The job must touch
// nothing that the main thread touches until Wait has returned.
class FrameWorker
{
public:
    FrameWorker() = default;
    FrameWorker(const FrameWorker&) = delete;
    FrameWorker& operator=(const FrameWorker&) = delete;
    ~FrameWorker();

    void Run(std::function<void()> job);
    void Wait();

private:
    void Loop();

    std::mutex mutex;
    std::condition_variable wake; // a job has arrived, or the worker is to end
    std::condition_variable done; // the job has finished
    std::function<void()> job;
    bool busy = false; // a job was handed over and has not finished
    bool stopRequested = false;
    std::thread thread;
};
