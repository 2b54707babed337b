/*
 * Keeps the browser's state and pushes each change of page or selection to the views, which read
 * what they need back from the model. LoadPage replaces the ids and records together and announces
 * the change twice, once empty and once filled. The views are held as plain pointers and are not
 * removed again, so they must outlive the broadcasts.
 */
#include "screens/local/stamps/LocalBrowserModel.h"

#include "client/Client.h"
#include "client/SaveFile.h"
#include "screens/local/stamps/LocalBrowserView.h"

#include <algorithm>

LocalBrowserModel::LocalBrowserModel(Client& client) : client(client) {}

LocalBrowserModel::~LocalBrowserModel() = default;

void LocalBrowserModel::AddView(LocalBrowserView* view)
{
    views.push_back(view);
    view->NotifySavesListChanged(*this);
    view->NotifyPageChanged(*this);
}

void LocalBrowserModel::LoadPage(int page)
{
    // The tiles of the previous page go first, so the player sees the empty page while the files are read.
    stamps.clear();
    stampIds.clear();
    pageNumber = page;
    BroadcastPaging();
    BroadcastSaveList();

    // The client's offset counts from 0 while pages count from 1, so page 3 starts at offset 40.
    stampIds = client.ListStamps((page - 1) * StampsPerPage, StampsPerPage);
    for (const std::string& id : stampIds)
        stamps.push_back(client.LoadStamp(id));
    BroadcastSaveList();
}

std::vector<const SaveFile*> LocalBrowserModel::Stamps() const
{
    std::vector<const SaveFile*> records;
    records.reserve(stamps.size());
    for (const auto& record : stamps)
        records.push_back(record.get());
    return records;
}

int LocalBrowserModel::PageCount() const
{
    const int count = client.StampCount();
    // Rounds up: 41 stamps give (41 + 19) / 20 = 3 pages. With no stamps the division gives 0,
    // which is raised to one page.
    return std::max(1, (count + StampsPerPage - 1) / StampsPerPage);
}

bool LocalBrowserModel::IsSelected(const std::string& id) const
{
    return std::find(selectedStamps.begin(), selectedStamps.end(), id) != selectedStamps.end();
}

void LocalBrowserModel::SelectStamp(const std::string& id)
{
    if (IsSelected(id))
        return;
    selectedStamps.push_back(id);
    BroadcastSelection();
}

void LocalBrowserModel::DeselectStamp(const std::string& id)
{
    const auto removed = std::remove(selectedStamps.begin(), selectedStamps.end(), id);
    if (removed == selectedStamps.end())
        return;
    selectedStamps.erase(removed, selectedStamps.end());
    BroadcastSelection();
}

void LocalBrowserModel::ClearSelection()
{
    selectedStamps.clear();
    BroadcastSelection();
}

void LocalBrowserModel::SetChosenStamp(const SaveFile& record)
{
    // The copy outlives the caller's record, which may belong to a page that the next LoadPage
    // discards.
    chosenStamp = std::make_unique<SaveFile>(record);
}

void LocalBrowserModel::RescanStamps()
{
    // Only the index is rebuilt here; the records held by the model stay as they were until
    // LoadPage runs again.
    client.RebuildStampIndex();
}

void LocalBrowserModel::BroadcastSaveList()
{
    for (LocalBrowserView* view : views) {
        view->NotifySavesListChanged(*this);
        view->NotifyPageChanged(*this);
    }
}

void LocalBrowserModel::BroadcastPaging()
{
    for (LocalBrowserView* view : views)
        view->NotifyPageChanged(*this);
}

void LocalBrowserModel::BroadcastSelection()
{
    for (LocalBrowserView* view : views)
        view->NotifySelectedChanged(*this);
}
