#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A few helper threads that take a share of a job beside the thread that hands it over: helper k (1 to Helpers())
// runs job(k). The helpers start with the first job and are joined by Stop or the destructor. Switched to one
// thread, every share runs on the calling thread inside Start, so the results must not depend on where a share
// runs. A share must touch nothing that the calling thread touches until Wait has returned.
class WorkerThreads
{
public:
    explicit WorkerThreads(int helpers);
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    int Helpers() const { return helpers; }
    // From the next job on, every share runs on the calling thread (true) or on the helpers (false).
    void SetOnOneThread(bool oneThread);

    // Waits for the job before, hands this one to the helpers and returns at once.
    void Start(std::function<void(int share)> job);
    // Returns when every share of the job handed over last has returned.
    void Wait();
    // Start, then share 0 on the calling thread, then Wait.
    void Run(const std::function<void(int share)>& job);
    // Waits for the job in hand and joins the helpers; the next job starts them again.
    void Stop();
    // How many shares the helpers have run since construction (none while switched to one thread).
    long SharesOnHelpers() const;

private:
    void Serve(int share);

    const int helpers;
    bool onOneThread = false;
    mutable std::mutex mutex;
    std::condition_variable wake;     // the helpers wait here for a job or the stop
    std::condition_variable finished; // Wait waits here for the helpers' shares
    std::function<void(int)> job;
    unsigned long long round = 0; // counts the jobs handed out, so that each helper runs each job once
    int running = 0;              // helpers still on the current job
    long sharesOnHelpers = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};
