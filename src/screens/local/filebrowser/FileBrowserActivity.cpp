/*
 * Lists a folder's saves on a background task and turns the result into a grid of tiles that can
 * be opened, renamed or deleted. StartListing launches the task, NotifyTaskDone takes its files
 * into pendingFiles, and HandleTick makes one tile from them per tick into stagedTiles, then
 * places them all in the panel together. Rename and delete end by starting a new listing, so the
 * tiles follow what is on disk. A listing that is replaced or outlives its window moves to a
 * shared list, so the window need not wait for its worker.
 */
#include "screens/local/filebrowser/FileBrowserActivity.h"

#include "base/Numbers.h"
#include "client/SaveFile.h"
#include "game/ScreenCallbacks.h"
#include "graphics/Canvas.h"
#include "screens/local/filebrowser/LoadFilesTask.h"
#include "ui/Palette.h"
#include "ui/ScrollPanel.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/dialogues/TextPrompt.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/SaveButton.h"
#include "ui/widgets/Textbox.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int TitleHeight = 18;
constexpr int SearchTop = 25;
constexpr int SearchHeight = 16;
constexpr int PanelTop = 45;
constexpr int BarWidth = 200;
constexpr int BarHeight = 17;
constexpr int PercentScale = 100;
// The part of the window's height that the bar is centred in.
constexpr int BarCentringRoom = 66;

// Listings whose window closed before they ended. Each worker runs on to its end on its task's own data; the
// tasks are joined once they have ended, when a browser opens or closes, and the rest when the program ends (told
// to stop before their next file, they end soon). Only the main thread touches the list.
class AbandonedListings
{
public:
    AbandonedListings() = default;
    AbandonedListings(const AbandonedListings&) = delete;
    AbandonedListings& operator=(const AbandonedListings&) = delete;
    ~AbandonedListings() = default;

    // Takes over a task that may still be running. The listener is cleared because the browser it
    // points to may be about to be destroyed or have started another listing.
    void Keep(std::unique_ptr<LoadFilesTask> task)
    {
        task->Cancel();
        task->SetListener(nullptr);
        tasks.push_back(std::move(task));
        Sweep();
    }

    int Sweep()
    {
        for (const std::unique_ptr<LoadFilesTask>& task : tasks)
            task->SyncFromWorker();
        // Erasing a task runs its destructor, which waits for the worker, so only finished tasks
        // are erased and the main thread is not held up by a long listing.
        std::erase_if(tasks, [](const std::unique_ptr<LoadFilesTask>& task) { return task->IsFinished(); });
        return static_cast<int>(tasks.size());
    }

private:
    std::vector<std::unique_ptr<LoadFilesTask>> tasks;
};

AbandonedListings& Abandoned()
{
    static AbandonedListings listings;
    return listings;
}

