/*
 * Lays out the browser window and turns the player's input into controller calls, while the
 * model's notifications bring the results back. A list change rebuilds the tiles, a page change
 * updates the page controls, and a selection change swaps those controls with "Delete". A typed
 * page number is held back and applied from the tick. The constructor builds the fixed widgets
 * first, because the notifications use them without a null check.
 */
#include "screens/local/stamps/LocalBrowserView.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "client/SaveFile.h"
#include "graphics/Font.h"
#include "screens/local/stamps/LocalBrowserController.h"
#include "screens/local/stamps/LocalBrowserModel.h"
#include "ui/Forwarding.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/SaveButton.h"
#include "ui/widgets/Textbox.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr ui::Vec2 ScreenSize{629, 424};
constexpr int ControlRow = 406;
constexpr int ControlHeight = 16;
// The bottom strip and the title room that the tile grid leaves free, and its top edge.
constexpr int GridMargin = 68;
constexpr int GridTop = 52;
constexpr int TileGap = 4;
constexpr int TileInset = 2;
// The page label and the box stand this far left of the count's width, so they close up to the count label.
constexpr int PageLabelEnd = 294;
constexpr int PageBoxEnd = 325;
constexpr int PageBoxRoom = 4;
constexpr char RightArrow = static_cast<char>(0x95);
constexpr char LeftArrow = static_cast<char>(0x96);

using NextPageAction = ui::ForwardPress<&LocalBrowserController::PageForward>;
using PrevPageAction = ui::ForwardPress<&LocalBrowserController::PageBack>;
using UndeleteAction = ui::ForwardPress<&LocalBrowserController::RescanStamps>;
using RemoveSelectedAction = ui::ForwardPress<&LocalBrowserController::RemoveSelected>;

// Holding Ctrl while opening a stamp keeps its place in the stamp index.
constexpr ui::PageBrowserInput<LocalBrowserController> BrowserInput{&LocalBrowserController::SetMoveToFront, false};

} // namespace

// Goes to the view rather than the controller, because the number has to be limited and delayed
// before it counts as a page change.
class LocalBrowserView::PageNumAction : public ui::TextboxAction
{
public:
    explicit PageNumAction(LocalBrowserView& view) : view(view) {}
    void TextEdited(ui::Textbox*) override { view.PageBoxEdited(); }

private:
    LocalBrowserView& view;
};

class LocalBrowserView::SaveOpenAction : public ui::SaveButtonAction
{
public:
    explicit SaveOpenAction(LocalBrowserView& view) : view(view) {}

    void Opened(ui::SaveButton* sender) override
    {
        // A tile without a record, or a view not yet attached to a controller, ignores the click.
        if (sender->GetSaveFile() && view.controller)
            view.controller->OpenStamp(*sender->GetSaveFile());
    }

    void SelectionToggled(ui::SaveButton* sender) override
    {
        // The file path serves as the stamp's id. MarkTiles looks tiles up by the same path, so
        // the two must stay in step.
        if (sender->GetSaveFile() && view.controller)
            view.controller->SetStampSelected(sender->GetSaveFile()->GetFilePath(), sender->GetSelected());
    }

private:
    LocalBrowserView& view;
};

LocalBrowserView::LocalBrowserView() : ui::Window({0, 0}, ScreenSize), now(MonotonicMilliseconds)
{
    BuildPageControls();
    BuildActionButtons();
}

LocalBrowserView::~LocalBrowserView() = default;

void LocalBrowserView::BuildPageControls()
{
    auto next = std::make_unique<ui::Button>(ui::Vec2{577, ControlRow}, ui::Vec2{50, ControlHeight},
                                             std::string("Next ") + RightArrow);
    next->style.horizontalAlign = ui::Alignment::Far;
    next->style.verticalAlign = ui::Alignment::Middle;
    // The controller field is still null while the constructor runs; AttachController sets it
    // afterwards.
    next->SetAction(std::make_unique<NextPageAction>(controller));
    nextButton = InsertComponent(std::move(next));

    auto prev = std::make_unique<ui::Button>(ui::Vec2{2, ControlRow}, ui::Vec2{50, ControlHeight},
                                             std::string(1, LeftArrow) + " Prev");
    prev->style.horizontalAlign = ui::Alignment::Near;
    prev->style.verticalAlign = ui::Alignment::Middle;
    prev->SetAction(std::make_unique<PrevPageAction>(controller));
    prevButton = InsertComponent(std::move(prev));
}

