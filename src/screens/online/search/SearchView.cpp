/*
 * Lays out the save browser's window and keeps its widgets in step with the model. Input goes out
 * through the action classes or the Handle methods to SearchController; the answers come back as
 * Notify calls from SearchModel's broadcasts, which read the model afresh and update tiles, tags,
 * paging and buttons. The client calls in too, when the login or the message of the day changes.
 * Inserted widgets are reached through plain pointers, so a pointer has to be dropped when its
 * widget is retired. HandleTick drives the controller and the delayed page jump.
 */
#include "screens/online/search/SearchView.h"

#include "base/Text.h"
#include "client/OnlineSave.h"
#include "graphics/Font.h"
#include "screens/online/search/SearchController.h"
#include "screens/online/search/SearchModel.h"
#include "ui/Forwarding.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/RichLabel.h"
#include "ui/widgets/SaveButton.h"
#include "ui/widgets/Spinner.h"
#include "ui/widgets/Textbox.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

constexpr ui::Vec2 ScreenSize{629, 424};
constexpr int ControlRow = 406;
constexpr int ControlHeight = 16;
constexpr int BarRow = 10;
constexpr int BarHeight = 17;
constexpr ui::Colour QuietBorder{170, 170, 170, 255};
constexpr ui::Colour Black{0, 0, 0, 255};

constexpr IconCode SearchIcon = 16;
constexpr IconCode VotesIcon = 12;
constexpr IconCode DateIcon = 13;
constexpr IconCode OwnIcon = 14;
constexpr IconCode FavouritesIcon = 15;
constexpr IconCode ClearIcon = 22;
constexpr char RightArrow = static_cast<char>(0x95);
constexpr char LeftArrow = static_cast<char>(0x96);

// The page label and box close up to the count label, whose width varies.
constexpr int PageLabelEnd = 294;
constexpr int PageBoxEnd = 325;
constexpr int PageBoxRoom = 4;

// The save grid: 5 columns; 4 rows below the search bar, or 3 below the tag strip.
constexpr int Columns = 5;
constexpr int TileGap = 2;
constexpr int BarsHeight = 46;
constexpr int PlainRows = 4;
constexpr int PlainTop = 29;
constexpr int TagStripRows = 3;
constexpr int TagStripTileTop = 121;
constexpr int TagStripGridTop = 120;
constexpr int BottomBarHeight = 18;

// The tag strip: 6 columns, 4 rows.
constexpr int TagColumns = 6;
constexpr int TagRows = 4;
constexpr int TagTop = 61;
constexpr int TagCaptionRow = 44;
constexpr int MotdRow = 30;
constexpr int TagRowRoom = 39;
constexpr int BrightestShade = 255;
constexpr int ShadeBase = 127;
constexpr int ShadeRange = 128;
constexpr int EvenShade = 192;

// The message of an empty page.
constexpr ui::Vec2 MessagePosition{214, 206};
constexpr ui::Vec2 MessageSize{200, 12};

// The shade of a tag's caption: the most used tag is white, the others scale down towards mid grey.
int TagShade(int count, int firstCount, bool first)
{
    // Without a positive first count there is no scale, and the captions share one shade.
    if (firstCount <= 0)
        return EvenShade;
    if (first)
        return BrightestShade;
    // A tag with 50 uses beside a first tag with 200 gets 50 * 128 / 200 = 32, plus 127 = 159. The
    // product is taken in 64 bits because an int would overflow from a count of 16,777,216. The
    // lower clamp turns a negative count into shade 127, the upper one holds a count above the
    // first tag's at 255, so the cast to uint8_t in NotifyTagListChanged keeps the value.
    const std::int64_t share = static_cast<std::int64_t>(std::max(count, 0)) * ShadeRange / firstCount;
    return static_cast<int>(std::min<std::int64_t>(share + ShadeBase, BrightestShade));
}

using SortAction = ui::ForwardPress<&SearchController::ToggleSortOrder>;
using NextPageAction = ui::ForwardPress<&SearchController::PageForward>;
using PrevPageAction = ui::ForwardPress<&SearchController::PageBack>;
using RemoveSelectedAction = ui::ForwardPress<&SearchController::RemoveSelected>;
using FavouriteSelectedAction = ui::ForwardPress<&SearchController::FavouriteSelected>;
using ClearSelectionAction = ui::ForwardPress<&SearchController::UnmarkAll>;
using MyOwnAction = ui::ForwardToggle<&SearchController::SetMineOnly>;
using FavAction = ui::ForwardToggle<&SearchController::SetFavouritesOnly>;

