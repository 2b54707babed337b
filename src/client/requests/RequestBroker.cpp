#include "client/requests/RequestBroker.h"

#include <algorithm>
#include <iostream>
#include <system_error>

#include "base/Clock.h"
#include "client/requests/RequestListener.h"
#include "graphics/ImageBuffer.h"
#include "rendering/SaveRenderer.h"

namespace {

// Built before main, so that it outlives the window manager and every window, button and screen built later: their
// destructors unregister from it at exit.
[[maybe_unused]] const RequestBroker& builtBeforeMain = RequestBroker::Instance();

} // namespace

RequestBroker::Request::Request(RequestKind kind) : Kind(kind) {}

RequestBroker::Request::~Request() = default;

RequestBroker::StepResult RequestBroker::Request::Step(RequestBroker&)
{
    return StepFailed;
}

void RequestBroker::Request::DiscardResult()
{
    for (const std::unique_ptr<Request>& child : Children)
        child->DiscardResult();
}

// Thumbnail requests render on the worker with the process's save renderer, so that renderer is built first: it is
// then destroyed after the broker, whose destructor stops the worker.
RequestBroker::RequestBroker()
{
    SaveRenderer::Instance();
}

RequestBroker::~RequestBroker()
{
    StopWorker();
    for (const std::unique_ptr<Request>& request : newRequests)
        request->DiscardResult();
    for (const std::unique_ptr<Request>& request : completedRequests)
        request->DiscardResult();
}

RequestBroker::ListenerKey RequestBroker::RegisterListener(RequestListener* listener)
{
    const ListenerKey key{listener->ListenerID, listener};
    std::lock_guard lock(listenersLock);
    listeners.push_back(key);
    return key;
}

void RequestBroker::UnregisterListener(const RequestListener* listener)
{
    std::lock_guard lock(listenersLock);
    if (listeners.empty())
        return;
    const ListenerKey key{listener->ListenerID, listener};
    listeners.erase(std::remove(listeners.begin(), listeners.end(), key), listeners.end());
}

bool RequestBroker::IsListenerRegistered(int listenerId, const RequestListener* listener) const
{
    std::lock_guard lock(listenersLock);
    return IsKeyRegisteredLocked({listenerId, listener});
}

bool RequestBroker::IsKeyRegisteredLocked(const ListenerKey& key) const
{
    return std::find(listeners.begin(), listeners.end(), key) != listeners.end();
}

void RequestBroker::Submit(std::unique_ptr<Request> request, RequestListener* listener, int identifier)
{
    if (listener)
        request->ListenerID = RegisterListener(listener).first;
    request->Listener = listener;
    request->Identifier = identifier;
    {
        std::lock_guard lock(queueLock);
        newRequests.push_back(std::move(request));
    }
    EnsureWorker();
}

void RequestBroker::EnsureWorker()
{
    std::lock_guard lock(runningLock);
    if (running)
        return;
    // A worker that has ended has already cleared the flag and is returning: the join only waits for its exit.
    if (workerUnjoined) {
        workerThread.join();
        workerUnjoined = false;
    }
    try {
        workerThread = std::thread(WorkerEntry, this);
    } catch (const std::system_error& error) {
        // The requests wait for the next submission to try again.
        std::cerr << "RequestBroker: cannot start the worker: " << error.what() << std::endl;
        return;
    }
    // Set here and nowhere else but at the worker's end, so that a worker that is only starting cannot undo a
    // StopWorker that came first.
    running = true;
    workerUnjoined = true;
}

bool RequestBroker::WorkerRunning() const
{
    std::lock_guard lock(runningLock);
    return running;
}

void RequestBroker::QueueCompleted(std::unique_ptr<Request> request)
{
    std::lock_guard lock(completedLock);
    completedRequests.push_back(std::move(request));
}

void RequestBroker::DeliverCompleted()
{
    std::lock_guard completedHeld(completedLock);
    while (!completedRequests.empty()) {
        const std::unique_ptr<Request> request = std::move(completedRequests.front());
        completedRequests.pop_front();
        bool registered = false;
        {
            std::lock_guard lock(listenersLock);
            registered = request->Listener && IsKeyRegisteredLocked({request->ListenerID, request->Listener});
        }
        if (registered) {
            void* result = request->Result;
            request->Result = nullptr;
            request->Listener->OnRequestDone(result, request->Identifier);
        } else {
            request->DiscardResult();
        }
    }
}

