/*
 * Fetches pages of saves and the popular tags on worker threads and keeps the results for the
 * views. RunQuery resets the page state, tells the views and starts a worker on copied inputs;
 * PollWorkers later sees the worker's done flag, joins the thread, moves the results in and
 * broadcasts. The workers leave the model's own fields and the views alone, so the fetch structs
 * are what crosses between threads, guarded by a release store and an acquire load.
 */
#include "screens/online/search/SearchModel.h"

#include "client/Client.h"
#include "screens/online/search/SearchView.h"

#include <algorithm>
#include <cstdint>

namespace {

// Never shown: a failure that says nothing reads as an empty page.
const char* const UnspecifiedError = "Unspecified Error";

} // namespace

// A save-list query: what it asks, copied when it starts, and what it brings back. The thread writes the results and
// then sets its done flag; the main thread reads them only once it has seen the flag.
struct SearchModel::ListFetch
{
    int page = 1;
    std::string query;
    std::string sortOrder;
    bool mineOnly = false;
    bool favouritesOnly = false;

    std::vector<OnlineSave> saves;
    int workerTotalCount = 0;
    std::string error;
    std::atomic<bool> listDone{false};
};

struct SearchModel::TagFetch
{
    TagList tags;
    std::atomic<bool> tagsDone{false};
};

SearchModel::SearchModel(Client& client) : client(client) {}

SearchModel::~SearchModel()
{
    // Destroying a std::thread that is still joinable ends the program, and that includes one that
    // has finished but was not polled. Joining here also keeps the fetch structs alive until the
    // workers are done with them.
    if (listThread.joinable())
        listThread.join();
    if (tagsThread.joinable())
        tagsThread.join();
}

void SearchModel::AddView(SearchView* view)
{
    // The views are not owned; a view has to outlive the model's last broadcast.
    views.push_back(view);
    view->NotifySaveListChanged(this);
    view->NotifyPagingChanged(this);
    view->NotifyOrderChanged(this);
    view->NotifyMineOnlyChanged(this);
    view->NotifyTagListChanged(this);
}

bool SearchModel::IsFrontListing() const
{
    return !mineOnly && !favouritesOnly && sortOrder == "best" && queryText.empty();
}

int SearchModel::PageCount() const
{
    const std::int64_t total = std::max(totalCount, 0);
    // Rounds up: 41 saves give (41 + 19) / 20 = 3 pages, or 4 on the front listing. No saves give
    // 0, raised to 1 at the end. The 64-bit sum cannot overflow near the largest int.
    std::int64_t pages = (total + PageSize - 1) / PageSize;
    if (IsFrontListing())
        ++pages;
    return static_cast<int>(std::max<std::int64_t>(pages, 1));
}

bool SearchModel::RunQuery(int page, const std::string& query)
{
    // A second query is refused, not queued; a caller that needs it must ask again.
    if (listBusy)
        return false;
    queryText = query;
    errorText.clear();
    // Cleared, like the records, before the broadcasts below, so that the views show a loading
    // page and not the old one.
    listArrived = false;
    pageNumber = page;
    saves.clear();
    tagsShown = page == 1 && IsFrontListing();

    BroadcastSaveList();
    BroadcastTagList();
    BroadcastPaging();
    markedIds.clear();
    BroadcastMarks();

    // Tags that have arrived are kept and not fetched again; an empty result is asked for anew on
    // the next query for the front listing's first page.
    if (tagsShown && tags.empty() && !tagsBusy) {
        if (tagsThread.joinable())
            tagsThread.join();
        tagFetch = std::make_unique<TagFetch>();
        tagsBusy = true;
        tagsThread = std::thread(TagWorker, std::ref(client), std::ref(*tagFetch));
    }

    if (listThread.joinable())
        listThread.join();
    listFetch = std::make_unique<ListFetch>();
    listFetch->page = pageNumber;
    listFetch->query = queryText;
    listFetch->sortOrder = sortOrder;
    listFetch->mineOnly = mineOnly;
    listFetch->favouritesOnly = favouritesOnly;
    listBusy = true;
    listThread = std::thread(FetchSaveList, std::ref(client), std::ref(*listFetch));
    return true;
}

