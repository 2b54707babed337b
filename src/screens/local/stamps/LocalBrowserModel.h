#pragma once

#include <memory>
#include <string>
#include <vector>

class Client;
class LocalBrowserView;
class SaveFile;

// The state of the stamps browser: the records of the current page, the stamps the player marked (kept across
// pages), the stamp opened and whether it moves to the front of the stamp index. Views hear of every change, in the
// order they were added.
class LocalBrowserModel
{
public:
    static constexpr int StampsPerPage = 20;

    explicit LocalBrowserModel(Client& client);
    virtual ~LocalBrowserModel();

    LocalBrowserModel(const LocalBrowserModel&) = delete;
    LocalBrowserModel& operator=(const LocalBrowserModel&) = delete;

    // The view is told the page's records and its page at once.
    void AddView(LocalBrowserView* view);
    // Reads the page's stamps; a removal or rescan may reload a page that now lies past the end, which shows empty.
    void LoadPage(int page);

    // The records of the current page, in index order; the model keeps them.
    std::vector<const SaveFile*> Stamps() const;
    const std::vector<std::string>& StampIds() const { return stampIds; }
    int PageNumber() const { return pageNumber; }
    int PageCount() const;

    const std::vector<std::string>& SelectedStamps() const { return selectedStamps; }
    bool IsSelected(const std::string& id) const;
    void SelectStamp(const std::string& id);
    void DeselectStamp(const std::string& id);
    void ClearSelection();

    const SaveFile* ChosenStamp() const { return chosenStamp.get(); }
    // Keeps a copy of the record.
    void SetChosenStamp(const SaveFile& record);
    bool MoveToFront() const { return moveToFront; }
    void SetMoveToFront(bool value) { moveToFront = value; }

    void RescanStamps();
    Client& StampClient() const { return client; }

private:
    void BroadcastSaveList();
    void BroadcastPaging();
    void BroadcastSelection();

    Client& client;
    std::vector<std::string> selectedStamps; // in the order they were marked, each once
    std::unique_ptr<SaveFile> chosenStamp;
    std::vector<std::string> stampIds;
    std::vector<std::unique_ptr<SaveFile>> stamps;
    std::vector<LocalBrowserView*> views;
    int pageNumber = 1;
    bool moveToFront = true;
};
