/*
 * Checks how a task's worker thread hands progress, status, errors and its result to the main
 * thread. The worker's reports reach a listener when the main thread calls SyncFromWorker, so the
 * tests hold the worker at gates to fix what is there to be seen at each call. ScriptedTask runs a
 * lambda as the job and RecordingListener writes down the notifications in order.
 */
#include "ui/tasks/Task.h"
#include "support/Gate.h"
#include "ui/tasks/TaskListener.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Runs the given steps on the worker, each with the task's report functions at hand.
class ScriptedTask : public Task
{
public:
    // Being nested, it has the same access to the task's report functions as ScriptedTask itself,
    // which lets a plain lambda call them.
    struct Reports
    {
        ScriptedTask& task;
        void Progress(int value) { task.ReportProgress(value); }
        void Status(const std::string& text) { task.ReportStatus(text); }
        void Error(const std::string& text) { task.ReportError(text); }
    };
    explicit ScriptedTask(std::function<bool(Reports&)> job) : job(std::move(job)) {}
    // Must wait here rather than leave it to the base destructor: job and calls are destroyed
    // before that runs, and the worker may still be using job.
    ~ScriptedTask() override { WaitForWorker(); }

    void BeforeWork() override { calls.push_back("BeforeWork"); }
    void AfterWork() override { calls.push_back("AfterWork"); }
    bool Work() override
    {
        // Lives on the worker's stack for the length of the job, so a job must not keep the
        // reference.
        Reports reports{*this};
        return job(reports);
    }

    std::vector<std::string> calls; // main thread only

private:
    std::function<bool(Reports&)> job;
};

class RecordingListener : public TaskListener
{
public:
    void NotifyTaskDone(Task*) override { calls.push_back("Done"); }
    void NotifyTaskError(Task* task) override { calls.push_back("Error:" + task->LastError()); }
    void NotifyTaskProgress(Task* task) override
    {
        calls.push_back("Progress:" + std::to_string(task->CurrentProgress()));
    }
    void NotifyTaskStatus(Task* task) override { calls.push_back("Status:" + task->CurrentStatus()); }
    std::vector<std::string> calls;
};

// Synchronises once per tick, as the window showing the task does, until the task is done.
void SyncUntilDone(Task& task)
{
    // Spins without sleeping until the job ends, so any gate the job waits on must be opened
    // before this is called.
    while (!task.IsFinished())
        task.SyncFromWorker();
}

} // namespace

TEST(TaskThreads, SeesOnlyTheValuesPresentAtEachSynchronisation)
{
    // Declared before the task, so they outlive the worker, which the task's destructor waits for.
    Gate reported, checked;
    ScriptedTask task([&](ScriptedTask::Reports& report) {
        report.Progress(10);
        report.Progress(20);
        report.Progress(30);
        report.Status("Working");
        reported.Open();
        checked.Wait();
        report.Status("Working"); // the same text again raises nothing
        return true;
    });
    RecordingListener listener;
    task.SetListener(&listener);
    // Setting a listener tells it the current values at once, here the initial 0 and empty text.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"Progress:0", "Status:"}));
    listener.calls.clear();

    task.Launch();
    // Without this wait the synchronisation could come after 10 or 20, or before any report. With
    // it, 30 has replaced both.
    reported.Wait();
    task.SyncFromWorker();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"Progress:30", "Status:Working"}));
    // Certain, because the worker is still held at the second gate.
    EXPECT_FALSE(task.IsFinished());
    checked.Open();
    SyncUntilDone(task);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"Progress:30", "Status:Working", "Done"}));
    EXPECT_TRUE(task.Succeeded());
    EXPECT_EQ(task.calls, (std::vector<std::string>{"BeforeWork", "AfterWork"}));

    // Once done, further synchronisations do nothing.
    task.SyncFromWorker();
    EXPECT_EQ(listener.calls.size(), 3u);
}

TEST(TaskThreads, AFailureReportsErrorThenStatusThenDone)
{
    Gate ready;
    ScriptedTask task([&](ScriptedTask::Reports& report) {
        // Holds back the reports until the listener is set and its initial entries are cleared, as
        // the task is already running by then.
        ready.Wait();
        report.Error("Disk full");
        report.Status("Saving");
        return false;
    });
    RecordingListener listener;
    task.Launch();
    task.SetListener(&listener);
    listener.calls.clear();
    ready.Open();
    SyncUntilDone(task);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"Error:Disk full", "Status:Saving", "Done"}));
    EXPECT_FALSE(task.Succeeded());
    EXPECT_EQ(task.LastError(), "Disk full");
}

TEST(TaskThreads, AnExceptionFromTheJobIsAFailureWithItsText)
{
    // The return type is spelled out because a lambda that just throws would deduce void, which
    // does not convert to a function returning bool.
    ScriptedTask task([](ScriptedTask::Reports&) -> bool { throw std::runtime_error("Bad header"); });
    RecordingListener listener;
    task.SetListener(&listener);
    task.Launch();
    SyncUntilDone(task);
    EXPECT_FALSE(task.Succeeded());
    EXPECT_EQ(task.LastError(), "Bad header");
    EXPECT_EQ(listener.calls.back(), "Done");
}

TEST(TaskThreads, DefaultJobCountsToNinetyNine)
{
    // The plain class, whose own Work supplies the job.
    Task task;
    task.Launch();
    SyncUntilDone(task);
    EXPECT_EQ(task.CurrentProgress(), 99);
    EXPECT_EQ(task.CurrentStatus(), "Fake progress");
    EXPECT_TRUE(task.Succeeded());

    // A second run starts from 0 and an empty status on the main side.
    task.Launch();
    // Holds however fast the new worker is, since the main side's values change in SyncFromWorker
    // and none has run yet.
    EXPECT_EQ(task.CurrentProgress(), 0);
    EXPECT_EQ(task.CurrentStatus(), "");
    SyncUntilDone(task);
    EXPECT_TRUE(task.Succeeded());
}

TEST(TaskThreads, DeletingARunningTaskWaitsForItsJob)
{
    Gate started;
    // Atomic because the worker writes it, and outside the inner scope so it can be read once the
    // task is gone.
    std::atomic<bool> returned{false};
    {
        ScriptedTask task([&](ScriptedTask::Reports& report) {
            started.Open();
            for (int i = 0; i < 1000; ++i)
                report.Progress(i);
            returned = true;
            return true;
        });
        task.Launch();
        // Makes sure the job is under way before the scope ends and the destructor runs.
        started.Wait();
    }
    // Nothing synchronised with the task, so the destructor's wait alone accounts for the job
    // having finished.
    EXPECT_TRUE(returned);
}
