#include "client/http/FetchJob.h"

#include "base/Clock.h"
#include "client/http/HttpForms.h"

#include <cstdlib>

namespace {

// A worker that has polled no job for longer than this ends.
constexpr long long IdleEndSeconds = 30;

} // namespace

FetchJob::FetchJob(std::string url, bool keepAlive) : url(std::move(url)), keepAlive(keepAlive)
{
    FetchJobRunner::Instance().Enqueue(this);
}

FetchJob::~FetchJob()
{
    if (context != nullptr && (keepAlive || cancelled))
        HttpReleaseRequest(context);
    std::free(result);
}

void FetchJob::SetCredentials(const std::string& newUserId, const std::string& newSession)
{
    if (newUserId != "0")
        userId = newUserId;
    session = newSession;
}

void FetchJob::AddFormField(const std::string& name, const std::string& value)
{
    SetFormFields({{name, value}});
}

void FetchJob::SetFormFields(const std::map<std::string, std::string>& fields)
{
    boundary = ChooseFormBoundary(fields, "");
    formBody = BuildFormBody(fields, boundary);
}

void FetchJob::Begin()
{
    FetchJobRunner& runner = FetchJobRunner::Instance();
    HttpRequestContext* request;
    runner.LockJobs();
    const bool busy = started || done;
    request = context;
    runner.UnlockJobs();
    if (busy)
        return;
    request = HttpBeginRequest(request, url.c_str(), formBody.empty() ? nullptr : formBody.c_str(),
                               static_cast<int>(formBody.size()), keepAlive);
    HttpLimitReply(request, replyLimit);
    if (!userId.empty() || !session.empty())
        HttpAppendAuthHeaders(request, userId.c_str(), session.c_str());
    if (!boundary.empty())
        HttpSetFormBoundary(request, boundary.c_str());
    runner.LockJobs();
    context = request;
    started = true;
    runner.UnlockJobs();
}

bool FetchJob::Restart(const std::string& newUrl)
{
    FetchJobRunner& runner = FetchJobRunner::Instance();
    if (!keepAlive || !IsDone() || IsCancelled())
        return false;
    url = newUrl;
    runner.LockJobs();
    done = false;
    runner.UnlockJobs();
    Begin();
    runner.EnsureThread();
    return true;
}

char* FetchJob::TakeResult(int* length, int* outStatus)
{
    FetchJobRunner& runner = FetchJobRunner::Instance();
    for (;;) {
        runner.LockJobs();
        if (cancelled) {
            runner.UnlockJobs();
            return nullptr;
        }
        if (done)
            break;
        runner.UnlockJobs();
        SleepMilliseconds(1);
    }
    started = false;
    if (length != nullptr)
        *length = resultLength;
    if (outStatus != nullptr)
        *outStatus = status;
    char* taken = result;
    result = nullptr;
    if (!keepAlive)
        cancelled = true;
    runner.UnlockJobs();
    return taken;
}

void FetchJob::GetProgress(int* total, int* received)
{
    FetchJobRunner& runner = FetchJobRunner::Instance();
    runner.LockJobs();
    if (done || !started || context == nullptr) {
        *total = 0;
        *received = 0;
    } else {
        HttpGetProgress(context, total, received);
    }
    runner.UnlockJobs();
}

bool FetchJob::IsDone()
{
    const std::lock_guard lock(FetchJobRunner::Instance().jobLock);
    return done;
}

bool FetchJob::IsCancelled()
{
    const std::lock_guard lock(FetchJobRunner::Instance().jobLock);
    return cancelled;
}

bool FetchJob::IsStarted()
{
    const std::lock_guard lock(FetchJobRunner::Instance().jobLock);
    return started;
}

void FetchJob::Abort()
{
    const std::lock_guard lock(FetchJobRunner::Instance().jobLock);
    cancelled = true;
}

FetchJobRunner& FetchJobRunner::Instance()
{
    static FetchJobRunner runner;
    return runner;
}

FetchJobRunner::~FetchJobRunner()
{
    Stop();
    runningJobs.clear();
}

