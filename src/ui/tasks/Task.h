#pragma once

#include <mutex>
#include <string>
#include <thread>

class TaskListener;

// One job on a thread of its own. The job reports progress, status and errors into worker-side copies under the
// task's mutex; the window that shows the task calls SyncFromWorker once per tick on the main thread, which takes
// the values over, tells the listener what changed and joins the thread once the job has returned.
//
// A subclass whose Work reads its own members calls WaitForWorker first thing in its destructor, so that the job
// never outlives them.
class Task
{
public:
    Task() = default;
    virtual ~Task();

    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // The listener is told the current progress and status at once. Not owned; null for none.
    void SetListener(TaskListener* listener);
    // Starts the job. A run that has not been synchronised to its end yet is waited for first.
    void Launch();
    void SyncFromWorker();

    int CurrentProgress() const { return progress; } // 0 to 100; negative when progress cannot be measured
    std::string CurrentStatus() const { return status; }
    std::string LastError() const { return error; }
    bool IsFinished() const { return done; }
    bool Succeeded() const { return success; }

protected:
    virtual void BeforeWork();
    virtual void AfterWork();
    // The job, on the worker thread; returns whether it succeeded. An exception it throws counts as a failure with
    // the exception's text as the error.
    virtual bool Work();
    // For the job only, between Launch and its return.
    virtual void ReportProgress(int value);
    virtual void ReportError(const std::string& text);
    virtual void ReportStatus(const std::string& text);
    virtual void ProgressChanged();
    virtual void ErrorChanged();
    virtual void StatusChanged();
    virtual void Finished();

    // Blocks until a running job has returned and joins its thread; the values it left are kept for the next
    // synchronisation.
    void WaitForWorker();
    TaskListener* Listener() const { return listener; }

private:
    static void TaskThreadMain(Task* task);

    int progress = 0;
    bool done = false;
    bool success = false;
    std::string status;
    std::string error;

    int workerProgress = 0;
    bool workerDone = false;
    bool workerSuccess = false;
    std::string workerStatus;
    std::string workerError;

    TaskListener* listener = nullptr;
    std::thread thread;
    std::mutex mutex; // guards the worker-side values
};