void RequestBroker::StopWorker()
{
    JoinWorker();
    for (const std::unique_ptr<Request>& request : activeRequests)
        request->DiscardResult();
    activeRequests.clear();
}

void RequestBroker::JoinWorker()
{
    bool unjoined = false;
    {
        std::lock_guard lock(runningLock);
        running = false;
        unjoined = workerUnjoined;
        workerUnjoined = false;
    }
    // A running worker sees the cleared flag at its next pass and returns.
    if (unjoined)
        workerThread.join();
}

void RequestBroker::WorkerEntry(RequestBroker* broker)
{
    try {
        broker->WorkerLoop();
    } catch (...) {
        // Nothing may leave the thread. The active requests stay for the next worker.
        std::lock_guard lock(broker->runningLock);
        broker->running = false;
    }
}

void RequestBroker::WorkerLoop()
{
    long long idleSince = WallClockSeconds();
    for (;;) {
        if (activeRequests.empty() && WallClockSeconds() - idleSince > WorkerIdleSeconds) {
            std::lock_guard queueHeld(queueLock);
            std::lock_guard runningHeld(runningLock);
            if (newRequests.empty()) {
                running = false;
                return;
            }
            idleSince = WallClockSeconds();
        }
        {
            std::lock_guard lock(runningLock);
            if (!running)
                return;
        }
        if (!activeRequests.empty()) {
            StepActiveRequests();
            idleSince = WallClockSeconds();
        }
        {
            std::lock_guard lock(queueLock);
            auto next = newRequests.begin();
            while (next != newRequests.end() && activeRequests.size() < MaxActiveRequests)
                activeRequests.push_back(std::move(*next++));
            newRequests.erase(newRequests.begin(), next);
        }
        SleepMilliseconds(1);
    }
}

void RequestBroker::StepActiveRequests()
{
    for (std::size_t index = 0; index < activeRequests.size();) {
        Request& request = *activeRequests[index];
        StepResult result = StepFailed;
        try {
            result = request.Step(*this);
        } catch (...) {
            // A reply that breaks a parser, or memory that runs out, fails the one request.
            result = StepFailed;
        }
        if (result == StepMerged && !request.mergeTarget)
            result = StepFailed;
        if (result == StepPending || result == StepCancelled) {
            ++index;
            continue;
        }
        std::unique_ptr<Request> finished = std::move(activeRequests[index]);
        activeRequests.erase(activeRequests.begin() + static_cast<std::ptrdiff_t>(index));
        if (result == StepDone) {
            std::vector<std::unique_ptr<Request>> children = std::move(finished->Children);
            finished->Children.clear();
            QueueCompleted(std::move(finished));
            for (std::unique_ptr<Request>& child : children)
                QueueCompleted(std::move(child));
        } else if (result == StepMerged) {
            NotifyFailed(*finished);
            Request* parent = finished->mergeTarget;
            parent->Children.push_back(std::move(finished));
        } else {
            NotifyFailed(*finished);
            finished->DiscardResult();
        }
    }
}

void RequestBroker::NotifyFailed(const Request& request)
{
    // Held through the call, so that the listener cannot finish unregistering, and go, meanwhile.
    std::lock_guard lock(listenersLock);
    if (!request.Listener || !IsKeyRegisteredLocked({request.ListenerID, request.Listener}))
        return;
    try {
        request.Listener->OnRequestFailed(request.Identifier);
    } catch (...) {
        // A listener's failure to take the notice changes nothing for the broker.
    }
}

const ImageBuffer* RequestBroker::FindCachedImage(const std::string& url) const
{
    for (const CachedImage& entry : imageCache) {
        if (entry.first == url)
            return entry.second.get();
    }
    return nullptr;
}

const ImageBuffer& RequestBroker::CacheImage(std::string url, std::unique_ptr<ImageBuffer> picture)
{
    const auto bytesOf = [](const ImageBuffer& image) { return image.pixels.size() * sizeof(uint32_t); };
    const std::size_t bytes = bytesOf(*picture);
    while (!imageCache.empty() && (imageCache.size() >= ImageCacheSize || imageCacheBytes + bytes > ImageCacheBytes)) {
        imageCacheBytes -= bytesOf(*imageCache.front().second);
        imageCache.pop_front();
    }
    imageCacheBytes += bytes;
    imageCache.emplace_back(std::move(url), std::move(picture));
    return *imageCache.back().second;
}

std::string FormatInteger(int value)
{
    return std::to_string(value);
}