// With Ctrl held, the preview opens its save as soon as it has loaded it.
constexpr ui::PageBrowserInput<SearchController> BrowserInput{&SearchController::SetQuickOpen, true};

} // namespace

// Passes on publishMode as it stands at the press; NotifyMarksChanged sets it together with the
// caption, so the action matches what the button says.
class SearchView::UnpublishSelectedAction : public ui::ButtonAction
{
public:
    explicit UnpublishSelectedAction(SearchView& view) : view(view) {}
    void Pressed(ui::Button*) override
    {
        if (view.controller)
            view.controller->UnpublishSelected(view.publishMode);
    }

private:
    SearchView& view;
};

class SearchView::SearchAction : public ui::TextboxAction
{
public:
    explicit SearchAction(SearchView& view) : view(view) {}
    void TextEdited(ui::Textbox*) override { view.QueryEdited(); }

private:
    SearchView& view;
};

class SearchView::PageNumAction : public ui::TextboxAction
{
public:
    explicit PageNumAction(SearchView& view) : view(view) {}
    void TextEdited(ui::Textbox*) override { view.PageBoxEdited(); }

private:
    SearchView& view;
};

class SearchView::ClearSearchAction : public ui::ButtonAction
{
public:
    explicit ClearSearchAction(SearchView& view) : view(view) {}
    void Pressed(ui::Button*) override
    {
        // Emptied first, so that the box and the query agree; the query then skips the typing
        // delay.
        view.queryBox->SetContent("");
        if (view.controller)
            view.controller->QueueQuery(view.queryBox->Content(), true);
    }

private:
    SearchView& view;
};

class SearchView::TagAction : public ui::ButtonAction
{
public:
    TagAction(SearchView& view, std::string tag) : view(view), tag(std::move(tag)) {}
    void Pressed(ui::Button*) override
    {
        // The search rebuilds the tag strip, and this action goes with its button.
        const std::string query = tag;
        view.SearchFor(query);
    }

private:
    SearchView& view;
    const std::string tag;
};

class SearchView::SaveOpenAction : public ui::SaveButtonAction
{
public:
    explicit SaveOpenAction(SearchView& view) : view(view) {}

    void Opened(ui::SaveButton* sender) override
    {
        const OnlineSave* save = sender->GetSave();
        // The save's version is what OpenPreview receives as its date.
        if (save && view.controller)
            view.controller->OpenPreview(save->GetID(), save->GetVersion());
    }

    void AlternatePressed(ui::SaveButton* sender) override
    {
        // Save 1234 becomes the query history:1234, which also appears in the search box.
        if (const OnlineSave* save = sender->GetSave())
            view.SearchFor("history:" + std::to_string(save->GetID()));
    }

    void SecondAlternatePressed(ui::SaveButton* sender) override
    {
        if (const OnlineSave* save = sender->GetSave())
            view.SearchFor("user:" + save->GetUsername());
    }

    void SelectionToggled(ui::SaveButton* sender) override
    {
        const OnlineSave* save = sender->GetSave();
        // While logged out the controller ignores the mark. Otherwise a change in the model's list
        // comes back through NotifyMarksChanged, which sets the tile's selection from that list.
        if (save && view.controller)
            view.controller->MarkSave(save->GetID(), sender->GetSelected());
    }

private:
    SearchView& view;
};

SearchView::SearchView(Client& client) : ui::Window({0, 0}, ScreenSize), client(client)
{
    // ApplyLoginState comes last because it reaches into buttons the three build steps create. The
    // controller is attached after construction and after the model's first notifications, so the
    // code here and in those has to cope without one.
    client.AttachListener(this);
    PagingButtons paging = BuildBottomBar();
    BuildSearchBar(std::move(paging));
    BuildBulkButtons();
    ApplyLoginState();
}

SearchView::~SearchView()
{
    // The client would otherwise go on notifying a window that is gone.
    client.DetachListener(this);
}

