#pragma once

// What the broker's tests share: a listener that records what reaches it, scripted requests that stand for the
// kinds, and waits that deliver on the test's own thread until something holds.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "client/http/HttpClient.h"
#include "client/requests/RequestBroker.h"
#include "client/requests/RequestListener.h"
#include "graphics/ImageBuffer.h"
#include "support/Gate.h"

namespace brokertest {

inline RequestBroker& Broker()
{
    return RequestBroker::Instance();
}

// Calls DeliverCompleted on this thread, as Client::Poll does on the main thread, until the condition holds. The
// bound only keeps a broken build from hanging; no test relies on it.
inline bool DeliverUntil(const std::function<bool()>& condition)
{
    constexpr int SafetyBoundMilliseconds = 30000;
    const int start = MonotonicMilliseconds();
    for (;;) {
        Broker().DeliverCompleted();
        if (condition())
            return true;
        if (MonotonicMilliseconds() - start > SafetyBoundMilliseconds)
            return false;
        SleepMilliseconds(1);
    }
}

inline bool WaitUntil(const std::function<bool()>& condition)
{
    constexpr int SafetyBoundMilliseconds = 30000;
    const int start = MonotonicMilliseconds();
    while (!condition()) {
        if (MonotonicMilliseconds() - start > SafetyBoundMilliseconds)
            return false;
        SleepMilliseconds(1);
    }
    return true;
}

// Leaves no worker and nothing completed behind from an earlier test.
inline void ResetBroker()
{
    HttpStartup(nullptr);
    Broker().StopWorker();
    Broker().DeliverCompleted();
}

// Lets the worker's idle time pass at once, then waits for it to end.
inline bool IdleOutWorker()
{
    AdvanceWallClock(static_cast<int>(RequestBroker::WorkerIdleSeconds) + 1);
    return WaitUntil([] { return !Broker().WorkerRunning(); });
}

// Records every delivery and failure notice; results are taken as the given type and kept.
template <typename ResultType> class RecordingListener : public RequestListener
{
public:
    ~RecordingListener() override { RequestBroker::Instance().UnregisterListener(this); }

    void OnRequestDone(void* result, int identifier) override
    {
        results.emplace_back(static_cast<ResultType*>(result));
        doneIdentifiers.push_back(identifier);
        doneThreads.push_back(std::this_thread::get_id());
    }

    void OnRequestFailed(int identifier) override
    {
        std::lock_guard lock(failureLock);
        failedIdentifiers.push_back(identifier);
        failureThreads.push_back(std::this_thread::get_id());
    }

    std::size_t Failures() const
    {
        std::lock_guard lock(failureLock);
        return failedIdentifiers.size();
    }
    std::vector<int> FailedIdentifiers() const
    {
        std::lock_guard lock(failureLock);
        return failedIdentifiers;
    }
    std::vector<std::thread::id> FailureThreads() const
    {
        std::lock_guard lock(failureLock);
        return failureThreads;
    }

    // Delivered on the main thread only, so read there without a lock.
    std::vector<std::unique_ptr<ResultType>> results;
    std::vector<int> doneIdentifiers;
    std::vector<std::thread::id> doneThreads;

private:
    mutable std::mutex failureLock;
    std::vector<int> failedIdentifiers;
    std::vector<std::thread::id> failureThreads;
};

using ImageListener = RecordingListener<ImageBuffer>;

// What the test can see of a scripted request, also after the broker has deleted it.
struct Track
{
    std::atomic<int> steps{0};
    std::atomic<bool> release{false}; // the request finishes at its next step
    std::atomic<bool> deleted{false};
    std::atomic<bool> discarded{false};
};

// A request that stays pending until released, then ends as scripted, with an int result.
class ScriptedRequest : public RequestBroker::Request
{
public:
    enum class Ending
    {
        Done,
        Fail,
        Throw,
    };

    ScriptedRequest(std::shared_ptr<Track> track, Ending ending, int value = 0)
        : Request(RequestBroker::KindWeb), track(std::move(track)), ending(ending), value(value)
    {}
    ~ScriptedRequest() override { track->deleted = true; }

    RequestBroker::StepResult Step(RequestBroker&) override
    {
        ++track->steps;
        if (!track->release)
            return RequestBroker::StepPending;
        switch (ending) {
        case Ending::Done:
            Result = new int(value);
            return RequestBroker::StepDone;
        case Ending::Fail:
            return RequestBroker::StepFailed;
        case Ending::Throw:
            throw std::runtime_error("a reply no parser can read");
        }
        return RequestBroker::StepFailed;
    }

    void DiscardResult() override
    {
        Request::DiscardResult();
        track->discarded = true;
        delete static_cast<int*>(Result);
        Result = nullptr;
    }

private:
    std::shared_ptr<Track> track;
    Ending ending;
    int value;
};

class GateRequest : public RequestBroker::Request
{
public:
    explicit GateRequest(std::shared_ptr<Gate> gate) : Request(RequestBroker::KindWeb), gate(std::move(gate)) {}

    RequestBroker::StepResult Step(RequestBroker&) override
    {
        gate->Wait();
        return RequestBroker::StepFailed;
    }

private:
    std::shared_ptr<Gate> gate;
};

// Holds the worker in a gate from construction to destruction.
class HeldWorker
{
public:
    HeldWorker() : gate(std::make_shared<Gate>())
    {
        Broker().Submit(std::make_unique<GateRequest>(gate), nullptr, 0);
        gate->WaitEntered();
    }
    ~HeldWorker() { gate->Open(); }
    HeldWorker(const HeldWorker&) = delete;
    HeldWorker& operator=(const HeldWorker&) = delete;

private:
    std::shared_ptr<Gate> gate;
};

} // namespace brokertest
