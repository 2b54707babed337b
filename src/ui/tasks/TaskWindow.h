#pragma once

#include "ui/Window.h"
#include "ui/tasks/TaskListener.h"

#include <memory>
#include <string>

class Task;

namespace ui {
class Label;
}

// The small window that runs a task and shows its title, status and progress until it ends. It shows itself,
// starts the task and owns it; an error of the task opens an error message over it, and once the task is done the
// window closes itself as soon as it is on top.
class TaskWindow : public ui::Window, public TaskListener
{
public:
    TaskWindow(const std::string& title, std::unique_ptr<Task> task);
    ~TaskWindow() override;

    void HandleTick(float frameStep) override;
    void HandlePaint() override;
    // The desktop closes the window: it goes at once, and with it the task, whose job is waited for.
    void HandleClosing() override;

    void NotifyTaskStatus(Task* task) override;
    void NotifyTaskDone(Task* task) override;
    void NotifyTaskProgress(Task* task) override;
    void NotifyTaskError(Task* task) override;
    virtual void CloseIfTop();

    int Progress() const { return progress; }
    const std::string& ProgressText() const { return progressText; }
    float Phase() const { return phase; }
    bool IsDone() const { return done; }

private:
    std::unique_ptr<Task> task;
    std::string title;
    int progress = 0; // as last reported; -1 when it cannot be measured
    float phase = 0;  // where the block of an unmeasured bar stands, 0 to 100
    bool done = false;
    ui::Label* statusLabel = nullptr;
    std::string progressText = "0%";
};
