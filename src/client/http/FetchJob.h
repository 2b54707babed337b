#pragma once

// Download jobs: HTTP requests that run in the background on one worker thread and are polled by their owner. A job
// belongs to the runner from its construction on; its owner keeps a pointer that it must not use after aborting the
// job or, for a job without keep-alive, after taking its result.

#include "client/http/HttpClient.h"

#include <atomic>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class FetchJob
{
public:
    // Hands the job to the runner.
    FetchJob(std::string url, bool keepAlive);
    FetchJob(const FetchJob&) = delete;
    FetchJob& operator=(const FetchJob&) = delete;

    // A user id of "0" stands for nobody and is not sent.
    void SetCredentials(const std::string& userId, const std::string& session);
    void AddFormField(const std::string& name, const std::string& value);
    void SetFormFields(const std::map<std::string, std::string>& fields);
    // The most the reply body may hold, given before the job begins (HttpLimitReply); by default the largest.
    void LimitReply(std::size_t bytes) { replyLimit = bytes; }

    void Begin();
    // Starts a finished kept-alive job again on a new address; false for any other job.
    bool Restart(const std::string& newUrl);
    // The reply body (free it with free), or none for a cancelled job, whose out arguments stay as they are.
    char* TakeResult(int* length, int* status);
    // The request's announced length and the bytes received; 0 and 0 when done or not started.
    void GetProgress(int* total, int* received);
    bool IsDone();
    bool IsCancelled();
    bool IsStarted();
    // Gives the job up; the runner closes and deletes it.
    void Abort();

private:
    friend class FetchJobRunner;
    friend struct std::default_delete<FetchJob>;
    ~FetchJob();

    std::string url;
    HttpRequestContext* context = nullptr; // the request while it runs, and between requests of a kept-alive job
    bool keepAlive;
    char* result = nullptr; // from malloc
    int resultLength = 0;
    int status = 0;
    std::string formBody;
    std::string boundary;
    std::string userId;
    std::string session;
    std::size_t replyLimit = HttpLargestReplyBytes;
    bool done = false;      // the request has finished and its result waits
    bool cancelled = false; // the runner is to delete the job
    bool started = false;
};

// The one runner of the process. Its job lock guards every job's flags, context and result and the new jobs; its
// running-list lock guards the running jobs, the running flag and the worker. Where both are held, the running-list
// lock comes first.
class FetchJobRunner
{
public:
    static FetchJobRunner& Instance();
    ~FetchJobRunner();
    FetchJobRunner(const FetchJobRunner&) = delete;
    FetchJobRunner& operator=(const FetchJobRunner&) = delete;

    void Enqueue(FetchJob* job);
    void EnsureThread();
    void LaunchThread();
    void LockJobs();
    void UnlockJobs();
    // Stops the worker and every request; no job runs until the layer is started again. Jobs given up are deleted;
    // a job still held ends with 604 and no body, and is deleted once its owner takes or aborts it.
    void Stop();
    // Lets jobs run again after Stop, as the layer starts again.
    void Resume();
    // Whether a worker is running now.
    bool IsRunning();

private:
    friend class FetchJob;
    FetchJobRunner() = default;
    static void ThreadEntry(FetchJobRunner* runner);
    void RunLoop();
    // With the running-list lock held.
    void StartWorker();
    // One pass over the running jobs; how many of them were busy.
    int PollJobs();

    std::thread worker;
    std::mutex runningLock;
    std::mutex jobLock;
    bool workerStarted = false;
    std::atomic<long long> lastActivity{0};
    bool running = false;
    std::atomic<bool> stopped{false};
    std::list<std::unique_ptr<FetchJob>> runningJobs;
    std::deque<std::unique_ptr<FetchJob>> newJobs;
};