SearchView::PagingButtons SearchView::BuildBottomBar()
{
    auto next = std::make_unique<ui::Button>(ui::Vec2{577, ControlRow}, ui::Vec2{50, ControlHeight},
                                             std::string("Next ") + RightArrow);
    next->style.horizontalAlign = ui::Alignment::Far;
    next->style.verticalAlign = ui::Alignment::Middle;
    next->visible = false;
    next->SetAction(std::make_unique<NextPageAction>(controller));

    auto prev = std::make_unique<ui::Button>(ui::Vec2{2, ControlRow}, ui::Vec2{50, ControlHeight},
                                             std::string(1, LeftArrow) + " Prev");
    prev->style.horizontalAlign = ui::Alignment::Near;
    prev->style.verticalAlign = ui::Alignment::Middle;
    prev->visible = false;
    prev->SetAction(std::make_unique<PrevPageAction>(controller));

    // Both labels change owner as the tag strip comes and goes: the Held pointer owns a label
    // while it is out of the window, the window owns it while it is shown. The plain pointer stays
    // good in both states, and NotifyMotdChanged relies on that.
    tagsCaptionHeld =
        std::make_unique<ui::Label>(ui::Vec2{270, ControlRow}, ui::Vec2{89, ControlHeight}, "\boPopular Tags:");
    tagsCaption = tagsCaptionHeld.get();
    motdLabelHeld =
        std::make_unique<ui::RichLabel>(ui::Vec2{51, ControlRow}, ui::Vec2{527, ControlHeight}, client.GetMotd());
    motdLabel = motdLabelHeld.get();

    auto box = std::make_unique<ui::Textbox>(ui::Vec2{283, ControlRow}, ui::Vec2{41, ControlHeight}, "", "");
    box->SetAction(std::make_unique<PageNumAction>(*this));
    box->SetInputKind(ui::Textbox::InputKind::UnsignedInteger);

    auto word = std::make_unique<ui::Label>(ui::Vec2{0, ControlRow}, ui::Vec2{30, ControlHeight}, "Page");
    word->style.horizontalAlign = ui::Alignment::Far;
    auto count = std::make_unique<ui::Label>(ui::Vec2{320, ControlRow}, ui::Vec2{50, ControlHeight}, "");
    count->style.horizontalAlign = ui::Alignment::Near;

    pageWordLabel = InsertComponent(std::move(word));
    pageCountLabel = InsertComponent(std::move(count));
    pageBox = InsertComponent(std::move(box));
    // Prev and Next enter after the search bar's toggles, so that they lie above them.
    return {std::move(next), std::move(prev)};
}

void SearchView::BuildSearchBar(PagingButtons paging)
{
    auto query = std::make_unique<ui::Textbox>(ui::Vec2{60, BarRow}, ui::Vec2{391, BarHeight}, "", "[search]");
    query->style.iconId = SearchIcon;
    query->style.horizontalAlign = ui::Alignment::Near;
    query->style.verticalAlign = ui::Alignment::Middle;
    query->SetAction(std::make_unique<SearchAction>(*this));
    // Taken before the box is moved away. The right edge is 60 + 391 = 451, which puts the clear
    // button at 450 and the favourites button at 466, overlapping by one pixel the clear button's
    // end at 467.
    const int queryRight = query->position.x + query->size.x;

    auto order = std::make_unique<ui::Button>(ui::Vec2{489, BarRow}, ui::Vec2{61, BarHeight}, "Sort");
    order->SetIconId(VotesIcon);
    order->SetToggleMode(true);
    order->SetAction(std::make_unique<SortAction>(controller));

    auto mine = std::make_unique<ui::Button>(ui::Vec2{559, BarRow}, ui::Vec2{61, BarHeight}, "My Own");
    mine->SetIconId(OwnIcon);
    mine->SetToggleMode(true);
    mine->SetAction(std::make_unique<MyOwnAction>(controller));

    auto favourites = std::make_unique<ui::Button>(ui::Vec2{queryRight + 15, BarRow}, ui::Vec2{17, BarHeight}, "");
    favourites->SetIconId(FavouritesIcon);
    favourites->SetToggleMode(true);
    favourites->style.margin.left += 2;
    favourites->style.borderIdle = QuietBorder;
    favourites->SetAction(std::make_unique<FavAction>(controller));

    auto clear = std::make_unique<ui::Button>(ui::Vec2{queryRight - 1, BarRow}, ui::Vec2{17, BarHeight}, "");
    clear->SetIconId(ClearIcon);
    clear->style.margin.left += 2;
    clear->style.margin.top += 2;
    clear->style.borderIdle = QuietBorder;
    clear->SetAction(std::make_unique<ClearSearchAction>(*this));

    auto spinner = std::make_unique<ui::Spinner>(ui::Vec2{302, 224}, ui::Vec2{24, 24});

    auto searchLabel = std::make_unique<ui::Label>(ui::Vec2{10, BarRow}, ui::Vec2{50, ControlHeight}, "Search:");
    searchLabel->style.horizontalAlign = ui::Alignment::Near;
    searchLabel->style.verticalAlign = ui::Alignment::Middle;

    orderButton = InsertComponent(std::move(order));
    mineButton = InsertComponent(std::move(mine));
    favouritesButton = InsertComponent(std::move(favourites));
    InsertComponent(std::move(clear));
    nextPageButton = InsertComponent(std::move(paging.next));
    prevPageButton = InsertComponent(std::move(paging.prev));
    queryBox = InsertComponent(std::move(query));
    busySpinner = InsertComponent(std::move(spinner));
    InsertComponent(std::move(searchLabel));
    SetFocus(queryBox);
}

