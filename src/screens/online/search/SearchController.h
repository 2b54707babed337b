#pragma once

#include <atomic>
#include <memory>
#include <string>

class Client;
class ControllerCallback;
class OnlineSave;
class PreviewController;
class SearchModel;
class SearchView;

// The online save browser: turns the view's requests into queries of the model, holds a typed query back until the
// player pauses, polls the model's fetches once per frame, opens the preview for a tile and, once a save is opened
// from the preview, closes the browser and tells the game screen. It also runs the bulk actions on the marked saves.
//
// The game screen makes it once and keeps it: closing the browser only pops its view, so the next opening shows the
// same page at once.
class SearchController
{
public:
    // A typed query runs this long after the last edit.
    static constexpr int QueryDelay = 600;

    using ClockFunction = int (*)();

    SearchController(std::unique_ptr<ControllerCallback> callback, Client& client);
    ~SearchController();

    SearchController(const SearchController&) = delete;
    SearchController& operator=(const SearchController&) = delete;

    SearchView* View() const { return view.get(); }
    const SearchModel& Model() const { return *model; }
    PreviewController* Preview() const { return preview.get(); }

    void Tick();
    void QueueQuery(const std::string& query, bool atOnce);
    // Puts the query into the search box and runs it at once.
    void SearchFor(const std::string& query);
    void PageBack();
    void PageForward();
    void JumpToPage(int page);
    void ToggleSortOrder();
    void SetMineOnly(bool on);
    void SetFavouritesOnly(bool on);
    void MarkSave(int saveId, bool marked);
    void UnmarkAll();
    void SetQuickOpen(bool on) { quickOpen = on; }
    void OpenPreview(int saveId, int saveDate);
    void CloseScreen();
    // Safe from any thread: the current page is run again at the next tick.
    void RequestRefresh();
    OnlineSave* ChosenSave() const;
    void ForgetChosenSave();

    // Bulk actions on the marked saves: those that change the server ask first.
    void RemoveSelected();
    void removeSelectedC();
    void UnpublishSelected(bool publish);
    void unpublishSelectedC(bool publish);
    void FavouriteSelected();

    // The clock of the delayed inputs, in milliseconds; the view's page box reads it too.
    void SetClock(ClockFunction clock) { now = clock; }
    int Now() const { return now(); }

    class OpenCallback;

private:
    // What outlives the controller in the prompts it opened: the controller while it exists.
    struct Link
    {
        SearchController* controller;
    };
    class RemoveSavesTask;
    class UnpublishSavesTask;
    class FavouriteSavesTask;
    class UnfavouriteSavesTask;

    // Deletes a preview that has closed; a save opened from it closes the browser.
    void TakeClosedPreview();

    Client& client;
    std::unique_ptr<SearchModel> model;
    std::unique_ptr<SearchView> view;
    std::unique_ptr<PreviewController> preview;
    std::unique_ptr<ControllerCallback> closedCallback;
    // Shared with the prompts and tasks this controller starts, which may outlive it at shutdown.
    std::shared_ptr<Link> link;
    // Set by the bulk tasks on their threads; kept apart from the controller so that a task still running at
    // shutdown never writes into a controller that has gone.
    std::shared_ptr<std::atomic<bool>> refreshRequested;
    ClockFunction now;
    int queryDueTime = 0;
    std::string pendingQuery;
    bool pendingQueryRun = true;
    bool quickOpen = false;
};
