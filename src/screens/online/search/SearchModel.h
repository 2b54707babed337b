#pragma once

#include "client/OnlineSave.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class Client;
class SearchView;

// The state of the online save browser: sort order, query, page, the two filters, the page's records, the popular
// tags, the marked saves and the save chosen through the preview. The save list and the tag list are each fetched on
// a thread of their own; PollWorkers, called once per frame, takes a finished result and tells the views.
//
// Each fetch works on its own copy of its inputs and hands back its records, count and error text together, so the
// model may go while a fetch still runs: the destructor waits for it, and nothing the fetch touches goes first.
class SearchModel
{
public:
    static constexpr int PageSize = 20;
    static constexpr int TagCount = 24;

    using TagList = std::vector<std::pair<std::string, int>>;

    explicit SearchModel(Client& client);
    virtual ~SearchModel();

    SearchModel(const SearchModel&) = delete;
    SearchModel& operator=(const SearchModel&) = delete;

    // Sends the view the whole state at once, and every change afterwards.
    void AddView(SearchView* view);

    // False, with nothing changed, while a save-list query runs.
    bool RunQuery(int page, const std::string& query);
    void PollWorkers();

    const std::vector<OnlineSave>& Saves() const { return saves; }
    const TagList& Tags() const { return tags; }
    bool ShowTags() const { return tagsShown; }
    // At least 1; the front listing has one page more than its records fill.
    int PageCount() const;

    OnlineSave* ChosenSave() const { return chosenSave.get(); }
    // Keeps a copy of the save; null drops the copy held.
    void SetChosenSave(const OnlineSave* save);

    void MarkSave(int id);
    void UnmarkSave(int id);
    void ClearMarks() { markedIds.clear(); }
    const std::vector<int>& MarkedIds() const { return markedIds; }

    // Ignored while a save-list query runs; none of them notifies.
    void SetSortOrder(const std::string& order);
    void SetMineOnly(bool on);
    void SetFavouritesOnly(bool on);

    const std::string& SortOrder() const { return sortOrder; }
    const std::string& QueryText() const { return queryText; }
    const std::string& ErrorText() const { return errorText; }
    int PageNumber() const { return pageNumber; }
    bool MineOnly() const { return mineOnly; }
    bool FavouritesOnly() const { return favouritesOnly; }
    bool ListArrived() const { return listArrived; }
    bool TagsBusy() const { return tagsBusy; }

    void BroadcastSaveList();
    void BroadcastTagList();
    void BroadcastPaging();
    void BroadcastOrder();
    void BroadcastMineOnly();
    void BroadcastFavouritesOnly();
    void BroadcastMarks();

private:
    struct ListFetch;
    struct TagFetch;

    static void FetchSaveList(Client& client, ListFetch& fetch);
    static void TagWorker(Client& client, TagFetch& fetch);
    bool IsFrontListing() const;

    Client& client;
    std::unique_ptr<OnlineSave> chosenSave;
    std::string sortOrder = "best";
    std::string queryText;
    std::string errorText;
    std::vector<int> markedIds; // in the order they were marked, each once
    std::vector<SearchView*> views;
    std::vector<OnlineSave> saves; // the current page, in the server's order
    TagList tags;
    int pageNumber = 1;
    int totalCount = 0;
    bool mineOnly = false;
    bool favouritesOnly = false;
    bool tagsShown = true;
    bool listArrived = false;
    bool listBusy = false;
    bool tagsBusy = false;
    std::unique_ptr<ListFetch> listFetch;
    std::unique_ptr<TagFetch> tagFetch;
    std::thread listThread;
    std::thread tagsThread;
};