void SearchView::BuildBulkButtons()
{
    // The four buttons are 100 wide and start 105 apart, leaving gaps of 5. They share the bottom
    // row with the page controls, so they start hidden and NotifyMarksChanged shows them in place
    // of those.
    const auto bulkButton = [this](int x, const char* caption, std::unique_ptr<ui::ButtonAction> action) {
        auto button = std::make_unique<ui::Button>(ui::Vec2{x, ControlRow}, ui::Vec2{100, ControlHeight}, caption);
        button->visible = false;
        button->SetAction(std::move(action));
        return InsertComponent(std::move(button));
    };
    deleteButton = bulkButton(107, "Delete", std::make_unique<RemoveSelectedAction>(controller));
    unpublishButton = bulkButton(212, "Unpublish", std::make_unique<UnpublishSelectedAction>(*this));
    favouriteButton = bulkButton(317, "Favourite", std::make_unique<FavouriteSelectedAction>(controller));
    clearMarksButton = bulkButton(422, "Clear selection", std::make_unique<ClearSelectionAction>(controller));
}

bool SearchView::ModeratorLoggedIn() const
{
    const User user = client.GetLoggedInUser();
    return user.UserID != 0 && (user.Elevation == ElevationLevel::Admin || user.Elevation == ElevationLevel::Mod);
}

bool SearchView::CanChangeSaves(const SearchModel& model) const
{
    // A plain user may delete or unpublish on the listing of their own saves, a moderator on
    // others as well. The favourites listing is a separate test in NotifyFavouritesOnlyChanged.
    return model.MineOnly() || ModeratorLoggedIn();
}

void SearchView::NotifySaveListChanged(SearchModel* model)
{
    const bool loggedIn = client.GetLoggedInUser().UserID != 0;
    favouriteButton->SetCaption(model->FavouritesOnly() ? "Unfavourite" : "Favourite");

    // RunQuery broadcasts with ListArrived false, which locks the paging and filter buttons while
    // the fetch runs, and PollWorkers broadcasts again when the result is in. During the fetch the
    // model ignores filter changes and refuses queries, so a live button would have no effect.
    if (model->ListArrived()) {
        nextPageButton->enabled = true;
        prevPageButton->enabled = true;
        if (loggedIn)
            favouritesButton->enabled = true;
        // The favourites listing locks out the sort order and the own-saves filter.
        if (favouritesButton->IsToggled()) {
            mineButton->enabled = false;
            orderButton->enabled = false;
        } else {
            orderButton->enabled = true;
            if (loggedIn)
                mineButton->enabled = true;
        }
    } else {
        for (ui::Button* button : {nextPageButton, prevPageButton, favouritesButton, mineButton, orderButton})
            button->enabled = false;
    }
    busySpinner->visible = false;

    // The old tiles go in either case; a tile whose own menu started this change is deleted once its event ends.
    for (ui::SaveButton* tile : saveTiles)
        RetireComponent(DetachComponent(tile));
    // These point at retired tiles; NotifyMarksChanged walks this list and must not meet them.
    saveTiles.clear();

    if (model->Saves().empty()) {
        if (!messageLabel) {
            messageLabel = InsertComponent(std::make_unique<ui::Label>(MessagePosition, MessageSize, "Error"));
            // It may show the server's reason.
            messageLabel->SetClipped(true);
        }
        // Three cases share the label: still loading, arrived without an error text, and arrived
        // with one.
        if (!model->ListArrived()) {
            messageLabel->SetContent("Loading...");
            busySpinner->visible = true;
        } else if (model->ErrorText().empty()) {
            messageLabel->SetContent("\boNo saves found");
        } else {
            messageLabel->SetContent("\bo" + model->ErrorText());
        }
        return;
    }
    if (messageLabel) {
        RetireComponent(DetachComponent(messageLabel));
        messageLabel = nullptr;
    }
    PlaceTiles(*model);
}