void LocalBrowserView::BuildActionButtons()
{
    auto rescan = std::make_unique<ui::Button>(ui::Vec2{507, ControlRow}, ui::Vec2{60, ControlHeight}, "Rescan");
    rescan->SetAction(std::make_unique<UndeleteAction>(controller));
    rescanButton = InsertComponent(std::move(rescan));

    auto label = std::make_unique<ui::Label>(ui::Vec2{0, ControlRow}, ui::Vec2{30, ControlHeight}, "Page");
    label->style.horizontalAlign = ui::Alignment::Far;
    pageLabel = InsertComponent(std::move(label));

    auto count = std::make_unique<ui::Label>(ui::Vec2{320, ControlRow}, ui::Vec2{50, ControlHeight}, "");
    count->style.horizontalAlign = ui::Alignment::Near;
    pageCountLabel = InsertComponent(std::move(count));

    auto box = std::make_unique<ui::Textbox>(ui::Vec2{283, ControlRow}, ui::Vec2{41, ControlHeight}, "", "");
    box->SetInputKind(ui::Textbox::InputKind::UnsignedInteger);
    box->SetAction(std::make_unique<PageNumAction>(*this));
    pageBox = InsertComponent(std::move(box));

    // "Delete" overlaps the page label, box and count on the same row, so only one of the two
    // groups may be visible at a time.
    auto remove = std::make_unique<ui::Button>(ui::Vec2{264, ControlRow}, ui::Vec2{100, ControlHeight}, "Delete");
    remove->SetAction(std::make_unique<RemoveSelectedAction>(controller));
    remove->visible = false;
    deleteButton = InsertComponent(std::move(remove));
}

void LocalBrowserView::NotifySavesListChanged(const LocalBrowserModel& model)
{
    // The window holds the tiles and stampButtons only points at them, so each tile is detached
    // from the window before the list is emptied.
    for (ui::SaveButton* tile : stampButtons)
        RetireComponent(DetachComponent(tile));
    stampButtons.clear();

    // For the 629 x 424 window a cell is 629 / 5 = 125 wide and (424 - 68) / 4 = 89 high; the
    // division drops the spare pixels.
    const int cellWidth = size.x / TileColumns;
    const int cellHeight = (size.y - GridMargin) / TileRows;
    const std::vector<const SaveFile*> records = model.Stamps();
    const int shown = std::min(static_cast<int>(records.size()), TileColumns * TileRows);
    for (int i = 0; i < shown; ++i) {
        const int column = i % TileColumns;
        const int row = i / TileColumns;
        // Tiles fill row by row: index 7 is column 2, row 1, so it sits at (252, 141) and measures
        // 121 x 85. The tile gets its own copy of the record, because LoadPage frees the model's
        // records before it tells the view to drop the old tiles.
        auto tile = std::make_unique<ui::SaveButton>(
            ui::Vec2{cellWidth * column + TileInset, cellHeight * row + GridTop},
            ui::Vec2{cellWidth - TileGap, cellHeight - TileGap}, std::make_unique<SaveFile>(*records[i]));
        tile->SetSelectable(true);
        tile->SetAction(std::make_unique<SaveOpenAction>(*this));
        stampButtons.push_back(InsertComponent(std::move(tile)));
    }
    // Stamps marked on an earlier visit to this page show their marks again, so that the marks on screen are the
    // stamps that "Delete" removes.
    MarkTiles(model);
}

