/*
 * Runs Work on a separate thread and carries its progress, status, error and outcome back to a
 * listener. The worker writes only the worker fields, under the mutex; SyncFromWorker copies them
 * and raises the notifications on its caller's thread. It must be called repeatedly for the
 * listener to hear of changes and of the end.
 */
#include "ui/tasks/Task.h"

#include "ui/tasks/TaskListener.h"

#include <exception>

namespace {

constexpr int FakeProgressSteps = 100;

} // namespace

void TaskListener::NotifyTaskDone(Task*) {}
void TaskListener::NotifyTaskError(Task*) {}
void TaskListener::NotifyTaskProgress(Task*) {}
void TaskListener::NotifyTaskStatus(Task*) {}

Task::~Task()
{
    // Destroying a std::thread that is still joinable would terminate the program.
    WaitForWorker();
}

void Task::WaitForWorker()
{
    if (thread.joinable())
        thread.join();
}

// Replays the current progress and status to the new listener; null is allowed and silences
// notifications.
void Task::SetListener(TaskListener* newListener)
{
    listener = newListener;
    ProgressChanged();
    StatusChanged();
}

void Task::Launch()
{
    // Assigning to a joinable std::thread terminates the program, so an earlier run is joined
    // first.
    WaitForWorker();
    {
        std::lock_guard lock(mutex);
        // Left set, it would make the next sync take the previous run's end for this one's.
        workerDone = false;
    }
    done = false;
    progress = 0;
    status.clear();
    BeforeWork();
    thread = std::thread(TaskThreadMain, this);
}

void Task::TaskThreadMain(Task* task)
{
    bool result = false;
    try {
        result = task->Work();
    } catch (const std::exception& failure) {
        task->ReportError(failure.what());
    } catch (...) {
        task->ReportError("Unknown error");
    }
    // Success and completion change under one lock, so a sync never sees the end without its
    // result. An exception leaves the result false.
    std::lock_guard lock(task->mutex);
    task->workerSuccess = result;
    task->workerDone = true;
}

void Task::SyncFromWorker()
{
    if (done)
        return;
    int newProgress;
    bool newDone;
    bool newSuccess;
    std::string newStatus;
    // Copying first lets the notifications run without the lock, so listeners don't hold up the
    // worker. Values reported between two syncs are overwritten and never notified.
    std::string newError;
    {
        std::lock_guard lock(mutex);
        newProgress = workerProgress;
        newDone = workerDone;
        newSuccess = workerSuccess;
        newStatus = workerStatus;
        newError = workerError;
    }
    success = newSuccess;
    if (newProgress != progress) {
        progress = newProgress;
        ProgressChanged();
    }
    if (newError != error) {
        error = newError;
        ErrorChanged();
    }
    if (newStatus != status) {
        status = newStatus;
        StatusChanged();
    }
    if (newDone != done) {
        done = true;
        // The worker has finished its work by now, so this join is short. AfterWork and the
        // listener then run with no worker left.
        WaitForWorker();
        AfterWork();
        Finished();
    }
}

void Task::BeforeWork() {}
void Task::AfterWork() {}

bool Task::Work()
{
    ReportStatus("Fake progress");
    for (int value = 0; value < FakeProgressSteps; ++value)
        ReportProgress(value);
    return true;
}

void Task::ReportProgress(int value)
{
    std::lock_guard lock(mutex);
    workerProgress = value;
}

void Task::ReportError(const std::string& text)
{
    std::lock_guard lock(mutex);
    workerError = text;
}

void Task::ReportStatus(const std::string& text)
{
    std::lock_guard lock(mutex);
    workerStatus = text;
}

void Task::ProgressChanged()
{
    if (listener)
        listener->NotifyTaskProgress(this);
}

void Task::ErrorChanged()
{
    if (listener)
        listener->NotifyTaskError(this);
}

void Task::StatusChanged()
{
    if (listener)
        listener->NotifyTaskStatus(this);
}

void Task::Finished()
{
    if (listener)
        listener->NotifyTaskDone(this);
}