void SearchView::PlaceTiles(const SearchModel& model)
{
    const bool loggedIn = client.GetLoggedInUser().UserID != 0;
    const User user = client.GetLoggedInUser();
    const bool moderator = ModeratorLoggedIn();

    // In the 629 by 424 window the columns are 629 / 5 = 125 apart. Plain rows are (424 - 46) / 4
    // = 94 apart and the last tile ends at 29 + 3 * 94 + 92 = 403; below the tag strip the pitch
    // is (424 - 120 - 18) / 3 = 95 and the end 121 + 2 * 95 + 93 = 404. Both stay above the
    // control row at 406, which a change to these constants has to preserve.
    const int pitchX = size.x / Columns;
    const bool tagStrip = model.ShowTags();
    const int rows = tagStrip ? TagStripRows : PlainRows;
    const int pitchY =
        tagStrip ? (size.y - TagStripGridTop - BottomBarHeight) / TagStripRows : (size.y - BarsHeight) / PlainRows;
    const int top = tagStrip ? TagStripTileTop : PlainTop;

    const std::vector<OnlineSave>& records = model.Saves();
    // Records beyond the grid get no tile: at most 20 fit, or 15 below the tag strip.
    const int cells = std::min(static_cast<int>(records.size()), Columns * rows);
    for (int i = 0; i < cells; ++i) {
        const OnlineSave& record = records[static_cast<std::size_t>(i)];
        const ui::Vec2 cell{TileGap + pitchX * (i % Columns), top + pitchY * (i / Columns)};
        // The tile gets its own copy of the record, because RunQuery clears the model's list
        // before the tiles made from it are taken down.
        auto tile = std::make_unique<ui::SaveButton>(cell, ui::Vec2{pitchX - TileGap, pitchY - TileGap},
                                                     std::make_unique<OnlineSave>(record));
        tile->BuildMenu(ui::SaveButton::OnlineMenu);
        tile->SetAction(std::make_unique<SaveOpenAction>(*this));
        if (loggedIn)
            tile->SetSelectable(true);
        if ((loggedIn && user.Username == record.GetUsername()) || moderator)
            tile->SetShowVotes(true);
        saveTiles.push_back(InsertComponent(std::move(tile)));
    }
}

