#pragma once

#include "ui/Activity.h"
#include "ui/tasks/TaskListener.h"

#include <memory>
#include <string>
#include <vector>

class FileSelectedCallback;
class LoadFilesTask;
class SaveFile;

namespace ui {
class Label;
class ProgressBar;
class SaveButton;
class ScrollPanel;
class Textbox;
} // namespace ui

// The browser of the saves kept on this computer: it lists a folder's save files on a background task, shows a
// rendered tile for each one it could read, searches them by name, renames and deletes them, and hands a copy of
// the save the user opens to its callback. Open it with new; it shows itself and deletes itself when done.
class FileBrowserActivity : public TaskListener, public WindowActivity
{
public:
    static constexpr int WindowWidth = 450;
    static constexpr int WindowHeight = 300;
    static constexpr int GridColumns = 4;
    static constexpr int GridRows = 3;
    static constexpr int TileMargin = 2;

    // The folder as the game names it, "Saves/"; the callback may be null.
    FileBrowserActivity(std::string folder, std::unique_ptr<FileSelectedCallback> callback);
    ~FileBrowserActivity() override;

    // Replaces the tiles by a new listing of the folder, filtered by the search text.
    void StartListing(const std::string& listedFolder, const std::string& search);
    void RenameRecordFile(const SaveFile& record);
    void RemoveRecordFile(const SaveFile& record);
    void OpenRecord(const SaveFile& record);

    void NotifyTaskDone(Task* task) override;
    void NotifyTaskProgress(Task* task) override;

    void HandleTick(float frameStep) override;
    void HandlePaint() override;
    void RequestExit(CloseReason reason) override;
    void HandleButtonDown(int x, int y, int button) override;

    // What the window shows, for its owner and its tests.
    bool IsListing() const { return listingTask != nullptr; }
    const std::vector<ui::SaveButton*>& ShownTiles() const { return shownTiles; }
    ui::ScrollPanel* TilePanel() const { return tilePanel; }
    ui::Textbox* SearchBox() const { return searchBox; }
    ui::Label* EmptyNotice() const { return emptyNotice; }
    ui::ProgressBar* LoadBar() const { return loadBar; }
    // Joins the listings of closed browsers that have ended; the number still running.
    static int AbandonedListingCount();

private:
    class SearchAction;
    class SaveSelectedAction;

    void SearchEdited();
    void MakeTile(float frameStep);
    void PlaceStagedTiles();

    std::unique_ptr<LoadFilesTask> listingTask;
    std::unique_ptr<FileSelectedCallback> resultCallback;
    ui::ScrollPanel* tilePanel = nullptr;
    ui::Label* emptyNotice = nullptr;
    ui::Textbox* searchBox = nullptr;
    std::vector<std::unique_ptr<SaveFile>> pendingFiles;
    // Tiles in the panel; after a new listing has started, the previous ones, which detachedTiles then owns until
    // the listing arrives.
    std::vector<ui::SaveButton*> shownTiles;
    std::vector<std::unique_ptr<ui::SaveButton>> detachedTiles;
    // Tiles made but not yet placed: they go into the panel together once the last one is made.
    std::vector<std::unique_ptr<ui::SaveButton>> stagedTiles;
    std::string folder;
    ui::ProgressBar* loadBar = nullptr;
    int fileCount = 0;
    int nextColumn = 0;
    int nextRow = 0;
    int tileWidth = 0;
    int tileHeight = 0;
};