void FetchJobRunner::Enqueue(FetchJob* job)
{
    {
        const std::lock_guard lock(jobLock);
        newJobs.emplace_back(job);
    }
    EnsureThread();
}

void FetchJobRunner::EnsureThread()
{
    const std::lock_guard lock(runningLock);
    if (!running && !stopped)
        StartWorker();
}

void FetchJobRunner::LaunchThread()
{
    const std::lock_guard lock(runningLock);
    if (workerStarted)
        worker.join();
    running = true;
    lastActivity = WallClockSeconds();
    workerStarted = true;
    worker = std::thread(ThreadEntry, this);
}

void FetchJobRunner::StartWorker()
{
    if (workerStarted)
        worker.join();
    workerStarted = true;
    running = true;
    lastActivity = WallClockSeconds();
    worker = std::thread(ThreadEntry, this);
}

void FetchJobRunner::LockJobs()
{
    jobLock.lock();
}

void FetchJobRunner::UnlockJobs()
{
    jobLock.unlock();
}

void FetchJobRunner::Stop()
{
    std::thread ending;
    {
        const std::lock_guard runningGuard(runningLock);
        const std::lock_guard jobGuard(jobLock);
        while (!newJobs.empty()) {
            runningJobs.push_back(std::move(newJobs.front()));
            newJobs.pop_front();
        }
        // A job that its owner still holds ends as a request the network refused and stays until the owner takes
        // or aborts it: the owner's pointer must never dangle, whatever the order of shutdown.
        for (auto job = runningJobs.begin(); job != runningJobs.end();) {
            FetchJob& current = **job;
            if (current.context != nullptr)
                HttpAbortRequest(current.context);
            if (current.cancelled) {
                job = runningJobs.erase(job);
                continue;
            }
            if (!current.done) {
                HttpReleaseRequest(current.context);
                current.context = nullptr;
                current.status = HttpNetworkNotAvailable;
                current.done = true;
            }
            ++job;
        }
        stopped = true;
        if (workerStarted) {
            ending = std::move(worker);
            workerStarted = false;
        }
    }
    if (ending.joinable())
        ending.join();
}

void FetchJobRunner::Resume()
{
    const std::lock_guard runningGuard(runningLock);
    if (!stopped)
        return;
    stopped = false;
    running = false;
    bool waiting;
    {
        const std::lock_guard jobGuard(jobLock);
        waiting = !newJobs.empty();
    }
    if (waiting)
        StartWorker();
}

bool FetchJobRunner::IsRunning()
{
    const std::lock_guard lock(runningLock);
    return running && !stopped;
}

void FetchJobRunner::ThreadEntry(FetchJobRunner* runner)
{
    runner->RunLoop();
}

int FetchJobRunner::PollJobs()
{
    const std::lock_guard runningGuard(runningLock);
    int busy = 0;
    for (auto job = runningJobs.begin(); job != runningJobs.end();) {
        const std::lock_guard jobGuard(jobLock);
        FetchJob& current = **job;
        if (current.cancelled) {
            if (current.context != nullptr && current.started)
                HttpAbortRequest(current.context);
            job = runningJobs.erase(job);
            continue;
        }
        if (current.started && !current.done) {
            if (HttpPollRequest(current.context) != 0) {
                current.result = HttpFinishRequest(current.context, &current.status, &current.resultLength);
                current.done = true;
                if (!current.keepAlive)
                    current.context = nullptr;
            }
            lastActivity = WallClockSeconds();
            ++busy;
        }
        ++job;
    }
    return busy;
}

void FetchJobRunner::RunLoop()
{
    while (!stopped) {
        {
            const std::lock_guard runningGuard(runningLock);
            const std::lock_guard jobGuard(jobLock);
            while (!newJobs.empty()) {
                runningJobs.push_back(std::move(newJobs.front()));
                newJobs.pop_front();
            }
        }
        const int busy = PollJobs();
        if (WallClockSeconds() - lastActivity > IdleEndSeconds && busy == 0) {
            const std::lock_guard runningGuard(runningLock);
            const std::lock_guard jobGuard(jobLock);
            if (newJobs.empty()) {
                running = false;
                return;
            }
        }
        SleepMilliseconds(1);
    }
}
