#pragma once

#include "ui/tasks/Task.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class Client;
class TaskWindow;
class UpdateActivity;

// The last step of an update: puts the new executable in place of the running program and starts it; returns only
// when that failed (non-zero) or when nothing had to be restarted (zero).
using UpdateInstallStep = std::function<int(const char* bytes, int length)>;

// Downloads the offered update, checks and unpacks it, marks the update as pending and installs it.
class UpdateDownloadTask : public Task
{
public:
    UpdateDownloadTask(UpdateActivity* activity, std::string url, Client& client, UpdateInstallStep install);
    // Breaks a download still running off, so that quitting does not wait for the server.
    ~UpdateDownloadTask() override;

    // The activity goes before the task when it has finished; it then tells the task so.
    void ForgetActivity() { activity = nullptr; }
    const std::string& Url() const { return url; }

protected:
    bool Work() override;
    void ErrorChanged() override;
    void Finished() override;

private:
    bool Download(std::string& body);
    bool Install(std::vector<char> executable);

    UpdateActivity* activity;
    std::string url;
    Client& client;
    // What the offer names, the server's host and the key are read once, on the main thread.
    std::string updateKey;
    UpdateInstallStep install;
    std::atomic<bool> stopping = false;
};

// The updater: a download in a task window, and on failure a prompt after which the program ends. Created with new
// by the game screen; nobody keeps a pointer to it, and it deletes itself once it has finished. When the program
// quits while it runs, the task window takes it along.
class UpdateActivity
{
public:
    static constexpr const char* PendingPreference = "version.update";

    UpdateActivity();
    // The client's update offer and settings name the download; the install step replaces the program.
    UpdateActivity(Client& client, UpdateInstallStep install);
    virtual ~UpdateActivity();
    UpdateActivity(const UpdateActivity&) = delete;
    UpdateActivity& operator=(const UpdateActivity&) = delete;

    virtual void TaskFinished(Task* task);
    virtual void NotifyError(Task* task);

    // The task window goes with the window stack; the task, and this activity with it, go with the task window.
    void ForgetTask() { task = nullptr; }

private:
    class ErrorMessageCallback;
    void End();

    UpdateDownloadTask* task = nullptr; // owned by the task window
    TaskWindow* taskWindow = nullptr;
    // Lets the failure prompt, which may outlive the activity at shutdown, see whether it is still there.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