// Compares device and inode instead of the text, so "Saves/a" and "Saves//a" count as one file.
// The answer is false when either path cannot be looked up, as with a new name that is still free.
bool SameFile(const std::string& one, const std::string& other)
{
    struct stat first;
    struct stat second;
    return stat(one.c_str(), &first) == 0 && stat(other.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// Moves the file unless something lies at the target already: a save never replaces another one.
bool MoveWithoutReplacing(const std::string& from, const std::string& to)
{
    // The kernel checks the target and renames in one step, so no file can appear at the target in
    // between.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These two errors mean that the flag or the call is not supported, so another way is tried.
    // Any other error, such as EEXIST for a taken name, is final.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot refuse in a rename: a new link is refused just as surely when the name is taken.
    if (link(from.c_str(), to.c_str()) == 0) {
        if (unlink(from.c_str()) == 0)
            return true;
        // The old name could not be removed, so the new link is taken back and the save keeps just
        // its old name.
        unlink(to.c_str());
        return false;
    }
    // Only errors that point to a file system without hard links lead on to the last way; a taken
    // name ends here.
    if (errno != EPERM && errno != EOPNOTSUPP)
        return false;
    // Nor any links: all that is left is to look first.
    struct stat existing;
    // lstat does not follow links, so even a symbolic link that points nowhere counts as a taken
    // name.
    if (lstat(to.c_str(), &existing) == 0)
        return false;
    return std::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

class FileBrowserActivity::SearchAction : public ui::TextboxAction
{
public:
    explicit SearchAction(FileBrowserActivity& browser) : browser(browser) {}
    void TextEdited(ui::Textbox*) override { browser.SearchEdited(); }

private:
    FileBrowserActivity& browser;
};

class FileBrowserActivity::SaveSelectedAction : public ui::SaveButtonAction
{
public:
    explicit SaveSelectedAction(FileBrowserActivity& browser) : browser(browser) {}
    void Opened(ui::SaveButton* sender) override { browser.OpenRecord(*sender->GetSaveFile()); }
    void AlternatePressed(ui::SaveButton* sender) override { browser.RenameRecordFile(*sender->GetSaveFile()); }
    void SecondAlternatePressed(ui::SaveButton* sender) override { browser.RemoveRecordFile(*sender->GetSaveFile()); }

private:
    FileBrowserActivity& browser;
};

FileBrowserActivity::FileBrowserActivity(std::string folder, std::unique_ptr<FileSelectedCallback> callback)
    : WindowActivity({-1, -1}, {WindowWidth, WindowHeight}), resultCallback(std::move(callback)),
      folder(std::move(folder))
{
    Abandoned().Sweep();

    auto title = std::make_unique<ui::Label>(ui::Vec2{4, 5}, ui::Vec2{WindowWidth - 8, TitleHeight}, "Save Browser");
    title->style.horizontalAlign = ui::Alignment::Near;
    title->style.verticalAlign = ui::Alignment::Middle;
    title->SetTextColour(ui::Palette::NoticeHeading);
    InsertComponent(std::move(title));

    auto search =
        std::make_unique<ui::Textbox>(ui::Vec2{8, SearchTop}, ui::Vec2{WindowWidth - 16, SearchHeight}, "", "[search]");
    search->style.horizontalAlign = ui::Alignment::Near;
    search->style.verticalAlign = ui::Alignment::Middle;
    search->SetAction(std::make_unique<SearchAction>(*this));
    searchBox = InsertComponent(std::move(search));
    SetFocus(searchBox);

    auto panel = std::make_unique<ui::ScrollPanel>(ui::Vec2{4, PanelTop},
                                                   ui::Vec2{WindowWidth - 8, WindowHeight - PanelTop - 8});
    panel->visible = false;
    tilePanel = InsertComponent(std::move(panel));
    // Each tile gets an equal share of the panel less a margin on both sides: 442 / 4 = 110, less
    // 4, is 106 wide, and 247 / 3 = 82, less 4, is 78 high.
    tileWidth = tilePanel->size.x / GridColumns - 2 * TileMargin;
    tileHeight = tilePanel->size.y / GridRows - 2 * TileMargin;

    // The bar and the "No saves found" notice share this place, so whichever is shown, the other
    // has to be hidden.
    const ui::Vec2 barPosition{(WindowWidth - BarWidth) / 2, (WindowHeight - BarCentringRoom) / 2 + PanelTop};
    loadBar = InsertComponent(std::make_unique<ui::ProgressBar>(barPosition, ui::Vec2{BarWidth, BarHeight}, 0, ""));
    emptyNotice =
        InsertComponent(std::make_unique<ui::Label>(barPosition, ui::Vec2{BarWidth, BarHeight}, "No saves found"));

    // The member is named explicitly because the parameter of the same name has been moved from.
    StartListing(this->folder, "");
}

// A listing still under way is handed over instead of destroyed, since its destructor would block
// the closing window until the worker ended.
FileBrowserActivity::~FileBrowserActivity()
{
    if (listingTask)
        Abandoned().Keep(std::move(listingTask));
    else
        Abandoned().Sweep();
}

int FileBrowserActivity::AbandonedListingCount()
{
    return Abandoned().Sweep();
}

void FileBrowserActivity::StartListing(const std::string& listedFolder, const std::string& search)
{
    // The tiles go only once the new listing arrives: a rename or delete starts it from inside one of them.
    for (ui::SaveButton* tile : shownTiles) {
        // Only a tile that the panel hands back is added: if a second listing starts before the
        // first arrives, shownTiles still names tiles that detachedTiles already owns.
        std::unique_ptr<ui::Component> detached = tilePanel->DetachChild(tile);
        if (detached)
            detachedTiles.emplace_back(static_cast<ui::SaveButton*>(detached.release()));
    }
    // Leftovers of the previous listing must go, or HandleTick would carry on making and placing
    // its tiles while the new one runs.
    stagedTiles.clear();
    pendingFiles.clear();

    emptyNotice->visible = false;
    tilePanel->visible = false;
    loadBar->visible = true;
    loadBar->SetPercent(ui::ProgressBar::Indeterminate);
    loadBar->SetStatusText("Loading files");

    // Handed over before the assignment below, which would otherwise destroy the old task and wait
    // for its worker.
    if (listingTask)
        Abandoned().Keep(std::move(listingTask));
    listingTask = std::make_unique<LoadFilesTask>(listedFolder, search);
    listingTask->SetListener(this);
    listingTask->Launch();
}

void FileBrowserActivity::SearchEdited()
{
    if (!listingTask)
        StartListing(folder, searchBox->Content());
}

// The callback gets a copy because the record belongs to its tile. The check for closing keeps a
// second press from reporting another save after Finish.
void FileBrowserActivity::OpenRecord(const SaveFile& record)
{
    if (IsClosing())
        return;
    if (resultCallback)
        resultCallback->FileChosen(std::make_unique<SaveFile>(record));
    Finish();
}

void FileBrowserActivity::RenameRecordFile(const SaveFile& record)
{
    const std::string oldPath = record.GetFilePath();
    const std::string name = TextPrompt::Blocking("Rename", "Change save name", record.GetTitle(), "", false);
    if (name.empty()) {
        ErrorMessage::Blocking("Error", "No save name given");
        return;
    }
    // A name with a folder in it would move the save out of the browser's folder.
    const std::string newPath = folder + "/" + name + LoadFilesTask::Extension;
    // If the entered name leads to the same file, the move would be refused as the name is taken.
    // That case skips the move and counts as a success.
    const bool unchanged = SameFile(oldPath, newPath);
    if (name.find('/') != std::string::npos || (!unchanged && !MoveWithoutReplacing(oldPath, newPath))) {
        ErrorMessage::Blocking("Error", "Could not rename file");
        return;
    }
    StartListing(folder, "");
}

void FileBrowserActivity::RemoveRecordFile(const SaveFile& record)
{
    const std::string path = record.GetFilePath();
    const std::string message = "Are you sure you want to delete " + record.GetTitle() + LoadFilesTask::Extension + "?";
    if (!ConfirmPrompt::Blocking("Delete Save", message, "Confirm"))
        return;
    std::remove(path.c_str());
    StartListing(folder, "");
}

void FileBrowserActivity::NotifyTaskDone(Task*)
{
    nextColumn = 0;
    nextRow = 0;
    // The files have to be taken before the task is moved into the local below, which destroys it
    // when this method returns.
    pendingFiles = listingTask->TakeLoadedFiles();
    fileCount = static_cast<int>(pendingFiles.size());
    // The task is not touched again after this call.
    const std::unique_ptr<LoadFilesTask> finished = std::move(listingTask);

    if (pendingFiles.empty()) {
        loadBar->visible = false;
        emptyNotice->visible = true;
    } else {
        tilePanel->visible = true;
    }
    // Emptied before the tiles are given up, because its pointers still name the tiles in
    // detachedTiles.
    shownTiles.clear();
    for (std::unique_ptr<ui::SaveButton>& tile : detachedTiles)
        RetireComponent(std::move(tile));
    detachedTiles.clear();
}

void FileBrowserActivity::NotifyTaskProgress(Task* task)
{
    loadBar->SetPercent(task->CurrentProgress());
}

// Makes at most one tile per tick, so a large folder does not freeze the window. With five files,
// five ticks make the tiles and the next one places them.
void FileBrowserActivity::HandleTick(float frameStep)
{
    if (listingTask)
        listingTask->SyncFromWorker();
    if (pendingFiles.empty())
        PlaceStagedTiles();
    else
        MakeTile(frameStep);
}

void FileBrowserActivity::PlaceStagedTiles()
{
    if (stagedTiles.empty())
        return;
    for (std::unique_ptr<ui::SaveButton>& tile : stagedTiles)
        shownTiles.push_back(tilePanel->InsertChild(std::move(tile)));
    stagedTiles.clear();
    // nextRow is the row of the last tile made, so five tiles need (78 + 4) * 2 = 164.
    tilePanel->InnerSize.y = (tileHeight + 2 * TileMargin) * (nextRow + 1);
    loadBar->visible = false;
}

// The tiles are made from the end of the listing, so they show it in reverse order.
void FileBrowserActivity::MakeTile(float frameStep)
{
    std::unique_ptr<SaveFile> record = std::move(pendingFiles.back());
    pendingFiles.pop_back();

    // The row advances only when another tile needs it, so exactly four tiles leave nextRow at 0
    // and the panel gets no empty second row.
    if (nextColumn == GridColumns) {
        nextColumn = 0;
        ++nextRow;
    }
    const ui::Vec2 position{TileMargin + nextColumn * (2 * TileMargin + tileWidth),
                            TileMargin + nextRow * (tileHeight + 2 * TileMargin)};
    auto tile = std::make_unique<ui::SaveButton>(position, ui::Vec2{tileWidth, tileHeight}, std::move(record));
    tile->BuildMenu(ui::SaveButton::LocalMenu);
    // Its first tick asks for the thumbnail at once.
    tile->HandleTick(frameStep);
    tile->SetAction(std::make_unique<SaveSelectedAction>(*this));

    // Counts the tile being made, as its record is already off the list: with eight files and six
    // left, 2 / 8 gives 25 percent. fileCount cannot be zero here, since it was set from the same
    // list.
    const int made = fileCount - static_cast<int>(pendingFiles.size());
    loadBar->SetStatusText("Rendering thumbnails");
    loadBar->SetPercent(SaturateToInt(static_cast<double>(made) / fileCount * PercentScale));
    stagedTiles.push_back(std::move(tile));
    ++nextColumn;
}

void FileBrowserActivity::HandlePaint()
{
    Canvas& canvas = *ui::WindowManager::Instance().Surface();
    canvas.EraseBox(position.x - 2, position.y - 2, size.x + 4, size.y + 4);
    canvas.StrokeBox(position.x, position.y, size.x, size.y, 255, 255, 255, 255);
}

// Escape and a press outside close the browser without a choice.
void FileBrowserActivity::RequestExit(CloseReason)
{
    if (!IsClosing())
        Finish();
}

void FileBrowserActivity::HandleButtonDown(int x, int y, int)
{
    // The comparisons are strict, so a press on the window's first row or column of pixels counts
    // as outside and closes it.
    const bool inside = x > position.x && y > position.y && x < position.x + size.x && y < position.y + size.y;
    if (!inside && !IsClosing())
        Finish();
}
