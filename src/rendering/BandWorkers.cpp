/*
 * Shares one job at a time between the calling thread and a fixed set of helpers: Run publishes it
 * under the mutex, draws band 0 and waits until the helpers in Serve have counted running down to
 * 0.
 */
#include "rendering/BandWorkers.h"

BandWorkers::BandWorkers(int bands)
{
    for (int band = 1; band < bands; band++)
        threads.emplace_back([this, band] { Serve(band); });
}

BandWorkers::~BandWorkers()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

void BandWorkers::Run(const std::function<void(int band)>& work)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        job = &work;
        running = static_cast<int>(threads.size());
        round++;
    }
    wake.notify_all();
    work(0);
    std::unique_lock<std::mutex> lock(mutex);
    finished.wait(lock, [this] { return running == 0; });
    job = nullptr;
}

void BandWorkers::Serve(int band)
{
    unsigned long long done = 0;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        // Comparing rounds lets a helper that starts late, or is not yet back to waiting, still
        // find the job.
        wake.wait(lock, [&] { return stopping || round != done; });
        if (stopping)
            return;
        done = round;
        const std::function<void(int)>* current = job;
        lock.unlock();
        (*current)(band);
        lock.lock();
        if (--running == 0)
            finished.notify_one();
    }
}
