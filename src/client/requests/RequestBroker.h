#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/Singleton.h"

class GameSave;
class ImageBuffer;
class RequestListener;

// Runs asynchronous requests (pictures from the static server, thumbnails rendered from saves, save-server calls)
// on one worker thread and hands their results to their listeners on the main thread, when Client::Poll calls
// DeliverCompleted. The worker exists only while there is work: a submission starts it, and it ends after more
// than two whole seconds with nothing active and nothing waiting.
//
// Locks, nested only in these orders: completed, then listeners (delivery); queue, then running (the worker's end).
class RequestBroker : public Singleton<RequestBroker>
{
public:
    enum RequestKind
    {
        KindThumbRender = 0,
        KindImage = 1,
        KindWeb = 2, // web and save-server calls
    };

    enum StepResult
    {
        StepDone = 0,      // finished: the worker moves it, with the requests merged into it, to the completed queue
        StepPending = 1,   // step it again next pass
        StepCancelled = 2, // treated as pending
        StepFailed = 3,
        StepMerged = 4, // it became a child of mergeTarget and leaves the active list
    };

    class Request
    {
    public:
        explicit Request(RequestKind kind);
        virtual ~Request();
        Request(const Request&) = delete;
        Request& operator=(const Request&) = delete;

        // Runs on the worker.
        virtual StepResult Step(RequestBroker& broker);
        // Frees the result (and those of the children) when it will never be delivered.
        virtual void DiscardResult();

        int Identifier = 0; // given back with the result
        RequestKind Kind;
        // Owned by the request until it is delivered; its type depends on the kind.
        void* Result = nullptr;
        int ListenerID = 0;
        RequestListener* Listener = nullptr;            // observed only: it is called only while its key is registered
        std::vector<std::unique_ptr<Request>> Children; // identical requests served by this one's download
        Request* mergeTarget = nullptr;                 // set by a step that returns StepMerged
    };

    using ListenerKey = std::pair<int, const RequestListener*>;
    using CachedImage = std::pair<std::string, std::unique_ptr<ImageBuffer>>;

    static constexpr int MaxActiveRequests = 6;
    static constexpr int ImageCacheSize = 256;
    // The cache also drops its oldest pictures to keep their pixels within this many bytes, whatever the server sends.
    static constexpr std::size_t ImageCacheBytes = 32u << 20;
    // The worker ends once more than this many whole seconds have passed with nothing active.
    static constexpr long long WorkerIdleSeconds = 2;

    RequestBroker();
    ~RequestBroker() override;

    ListenerKey RegisterListener(RequestListener* listener);
    void UnregisterListener(const RequestListener* listener);
    bool IsListenerRegistered(int listenerId, const RequestListener* listener) const;

    // Takes the request over, registers the listener for it and makes sure a worker runs.
    void Submit(std::unique_ptr<Request> request, RequestListener* listener, int identifier);
    void EnsureWorker();
    void QueueCompleted(std::unique_ptr<Request> request);
    // Main thread: hands every completed result to its listener, or frees it when the listener has gone.
    void DeliverCompleted();
    // Stops the worker and drops the active requests; waiting and completed ones stay untouched.
    void StopWorker();
    bool WorkerRunning() const;

    // Pictures from the static content server, resized to fit width x height (-1 for one side: it follows from the
    // other); the listener receives an ImageBuffer.
    void FetchImage(const std::string& url, int width, int height, RequestListener* listener);
    void FetchSaveThumbnail(int saveId, int saveDate, int width, int height, RequestListener* listener);
    void FetchSaveThumbnail(int saveId, int width, int height, RequestListener* listener);
    void FetchAvatar(const std::string& userName, int width, int height, RequestListener* listener);
    // Renders a copy of the save; the listener receives an ImageBuffer. Without flags, decorations and fire are on.
    void RenderSaveThumbnail(const GameSave* save, bool decorations, bool fire, int width, int height,
                             RequestListener* listener);
    void RenderSaveThumbnail(const GameSave* save, int width, int height, RequestListener* listener);

    // The worker's own state, for the requests it steps.
    const std::vector<std::unique_ptr<Request>>& ActiveRequests() const { return activeRequests; }
    const ImageBuffer* FindCachedImage(const std::string& url) const;
    // Keeps the picture, dropping the oldest ones while the cache is full by count or by bytes.
    const ImageBuffer& CacheImage(std::string url, std::unique_ptr<ImageBuffer> picture);

private:
    static void WorkerEntry(RequestBroker* broker);
    void WorkerLoop();
    void StepActiveRequests();
    void NotifyFailed(const Request& request);
    bool IsKeyRegisteredLocked(const ListenerKey& key) const;
    void JoinWorker();

    mutable std::mutex listenersLock;
    mutable std::mutex runningLock;
    std::mutex queueLock;
    std::mutex completedLock;

    std::thread workerThread;
    bool running = false;
    bool workerUnjoined = false;
    std::vector<ListenerKey> listeners;
    std::deque<CachedImage> imageCache;
    std::size_t imageCacheBytes = 0; // the pixels of every cached picture
    std::deque<std::unique_ptr<Request>> completedRequests;
    std::vector<std::unique_ptr<Request>> newRequests;
    std::vector<std::unique_ptr<Request>> activeRequests;
};

// The decimal text of the number.
std::string FormatInteger(int value);

// Addresses on the static content server at the host ("name" or "name:port"). The date is left out when it is 0; the
// user name is percent-encoded but for letters, digits and "-_.~", so it stays one segment of the path.
std::string SaveThumbnailUrl(const std::string& host, int saveId, int saveDate);
std::string AvatarUrl(const std::string& host, const std::string& userName);
