#pragma once

#include <memory>
#include <string>

class Client;
class ControllerCallback;
class LocalBrowserModel;
class LocalBrowserView;
class SaveFile;

// The stamps browser: pages through the stamps, newest first, 20 at a time, lets the player pick one to place,
// remove the marked ones or rebuild the stamp index from the stamps folder. The game screen builds it, pushes
// View(), reads the result once the callback has been told the screen closed, and deletes the controller on a later
// frame once HasExited() is true.
class LocalBrowserController
{
public:
    // The stamps are the given client's; without one, the process's client's.
    explicit LocalBrowserController(std::unique_ptr<ControllerCallback> callback);
    LocalBrowserController(std::unique_ptr<ControllerCallback> callback, Client& client);
    ~LocalBrowserController();

    LocalBrowserController(const LocalBrowserController&) = delete;
    LocalBrowserController& operator=(const LocalBrowserController&) = delete;

    LocalBrowserView* View() const { return view.get(); }
    // The stamp the player opened, or null; it lives as long as the controller.
    const SaveFile* ChosenStamp() const;
    // False when the stamp was opened with a Ctrl key held: it keeps its place in the stamp index.
    bool MoveToFrontRequested() const;
    bool HasExited() const { return exited; }

    void OpenStamp(const SaveFile& record);
    void SetMoveToFront(bool moveToFront);
    void SetStampSelected(const std::string& id, bool selected);
    void ClearSelection();
    void PageForward();
    void PageBack();
    // Pages outside 1 .. page count, and the current page, are ignored.
    void JumpToPage(int page);
    // Asks before removing the selected stamps.
    void RemoveSelected();
    // Removes the selected stamps on a task of their own, shown in a task window over the browser.
    void removeSelectedC();
    void RemovalFinished();
    // Asks before rebuilding the stamp index.
    void RescanStamps();
    void RescanConfirmed();
    // Called by the view at the start of each of its ticks.
    void Tick();
    void CloseScreen();

    const LocalBrowserModel& Model() const { return *model; }

private:
    class RemoveSavesTask;
    struct Link;

    std::unique_ptr<ControllerCallback> callback;
    std::unique_ptr<LocalBrowserView> view;
    std::unique_ptr<LocalBrowserModel> model;
    // Watched by the prompts and the removal it started, which must not reach the controller once it is gone.
    std::shared_ptr<Link> link;
    bool exited = false;
};