void SearchModel::FetchSaveList(Client& client, ListFetch& fetch)
{
    std::string category;
    if (fetch.favouritesOnly)
        category = "Favourites";
    // Own saves win over favourites if both are set, and a logged-out user leaves the category as
    // it was.
    if (fetch.mineOnly) {
        const User user = client.GetLoggedInUser();
        if (user.UserID != 0)
            category = "by:" + user.Username;
    }
    const std::string sort = fetch.sortOrder == "new" ? "date" : "votes";
    int total = 0;
    // The start is an offset in saves: page 3 begins at 40.
    fetch.saves = client.BrowseSaves((fetch.page - 1) * PageSize, PageSize, fetch.query, sort, category, total);
    fetch.workerTotalCount = total;
    // The client keeps each thread's last error apart, so the reason travels with the result.
    fetch.error = client.LastErrorText();
    // Has to be the last write: once the flag is seen, the main thread joins, moves the results
    // out and deletes the struct.
    fetch.listDone.store(true, std::memory_order_release);
}

void SearchModel::TagWorker(Client& client, TagFetch& fetch)
{
    int total = 0;
    fetch.tags = client.ListTags(0, TagCount, "", total);
    fetch.tagsDone.store(true, std::memory_order_release);
}

void SearchModel::PollWorkers()
{
    if (listBusy && listFetch && listFetch->listDone.load(std::memory_order_acquire)) {
        listBusy = false;
        errorText.clear();
        listArrived = true;
        listThread.join();
        saves = std::move(listFetch->saves);
        // An error is kept just for an empty page; with records to show, it is dropped.
        if (saves.empty() && listFetch->error != UnspecifiedError)
            errorText = listFetch->error;
        totalCount = std::max(listFetch->workerTotalCount, 0);
        listFetch.reset();
        BroadcastPaging();
        BroadcastSaveList();
    }
    if (tagsBusy && tagFetch && tagFetch->tagsDone.load(std::memory_order_acquire)) {
        tagsBusy = false;
        tagsThread.join();
        tags = std::move(tagFetch->tags);
        tagFetch.reset();
        BroadcastTagList();
    }
}

void SearchModel::SetChosenSave(const OnlineSave* save)
{
    if (save == chosenSave.get())
        return;
    chosenSave = save ? std::make_unique<OnlineSave>(*save) : nullptr;
}

void SearchModel::MarkSave(int id)
{
    if (std::find(markedIds.begin(), markedIds.end(), id) != markedIds.end())
        return;
    markedIds.push_back(id);
    BroadcastMarks();
}

void SearchModel::UnmarkSave(int id)
{
    const auto removed = std::remove(markedIds.begin(), markedIds.end(), id);
    if (removed == markedIds.end())
        return;
    markedIds.erase(removed, markedIds.end());
    BroadcastMarks();
}

void SearchModel::SetSortOrder(const std::string& order)
{
    if (!listBusy)
        sortOrder = order;
}

void SearchModel::SetMineOnly(bool on)
{
    if (!listBusy)
        mineOnly = on;
}

void SearchModel::SetFavouritesOnly(bool on)
{
    if (!listBusy)
        favouritesOnly = on;
}

void SearchModel::BroadcastSaveList()
{
    for (SearchView* view : views)
        view->NotifySaveListChanged(this);
}

void SearchModel::BroadcastTagList()
{
    for (SearchView* view : views)
        view->NotifyTagListChanged(this);
}

void SearchModel::BroadcastPaging()
{
    for (SearchView* view : views)
        view->NotifyPagingChanged(this);
}

void SearchModel::BroadcastOrder()
{
    for (SearchView* view : views)
        view->NotifyOrderChanged(this);
}

void SearchModel::BroadcastMineOnly()
{
    for (SearchView* view : views)
        view->NotifyMineOnlyChanged(this);
}

void SearchModel::BroadcastFavouritesOnly()
{
    for (SearchView* view : views)
        view->NotifyFavouritesOnlyChanged(this);
}

void SearchModel::BroadcastMarks()
{
    for (SearchView* view : views)
        view->NotifyMarksChanged(this);
}
