#pragma once

class Task;

// Told on the main thread what a task's last synchronisation changed; reads the values through the task.
class TaskListener
{
public:
    virtual void NotifyTaskDone(Task* task);
    virtual void NotifyTaskError(Task* task);
    virtual void NotifyTaskProgress(Task* task);
    virtual void NotifyTaskStatus(Task* task);
    virtual ~TaskListener() = default;
};
