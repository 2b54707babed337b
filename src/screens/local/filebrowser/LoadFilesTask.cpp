/*
 * Reads a folder's save files on a worker thread and collects a titled record for each one that
 * parses. Work fills loadedFiles, skipping unreadable files, and TakeLoadedFiles hands the records
 * over once the work is done.
 */
#include "screens/local/filebrowser/LoadFilesTask.h"

#include "client/Client.h"
#include "client/SaveFile.h"
#include "saves/GameSave.h"

#include <exception>
#include <utility>

namespace {

// Reads and checks one save; null when the file cannot be read or is no readable save.
std::unique_ptr<GameSave> ReadSave(const std::string& path)
{
    try {
        std::vector<unsigned char> bytes = Client::ReadWholeFile(path);
        if (bytes.empty())
            return nullptr;
        return std::make_unique<GameSave>(std::move(bytes));
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

LoadFilesTask::LoadFilesTask(std::string folder, std::string filter)
    : folder(std::move(folder)), filter(std::move(filter))
{}

LoadFilesTask::~LoadFilesTask()
{
    // Work uses this object's members, so the worker must have ended before they are destroyed.
    WaitForWorker();
}

std::vector<std::unique_ptr<SaveFile>> LoadFilesTask::TakeLoadedFiles()
{
    // Leaves the member empty, so a second call returns no files.
    return std::exchange(loadedFiles, {});
}

std::string LoadFilesTask::TitleOf(const std::string& path)
{
    std::string title = path;
    const std::size_t slash = title.rfind('/');
    // Only the last extension is cut: "Saves/a.b.x" becomes "a.b". A path that ends in a slash
    // keeps its folders.
    if (slash != std::string::npos && slash + 1 < title.size())
        title.erase(0, slash + 1);
    const std::size_t dot = title.rfind('.');
    if (dot != std::string::npos)
        title.erase(dot);
    return title;
}

bool LoadFilesTask::Work()
{
    const std::vector<std::string> paths = Client::ListDirectory(folder, filter, Extension);
    ReportProgress(-1);
    for (const std::string& path : paths) {
        // Checked between files, so a save already being read is finished first.
        if (cancelled)
            break;
        std::unique_ptr<GameSave> save = ReadSave(path);
        if (!save)
            continue;
        auto record = std::make_unique<SaveFile>(path);
        record->SetContent(std::move(save));
        record->SetTitle(TitleOf(path));
        loadedFiles.push_back(std::move(record));
    }
    return true;
}
