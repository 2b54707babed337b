/*
 * Turns input from SearchView into queries and filter changes on SearchModel, which reports back
 * to the view through its broadcasts. SearchView calls Tick from HandleTick; Tick starts a
 * requested refresh or a due typed query, collects finished fetches and deals with a closed
 * preview. RunQuery refuses while a list fetch runs, so these two deferred kinds stay pending
 * until a call succeeds.
 */
#include "screens/online/search/SearchController.h"

#include "base/Clock.h"
#include "client/Client.h"
#include "game/ScreenCallbacks.h"
#include "screens/online/preview/PreviewController.h"
#include "screens/online/search/SearchModel.h"
#include "screens/online/search/SearchView.h"
#include "ui/WindowManager.h"

SearchController::SearchController(std::unique_ptr<ControllerCallback> callback, Client& client)
    : client(client), link(std::make_shared<Link>(Link{this})),
      refreshRequested(std::make_shared<std::atomic<bool>>(false)), now(MonotonicMilliseconds)
{
    // The view has to be registered and know its controller before the first query, because
    // RunQuery broadcasts the loading state at once.
    model = std::make_unique<SearchModel>(client);
    view = std::make_unique<SearchView>(client);
    model->AddView(view.get());
    view->AttachController(this);
    model->RunQuery(1, "");
    closedCallback = std::move(callback);
}

void SearchController::Tick()
{
    if (refreshRequested->load(std::memory_order_acquire)) {
        // The flag is cleared only when the query has started; refused by a running fetch, it
        // stays set and the next tick tries again.
        if (model->RunQuery(model->PageNumber(), model->QueryText())) {
            pendingQueryRun = true;
            refreshRequested->store(false, std::memory_order_release);
        }
    } else if (!pendingQueryRun && now() - queryDueTime > 0) {
        if (model->RunQuery(1, pendingQuery))
            pendingQueryRun = true;
    }
    model->PollWorkers();
    TakeClosedPreview();
}

void SearchController::QueueQuery(const std::string& query, bool atOnce)
{
    pendingQuery = query;
    if (atOnce) {
        // If refused, the query counts as pending and Tick starts it later.
        pendingQueryRun = model->RunQuery(1, pendingQuery);
        return;
    }
    queryDueTime = now() + QueryDelay;
    pendingQueryRun = false;
}

void SearchController::SearchFor(const std::string& query)
{
    view->SearchFor(query);
}

void SearchController::PageBack()
{
    if (model->PageNumber() > 1)
        model->RunQuery(model->PageNumber() - 1, model->QueryText());
}

void SearchController::PageForward()
{
    if (model->PageNumber() < model->PageCount())
        model->RunQuery(model->PageNumber() + 1, model->QueryText());
}

void SearchController::JumpToPage(int page)
{
    if (page == model->PageNumber() || page <= 0 || page > model->PageCount())
        return;
    model->RunQuery(page, model->QueryText());
}

void SearchController::ToggleSortOrder()
{
    model->SetSortOrder(model->SortOrder() == "new" ? "best" : "new");
    model->BroadcastOrder();
    model->RunQuery(1, model->QueryText());
}

void SearchController::SetMineOnly(bool on)
{
    // The two filters exclude each other. The broadcasts go out even when nothing changed, as
    // after a refused setter, so the toggle buttons fall back to the model's state. The filter's
    // own broadcast comes last, when both values are settled, since each of the two recomputes
    // whether Delete and Unpublish are enabled.
    if (client.GetLoggedInUser().UserID != 0) {
        if (model->FavouritesOnly())
            model->SetFavouritesOnly(false);
        model->BroadcastFavouritesOnly();
        model->SetMineOnly(on);
    } else {
        model->SetMineOnly(false);
    }
    model->BroadcastMineOnly();
    model->RunQuery(1, model->QueryText());
}

void SearchController::SetFavouritesOnly(bool on)
{
    if (client.GetLoggedInUser().UserID != 0) {
        if (model->MineOnly())
            model->SetMineOnly(false);
        model->BroadcastMineOnly();
        model->SetFavouritesOnly(on);
    } else {
        model->SetFavouritesOnly(false);
    }
    model->BroadcastFavouritesOnly();
    model->RunQuery(1, model->QueryText());
}

void SearchController::MarkSave(int saveId, bool marked)
{
    if (client.GetLoggedInUser().UserID == 0)
        return;
    if (marked)
        model->MarkSave(saveId);
    else
        model->UnmarkSave(saveId);
}

void SearchController::UnmarkAll()
{
    model->ClearMarks();
    model->BroadcastMarks();
}

void SearchController::CloseScreen()
{
    quickOpen = false;
    ui::WindowManager& manager = ui::WindowManager::Instance();
    // Another window may lie on top, and PopWindow would then take that one away.
    if (manager.TopWindow() == view.get())
        manager.PopWindow();
    if (closedCallback)
        closedCallback->ChildClosed();
}

void SearchController::RequestRefresh()
{
    refreshRequested->store(true, std::memory_order_release);
}

OnlineSave* SearchController::ChosenSave() const
{
    return model->ChosenSave();
}

void SearchController::ForgetChosenSave()
{
    model->SetChosenSave(nullptr);
}
