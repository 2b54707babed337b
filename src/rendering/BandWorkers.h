#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A few threads that draw horizontal bands of the picture beside the thread that asks, started with their owner and
// joined with it. Each band is one call of the job; band 0 runs on the calling thread.
class BandWorkers
{
public:
    explicit BandWorkers(int bands);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    int Bands() const { return static_cast<int>(threads.size()) + 1; }
    // Calls job(band) once for every band and returns when every call has returned.
    void Run(const std::function<void(int band)>& job);

private:
    std::mutex mutex;
    std::condition_variable wake;     // the helpers wait here for a job or the stop
    std::condition_variable finished; // Run waits here for the helpers' bands
    const std::function<void(int)>* job = nullptr;
    unsigned long long round = 0; // counts the jobs handed out, so that each helper runs each job once
    int running = 0;              // helpers still on the current job
    bool stopping = false;
    std::vector<std::thread> threads;

    void Serve(int band);
};