void LocalBrowserView::NotifyPageChanged(const LocalBrowserModel& model)
{
    // Kept for PageBoxEdited, which has no model at hand to ask for the limit.
    pageTotal = model.PageCount();
    if (!model.Stamps().empty()) {
        pageCountLabel->SetContent("of " + std::to_string(pageTotal));
        const int width = Font::MeasureWidth(pageCountLabel->Content());
        // The offsets depend on the width of the count text. At a width of 30 the label moves to
        // 264 and the box to 295, 26 wide; the box's right edge stays at 321 for other widths too.
        pageLabel->position.x = PageLabelEnd - width;
        pageBox->position.x = PageBoxEnd - width;
        pageBox->size.x = width - PageBoxRoom;
        // While stamps are marked, "Delete" holds the place of the page controls.
        ShowPageControls(!deleteButton->visible);
        pageBox->SetContent(std::to_string(model.PageNumber()));
    } else {
        ShowPageControls(false);
    }
    // Depends on the page numbers alone, so the arrows can stay up while the page is empty during
    // a load. With a single page, both are hidden on page 1.
    prevButton->visible = model.PageNumber() != 1;
    nextButton->visible = model.PageNumber() != pageTotal;
}

void LocalBrowserView::NotifySelectedChanged(const LocalBrowserModel& model)
{
    MarkTiles(model);
    if (!model.SelectedStamps().empty()) {
        deleteButton->visible = true;
        ShowPageControls(false);
    } else if (deleteButton->visible) {
        // Reached only if "Delete" was showing. Without that test, clearing an already empty
        // selection would bring back page controls that NotifyPageChanged had hidden for an empty
        // page.
        deleteButton->visible = false;
        ShowPageControls(true);
    }
}

void LocalBrowserView::MarkTiles(const LocalBrowserModel& model)
{
    // Sets each tile from the model's selection, marked or not, so a mark that the model has
    // dropped disappears as well. The record is tested first because its path is needed for the
    // lookup.
    for (ui::SaveButton* tile : stampButtons)
        tile->SetSelected(tile->GetSaveFile() && model.IsSelected(tile->GetSaveFile()->GetFilePath()));
}

void LocalBrowserView::ShowPageControls(bool shown)
{
    pageLabel->visible = shown;
    pageCountLabel->visible = shown;
    pageBox->visible = shown;
}

int LocalBrowserView::ReadPageBox() const
{
    return LeadingNumber(pageBox->Content());
}

void LocalBrowserView::PageBoxEdited()
{
    // Limits the number while it is being typed: with 3 pages, 7 turns into 3, and a negative
    // reading turns into 1.
    const int page = ReadPageBox();
    if (page < 0)
        pageBox->SetContent("1");
    else if (page > pageTotal)
        pageBox->SetContent(std::to_string(pageTotal));
    pageBoxChanged = true;
    // Each edit moves the deadline on, so typing "12" quickly asks for page 12 without loading
    // page 1 on the way. An edit at 1000 ms sets the deadline to 1600, and the first tick that
    // reads a later time applies it.
    pageBoxChangeTime = now() + PageBoxDelay;
}

void LocalBrowserView::HandleTick(float)
{
    if (controller)
        controller->Tick();
    if (pageBoxChanged && now() - pageBoxChangeTime > 0) {
        // Cleared before the jump, so one edit leads to one page request and later ticks do not
        // repeat it.
        pageBoxChanged = false;
        // A negative reading becomes 0, which lies outside the pages that JumpToPage accepts and
        // so changes nothing.
        const int page = std::max(ReadPageBox(), 0);
        if (controller)
            controller->JumpToPage(page);
    }
}

void LocalBrowserView::HandleWheel(int, int, int delta)
{
    BrowserInput.Wheel(controller, delta);
}

void LocalBrowserView::HandleKeyDown(int key, int, bool, bool, bool)
{
    BrowserInput.KeyDown(controller, key);
}

void LocalBrowserView::HandleKeyUp(int key, int, bool, bool, bool)
{
    BrowserInput.KeyUp(controller, key);
}