void SearchView::NotifyTagListChanged(SearchModel* model)
{
    const SearchModel::TagList tags = model->Tags();
    // Takes the labels back from the window first, whether or not the strip is shown next. The
    // parent test skips a label that is already held outside. Ownership passes through release and
    // a cast because the Held pointers keep the label's own type.
    if (motdLabel->ParentWindow() == this) {
        motdLabelHeld.reset(static_cast<ui::RichLabel*>(DetachComponent(motdLabel).release()));
        motdLabel->SetParentWindow(nullptr);
    }
    if (tagsCaption->ParentWindow() == this) {
        tagsCaptionHeld.reset(static_cast<ui::Label*>(DetachComponent(tagsCaption).release()));
        tagsCaption->SetParentWindow(nullptr);
    }
    for (ui::Button* button : tagTiles)
        RetireComponent(DetachComponent(button));
    tagTiles.clear();

    if (!model->ShowTags())
        return;
    // Moved into place while still held: the owning pointer is empty after the insertion.
    tagsCaptionHeld->position.y = TagCaptionRow;
    InsertComponent(std::move(tagsCaptionHeld));
    motdLabelHeld->position.y = MotdRow;
    InsertComponent(std::move(motdLabelHeld));

    // The width comes to 629 / 6 - 2 = 102 and the height to (95 - 39) / 4 - 2 = 12. Counting from
    // 0, tag 7 sits at x = 2 + 104 * 1 = 106 and y = 61 + 14 * 1 = 75. The fourth row ends at 61 +
    // 3 * 14 + 12 = 115, above the tiles at 121.
    const int width = size.x / TagColumns - 2;
    const int tileRowPitch = (size.y - TagStripGridTop - BottomBarHeight) / TagStripRows;
    const int height = (tileRowPitch - TagRowRoom) / TagRows - 2;
    const int firstCount = tags.empty() ? 0 : tags.front().second;
    const int shown = std::min(static_cast<int>(tags.size()), TagColumns * TagRows);
    for (int i = 0; i < shown; ++i) {
        const auto& [tag, count] = tags[static_cast<std::size_t>(i)];
        const int shade = TagShade(count, firstCount, i == 0);
        const ui::Vec2 at{2 + (width + 2) * (i % TagColumns), TagTop + (height + 2) * (i / TagColumns)};
        auto button = std::make_unique<ui::Button>(at, ui::Vec2{width, height}, tag);
        button->SetCaptionClipped(true);
        button->SetAction(std::make_unique<TagAction>(*this, tag));
        const auto grey = static_cast<uint8_t>(shade);
        // Red and green drop to five sixths while blue stays, so the caption turns bluish under
        // the pointer: shade 159 gives 132, 132, 159.
        const auto dimmed = static_cast<uint8_t>(shade * 5 / 6);
        button->style.textIdle = ui::Colour{grey, grey, grey, 255};
        button->style.textHover = ui::Colour{dimmed, dimmed, grey, 255};
        button->style.borderIdle = Black;
        button->style.borderHover = Black;
        button->style.borderPressed = Black;
        button->style.backgroundHover = Black;
        tagTiles.push_back(InsertComponent(std::move(button)));
    }
}

void SearchView::NotifyPagingChanged(SearchModel* model)
{
    // Kept because PageBoxEdited limits typed numbers to it.
    pageTotal = model->PageCount();
    if (!model->Saves().empty()) {
        pageCountLabel->SetContent("of " + std::to_string(pageTotal));
        const int width = Font::MeasureWidth(pageCountLabel->Content());
        // With a count text 40 wide, the word starts at 294 - 40 = 254 and the box at 325 - 40 =
        // 285, 36 wide. The box's right edge stays at 321 because the width cancels out; its left
        // side and the word do the moving.
        pageWordLabel->position.x = PageLabelEnd - width;
        pageBox->position.x = PageBoxEnd - width;
        pageBox->size.x = width - PageBoxRoom;
        ShowPageControls(true);
        pageBox->SetContent(std::to_string(model->PageNumber()));
    } else {
        ShowPageControls(false);
    }
    // While a fetch runs, PageCount still rests on the previous total, so the result may change
    // what is shown here.
    prevPageButton->visible = model->PageNumber() != 1;
    nextPageButton->visible = model->PageNumber() < pageTotal;
}

void SearchView::NotifyOrderChanged(SearchModel* model)
{
    const bool byVotes = model->SortOrder() == "best";
    orderButton->SetToggled(!byVotes);
    orderButton->SetCaption(byVotes ? "By votes" : "By date");
    orderButton->SetIconId(byVotes ? VotesIcon : DateIcon);
}

void SearchView::NotifyMineOnlyChanged(SearchModel* model)
{
    mineButton->SetToggled(model->MineOnly());
    const bool allowed = CanChangeSaves(*model);
    deleteButton->enabled = allowed;
    unpublishButton->enabled = allowed;
}

void SearchView::NotifyFavouritesOnlyChanged(SearchModel* model)
{
    favouritesButton->SetToggled(model->FavouritesOnly());
    // On the favourites listing the two buttons are off even for a moderator.
    const bool allowed = !model->FavouritesOnly() && CanChangeSaves(*model);
    deleteButton->enabled = allowed;
    unpublishButton->enabled = allowed;
}

