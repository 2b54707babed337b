#pragma once

#include "ui/tasks/Task.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class SaveFile;

// Lists a folder's saves and reads each one on the task's thread. It keeps its own copies of the folder and the
// filter, and the records it reads stay with it until the browser takes them, so the job never reaches into the
// window that started it.
class LoadFilesTask : public Task
{
public:
    static constexpr const char* Extension = ".kvb";

    LoadFilesTask(std::string folder, std::string filter);
    ~LoadFilesTask() override;

    // Hands the records over; the list is empty afterwards. Only once the task has finished.
    std::vector<std::unique_ptr<SaveFile>> TakeLoadedFiles();
    // Asks the job to stop before the next file; whatever it read so far is dropped with the task.
    void Cancel() { cancelled = true; }

    // The title shown for a save file: its name without the folders and without the extension.
    static std::string TitleOf(const std::string& path);

protected:
    bool Work() override;

private:
    const std::string folder;
    const std::string filter;
    std::vector<std::unique_ptr<SaveFile>> loadedFiles;
    std::atomic<bool> cancelled = false;
};
