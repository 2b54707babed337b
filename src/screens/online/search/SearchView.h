#pragma once

#include "client/Client.h"
#include "ui/Window.h"

#include <memory>
#include <string>
#include <vector>

class SearchController;
class SearchModel;

namespace ui {
class Button;
class Label;
class RichLabel;
class SaveButton;
class Spinner;
class Textbox;
} // namespace ui

// The online save browser's window: the search bar, the page's save tiles (5 x 4, or 5 x 3 under the popular tags
// and the message of the day on the front page), and a bottom bar with the page controls or, while saves are
// marked, the bulk actions. It follows the model and the client's login and message of the day.
class SearchView : public ui::Window, public ClientListener
{
public:
    // A typed page number is applied this long after the last edit.
    static constexpr int PageBoxDelay = 600;

    explicit SearchView(Client& client);
    ~SearchView() override;

    void AttachController(SearchController* owner) { controller = owner; }

    void NotifySaveListChanged(SearchModel* model);
    void NotifyTagListChanged(SearchModel* model);
    void NotifyPagingChanged(SearchModel* model);
    void NotifyOrderChanged(SearchModel* model);
    void NotifyMineOnlyChanged(SearchModel* model);
    void NotifyFavouritesOnlyChanged(SearchModel* model);
    void NotifyMarksChanged(SearchModel* model);

    void NotifyLoginChanged(Client* source) override;
    void NotifyMotdChanged(Client* source) override;

    // Puts the query into the search box and runs it at once.
    virtual void SearchFor(const std::string& query);
    void ApplyLoginState();
    void QueryEdited();
    void PageBoxEdited();

    void HandleTick(float frameStep) override;
    void RequestOkay() override;
    void HandleWheel(int x, int y, int delta) override;
    void HandleKeyDown(int key, int character, bool shift, bool ctrl, bool alt) override;
    void HandleKeyUp(int key, int character, bool shift, bool ctrl, bool alt) override;

    const std::vector<ui::SaveButton*>& Tiles() const { return saveTiles; }
    const std::vector<ui::Button*>& TagButtons() const { return tagTiles; }
    ui::Label* MessageLabel() const { return messageLabel; }
    ui::Textbox* QueryBox() const { return queryBox; }
    ui::Textbox* PageBox() const { return pageBox; }
    ui::Label* PageCountLabel() const { return pageCountLabel; }
    ui::Label* TagsCaption() const { return tagsCaption; }
    ui::RichLabel* MotdLabel() const { return motdLabel; }
    ui::Button* NextButton() const { return nextPageButton; }
    ui::Button* PrevButton() const { return prevPageButton; }
    ui::Button* OrderButton() const { return orderButton; }
    ui::Button* MineButton() const { return mineButton; }
    ui::Button* FavouritesButton() const { return favouritesButton; }
    ui::Button* DeleteButton() const { return deleteButton; }
    ui::Button* UnpublishButton() const { return unpublishButton; }
    ui::Button* FavouriteButton() const { return favouriteButton; }
    ui::Button* ClearMarksButton() const { return clearMarksButton; }
    ui::Spinner* BusySpinner() const { return busySpinner; }

private:
    class SearchAction;
    class PageNumAction;
    class ClearSearchAction;
    class UnpublishSelectedAction;
    class TagAction;
    class SaveOpenAction;

    struct PagingButtons
    {
        std::unique_ptr<ui::Button> next;
        std::unique_ptr<ui::Button> prev;
    };

    PagingButtons BuildBottomBar();
    void BuildSearchBar(PagingButtons paging);
    void BuildBulkButtons();
    void PlaceTiles(const SearchModel& model);
    void ShowPageControls(bool shown);
    bool ModeratorLoggedIn() const;
    bool CanChangeSaves(const SearchModel& model) const;

    Client& client;
    SearchController* controller = nullptr;
    std::vector<ui::SaveButton*> saveTiles; // components of the window while the page has records
    std::vector<ui::Button*> tagTiles;
    ui::Button* favouritesButton = nullptr;
    ui::Button* nextPageButton = nullptr;
    ui::Button* prevPageButton = nullptr;
    ui::Label* messageLabel = nullptr;
    ui::Textbox* queryBox = nullptr;
    ui::Textbox* pageBox = nullptr;
    ui::Label* pageWordLabel = nullptr;
    ui::Label* pageCountLabel = nullptr;
    // The caption and the message of the day are components only while the tag strip is shown; otherwise the view
    // keeps them.
    std::unique_ptr<ui::Label> tagsCaptionHeld;
    std::unique_ptr<ui::RichLabel> motdLabelHeld;
    ui::Label* tagsCaption = nullptr;
    ui::RichLabel* motdLabel = nullptr;
    ui::Button* orderButton = nullptr;
    ui::Button* mineButton = nullptr;
    ui::Spinner* busySpinner = nullptr;
    ui::Button* deleteButton = nullptr;
    ui::Button* unpublishButton = nullptr;
    ui::Button* favouriteButton = nullptr;
    ui::Button* clearMarksButton = nullptr;
    bool pageEditPending = true;
    int pageEditDue = 0;
    int pageTotal = 0;
    bool publishMode = false;
};