void SearchView::NotifyMarksChanged(SearchModel* model)
{
    const std::vector<int> marked = model->MarkedIds();
    int published = 0;
    for (ui::SaveButton* tile : saveTiles) {
        const OnlineSave* save = tile->GetSave();
        const bool isMarked = save && std::find(marked.begin(), marked.end(), save->GetID()) != marked.end();
        tile->SetSelected(isMarked);
        if (isMarked && save->GetPublished())
            ++published;
    }
    if (!marked.empty()) {
        for (ui::Button* button : {deleteButton, unpublishButton, favouriteButton, clearMarksButton})
            button->visible = true;
        ShowPageControls(false);
        // Publishing is offered when the public saves number at most half of the marked ones,
        // rounded down: of 3 marked, 1 public gives 1 <= 1 and Publish, 2 public give Unpublish. A
        // single public save gives 1 <= 0, which is false, so Unpublish.
        publishMode = published <= static_cast<int>(marked.size()) / 2;
        unpublishButton->SetCaption(publishMode ? "Publish" : "Unpublish");
    } else if (deleteButton->visible) {
        for (ui::Button* button : {deleteButton, unpublishButton, favouriteButton, clearMarksButton})
            button->visible = false;
        ShowPageControls(true);
    }
}

void SearchView::ShowPageControls(bool shown)
{
    pageBox->visible = shown;
    pageWordLabel->visible = shown;
    pageCountLabel->visible = shown;
}

void SearchView::NotifyLoginChanged(Client*)
{
    ApplyLoginState();
}

void SearchView::NotifyMotdChanged(Client* source)
{
    motdLabel->SetMarkup(source->GetMotd());
}

void SearchView::ApplyLoginState()
{
    if (controller) {
        controller->UnmarkAll();
        if (mineButton->IsToggled())
            mineButton->FireAction();
        if (favouritesButton->IsToggled())
            favouritesButton->FireAction();
    }
    // Logging out also takes selection away from the tiles already placed; later ones get theirs
    // in PlaceTiles.
    if (client.GetLoggedInUser().UserID == 0) {
        for (ui::Button* button : {mineButton, favouritesButton, favouriteButton, unpublishButton, deleteButton})
            button->enabled = false;
        for (ui::SaveButton* tile : saveTiles) {
            tile->SetSelectable(false);
            tile->SetSelected(false);
        }
        return;
    }
    for (ui::Button* button : {mineButton, favouritesButton, favouriteButton})
        button->enabled = true;
    // For a plain user this method leaves the two buttons as they are, and the filter
    // notifications decide; a moderator gets them at once.
    if (ModeratorLoggedIn()) {
        unpublishButton->enabled = true;
        deleteButton->enabled = true;
        for (ui::SaveButton* tile : saveTiles)
            tile->SetSelectable(true);
    }
}

void SearchView::SearchFor(const std::string& query)
{
    queryBox->SetContent(query);
    if (controller)
        controller->QueueQuery(query, true);
}

void SearchView::QueryEdited()
{
    // Texts of one to three bytes start nothing: abc is ignored, abcd is queued, and an emptied
    // box queues the empty query.
    const std::size_t length = queryBox->Content().size();
    if ((length == 0 || length >= 4) && controller)
        controller->QueueQuery(queryBox->Content(), false);
}

void SearchView::PageBoxEdited()
{
    const int page = LeadingNumber(pageBox->Content());
    // Corrects the text but does not jump yet: with 7 pages, 12 becomes 7. A 0 is left standing,
    // and JumpToPage refuses it later. Each edit sets the due time anew, so typing 1 and then 2
    // within PageBoxDelay leads to a single jump.
    if (page < 0)
        pageBox->SetContent("1");
    else if (page > pageTotal)
        pageBox->SetContent(std::to_string(pageTotal));
    pageEditPending = true;
    pageEditDue = (controller ? controller->Now() : 0) + PageBoxDelay;
}

void SearchView::HandleTick(float)
{
    if (!controller)
        return;
    controller->Tick();
    // The pending mark is cleared before the jump, so an edit leads to one attempt. JumpToPage
    // ignores 0 and the page already shown, and the max turns a negative number into such a 0.
    if (pageEditPending && controller->Now() - pageEditDue > 0) {
        pageEditPending = false;
        controller->JumpToPage(std::max(LeadingNumber(pageBox->Content()), 0));
    }
}

void SearchView::RequestOkay()
{
    // Skips the typing delay and the length limit of QueryEdited, so a query of two letters can be
    // run this way.
    if (controller)
        controller->QueueQuery(queryBox->Content(), true);
}

void SearchView::HandleWheel(int, int, int delta)
{
    BrowserInput.Wheel(controller, delta);
}

void SearchView::HandleKeyDown(int key, int, bool, bool, bool)
{
    BrowserInput.KeyDown(controller, key);
}

void SearchView::HandleKeyUp(int key, int, bool, bool, bool)
{
    BrowserInput.KeyUp(controller, key);
}
